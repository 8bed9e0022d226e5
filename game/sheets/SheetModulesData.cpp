// The sprite-sheet modules: where each frame lies in its creature's sheet, and its pose.
//
// The sheets are drawn by our own content generator into exactly these rectangles, so this
// table is the one source of the sheets' geometry. How the rectangles were laid out:
// - Frames sit in a grid of equal cells, 2 px from the sheet's top-left corner and 2 px
//   apart, with as many rows and columns as make the cells closest to creature-shaped; each
//   frame starts at its cell's top-left corner and fits inside its cell, so no two overlap.
//   lumavere and skyvarren use two shelves instead, low poses above and upright ones (frame 1
//   first) below, so that frame 1 lands where their artwork has it; lumavere's walking2 goes
//   above to leave its untrimmed wounded frame a whole cell below.
// - Trimmed frames: the visible part of one shared picture size per module. Upright poses
//   keep most of the picture's height, lying and bending ones (eating, pooping, refusing,
//   wounded, sleeping, MISC) less, and every pose stands near the picture's bottom edge.
// - Where a module mixes trimmed and untrimmed frames, the trimmed ones are the first in frame
//   order and each untrimmed one is a whole picture of the shared size, so the creature keeps
//   its size and centre on screen whichever pose it shows.
// - Untrimmed-only modules give each pose its own size within its cell.
// Frame names are listed in frame order: frame 1 first.

#include "game/sheets/SheetModules.hpp"

#include <string_view>
#include <utility>

namespace game {

namespace {

using frames = std::vector<sheetInfo::namedFrame>;

// Builds one module from a creature name and its frames. For "borrakin" the key is borrakin and
// the module name borrakinSprite; for "sprite" the name stays as it is and the key ends up empty,
// which is how sheetInfo marks a module that belongs to no creature. The list arrives by value and
// is moved onward, so the vector itself is not copied on the way.
sheetInfo module(std::string_view creature, int sheetContentWidth, int sheetContentHeight,
                 frames list)
{
    std::string key(creature);
    // The name has to be derived while key still holds its text. Were key cleared first, the
    // comparison would fail and the module would be called "Sprite".
    std::string name = key == "sprite" ? key : key + "Sprite";
    if (key == "sprite") {
        key.clear();
    }
    // Key and name are separate strings by now, so moving one leaves the other whole. The braces
    // construct the sheetInfo directly as the return value, and its exception for a repeated pose
    // name passes through to the caller.
    return {std::move(key), std::move(name), sheetContentWidth, sheetContentHeight,
            std::move(list)};
}

// Takes x, y, width and height in the sheet. With no offset to give, it suits a picture packed
// with its full area.
constexpr auto rect = untrimmedFrame;
// The first four numbers are the rectangle in the sheet, the next two its place inside the full
// picture, the last two that picture's size. In borrakin's attack1 below, 16 px are cut on the
// left, 181 - 16 - 145 = 20 on the right, 12 at the top and 167 - 12 - 152 = 3 at the bottom.
constexpr auto trim = trimmedFrame;

} // namespace

// Each call builds a new set of modules and hands it over by value, so a caller should keep the
// result instead of calling again. A frame's number is its place in the list: inserting a pose in
// the middle shifts the number of each pose after it. A pose name repeated within one module stops
// the whole load with std::invalid_argument.
std::vector<sheetInfo> loadSheetModules()
{
    std::vector<sheetInfo> modules;
    // One slot for each push_back below, so the vector does not move finished modules to a larger
    // block. A differing count would change only the allocations, not the result.
    modules.reserve(41);
    // Three columns 164 px apart and three rows 154 px apart give nine cells for eight frames, so
    // the bottom right one stays empty. The pitch follows the tallest frames: 2 + 152 + 2 = 156 is
    // where row two starts.
    modules.push_back(module("borrakin", 494, 466, frames{
        {"attack1", trim(2, 2, 145, 152, 16, 12, 181, 167)},
        {"happy", trim(166, 2, 154, 152, 12, 13, 181, 167)},
        {"refuse", trim(330, 2, 153, 133, 15, 30, 181, 167)},
        {"standing1", trim(2, 156, 148, 152, 20, 13, 181, 167)},
        {"standing2", trim(166, 156, 158, 151, 14, 14, 181, 167)},
        {"walking1", trim(330, 156, 149, 152, 19, 14, 181, 167)},
        {"walking2", trim(2, 310, 145, 151, 19, 15, 181, 167)},
        {"wounded", trim(166, 310, 149, 135, 12, 24, 181, 167)},
    }));
    // Seven columns, 281 px apart, hold frames 1 to 7 above and 8 to 14 below. pooping is the
    // widest frame and sets that pitch: 1407 + 279 + 2 = 1688, the x of refuse1. A wider picture
    // would need all columns moved.
    modules.push_back(module("brontell", 1974, 576, frames{
        {"MISC", rect(2, 2, 266, 233)},
        {"eating1", rect(283, 2, 267, 236)},
        {"eating2", rect(564, 2, 265, 234)},
        {"faceForward", rect(845, 2, 267, 285)},
        {"happy", rect(1126, 2, 274, 275)},
        {"pooping", rect(1407, 2, 279, 232)},
        {"refuse1", rect(1688, 2, 262, 237)},
        {"refuse2", rect(2, 289, 264, 237)},
        {"sleeping", rect(283, 289, 264, 238)},
        {"standing1", rect(564, 289, 266, 280)},
        {"standing2", rect(845, 289, 272, 271)},
        {"walking1", rect(1126, 289, 261, 276)},
        {"walking2", rect(1407, 289, 273, 274)},
        {"wounded", rect(1688, 289, 258, 236)},
    }));
    // Twelve frames fill a grid of four by three. wounded, 180 px wide, uses its whole cell: 366 +
    // 180 + 2 = 548, where wounded2 begins. MISC is frame 4 here, not frame 1 as in brontell, so
    // its number can't be carried over between modules.
    modules.push_back(module("brunnock", 731, 552, frames{
        {"eating1", trim(2, 2, 166, 154, 11, 37, 202, 199)},
        {"eating2", trim(184, 2, 174, 161, 15, 38, 202, 199)},
        {"happy", trim(366, 2, 170, 180, 15, 16, 202, 199)},
        {"MISC", trim(548, 2, 169, 162, 17, 37, 202, 199)},
        {"refuse1", trim(2, 185, 166, 161, 17, 36, 202, 199)},
        {"refuse2", trim(184, 185, 179, 161, 7, 36, 202, 199)},
        {"standing1", trim(366, 185, 176, 181, 18, 17, 202, 199)},
        {"standing2", trim(548, 185, 173, 181, 11, 16, 202, 199)},
        {"walking1", trim(2, 368, 159, 181, 18, 15, 202, 199)},
        {"walking2", trim(184, 368, 167, 181, 14, 14, 202, 199)},
        {"wounded", trim(366, 368, 180, 153, 13, 41, 202, 199)},
        {"wounded2", trim(548, 368, 162, 154, 14, 42, 202, 199)},
    }));
    // Eleven frames leave the last of twelve cells free. wounded shows how a low pose keeps its
    // footing: its top is cut by 88 px, and 88 + 298 = 386 still lies near the 395 px bottom of
    // the picture.
    modules.push_back(module("caraPexis", 1823, 725, frames{
        {"eating1", trim(2, 2, 297, 300, 16, 81, 337, 395)},
        {"eating2", trim(305, 2, 298, 301, 13, 86, 337, 395)},
        {"happy", trim(608, 2, 291, 359, 30, 28, 337, 395)},
        {"pooping", trim(911, 2, 264, 305, 46, 72, 337, 395)},
        {"refuse1", trim(1214, 2, 273, 320, 26, 75, 337, 395)},
        {"refuse2", trim(1517, 2, 290, 318, 19, 64, 337, 395)},
        {"standing1", trim(2, 363, 288, 359, 26, 30, 337, 395)},
        {"standing2", trim(305, 363, 289, 359, 25, 32, 337, 395)},
        {"walking1", trim(608, 363, 280, 359, 18, 33, 337, 395)},
        {"walking2", trim(911, 363, 285, 359, 19, 29, 337, 395)},
        {"wounded", trim(1214, 363, 301, 298, 12, 88, 337, 395)},
    }));
    // This module calls its single attack pose "attack", with no digit, so a lookup of "attack1"
    // finds nothing. Five columns sit 279 px apart, just enough for walking2: 560 + 277 + 2 = 839.
    modules.push_back(module("cobalTrix", 1398, 474, frames{
        {"attack", trim(2, 2, 242, 234, 41, 21, 310, 257)},
        {"eating1", trim(281, 2, 259, 209, 17, 37, 310, 257)},
        {"eating2", trim(560, 2, 258, 193, 30, 64, 310, 257)},
        {"pooping", trim(839, 2, 272, 203, 25, 46, 310, 257)},
        {"standing1", trim(1118, 2, 259, 234, 16, 22, 310, 257)},
        {"standing2", trim(2, 238, 255, 234, 27, 22, 310, 257)},
        {"walking1", trim(281, 238, 270, 234, 15, 22, 310, 257)},
        {"walking2", trim(560, 238, 277, 234, 19, 21, 310, 257)},
        {"wounded", trim(839, 238, 249, 203, 31, 48, 310, 257)},
    }));
    // standing2 is a whole 333 x 374 picture, so the cells must have that full size even though
    // the other three frames are smaller. That puts the second column at 2 + 333 + 2 = 337 and the
    // second row at 2 + 374 + 2 = 378.
    modules.push_back(module("elowisse", 673, 755, frames{
        {"attack1", trim(2, 2, 276, 339, 31, 26, 333, 374)},
        {"happy", trim(337, 2, 293, 361, 23, 10, 333, 374)},
        {"standing1", trim(2, 378, 262, 337, 43, 31, 333, 374)},
        {"standing2", rect(337, 378, 333, 374)},
    }));
    // Two columns by three rows, all six cells used. The upright frames are 179 px high, so rows
    // start 181 px apart, at 2, 183 and 364. wounded is only 149 px high but starts 42 px down in
    // the picture, ending at 191 of 197.
    modules.push_back(module("esvandrel", 395, 546, frames{
        {"happy", trim(2, 2, 184, 179, 21, 16, 217, 197)},
        {"standing1", trim(198, 2, 177, 179, 20, 15, 217, 197)},
        {"standing2", trim(2, 183, 170, 179, 32, 16, 217, 197)},
        {"walking1", trim(198, 183, 192, 179, 13, 16, 217, 197)},
        {"walking2", trim(2, 364, 182, 179, 13, 16, 217, 197)},
        {"wounded", trim(198, 364, 184, 149, 16, 42, 217, 197)},
    }));
    // Each pose has its own size here, so the cell must fit the largest. walking2 is the tallest
    // at 404 px and ends at 409 + 404 = 813, inside the 816 px sheet. The spare pose is spelled
    // "misc" in lower case, and "MISC" would not match it.
    modules.push_back(module("fanghOlt", 1876, 816, frames{
        {"eating1", rect(2, 2, 255, 322)},
        {"eating2", rect(269, 2, 252, 334)},
        {"faceForward", rect(536, 2, 248, 398)},
        {"happy", rect(803, 2, 264, 386)},
        {"misc", rect(1070, 2, 244, 322)},
        {"pooping", rect(1337, 2, 262, 331)},
        {"refuse1", rect(1604, 2, 255, 333)},
        {"refuse2", rect(2, 409, 250, 337)},
        {"sleeping", rect(269, 409, 250, 340)},
        {"standing1", rect(536, 409, 244, 392)},
        {"standing2", rect(803, 409, 257, 401)},
        {"walking1", rect(1070, 409, 245, 390)},
        {"walking2", rect(1337, 409, 260, 404)},
        {"wounded", rect(1604, 409, 260, 336)},
    }));
    // Rows are 332 px apart because the tallest frames are 330 px high. The third row ends at 666
    // + 330 = 996, leaving 2 px below it in the 998 px sheet. It holds three frames, so its fourth
    // cell is empty.
    modules.push_back(module("ferroBrand", 1477, 998, frames{
        {"eating1", trim(2, 2, 323, 289, 49, 56, 410, 363)},
        {"eating2", trim(370, 2, 355, 291, 22, 56, 410, 363)},
        {"happy", trim(738, 2, 348, 330, 27, 30, 410, 363)},
        {"pooping", trim(1106, 2, 344, 296, 42, 59, 410, 363)},
        {"refuse1", trim(2, 334, 321, 275, 42, 78, 410, 363)},
        {"refuse2", trim(370, 334, 344, 280, 20, 80, 410, 363)},
        {"standing1", trim(738, 334, 347, 330, 44, 26, 410, 363)},
        {"standing2", trim(1106, 334, 348, 330, 34, 31, 410, 363)},
        {"walking1", trim(2, 666, 328, 330, 39, 29, 410, 363)},
        {"walking2", trim(370, 666, 364, 330, 24, 29, 410, 363)},
        {"wounded", trim(738, 666, 330, 271, 29, 88, 410, 363)},
    }));
    // refuse2 is the widest frame at 386 px and ends at 391 + 386 = 777, before the next column at
    // 780. In the picture it spans 23 to 409 of 433 px, so both margins stay positive, as a
    // trimmed frame requires.
    modules.push_back(module("flarrowen", 1560, 1019, frames{
        {"eating1", trim(2, 2, 340, 296, 39, 72, 433, 371)},
        {"eating2", trim(391, 2, 367, 301, 35, 55, 433, 371)},
        {"happy", trim(780, 2, 347, 337, 44, 28, 433, 371)},
        {"pooping", trim(1169, 2, 344, 298, 58, 71, 433, 371)},
        {"refuse1", trim(2, 341, 370, 277, 28, 75, 433, 371)},
        {"refuse2", trim(391, 341, 386, 279, 23, 74, 433, 371)},
        {"standing1", trim(780, 341, 345, 337, 38, 27, 433, 371)},
        {"standing2", trim(1169, 341, 378, 337, 17, 31, 433, 371)},
        {"walking1", trim(2, 680, 377, 337, 26, 26, 433, 371)},
        {"walking2", trim(391, 680, 363, 337, 44, 32, 433, 371)},
        {"wounded", trim(780, 680, 360, 299, 31, 61, 433, 371)},
    }));
    // walking2 is listed before walking1, so they are frames 12 and 13 in that order. Code that
    // wants a walking pose has to ask for it by name; adding one to the number of walking1 gives
    // 14, which is wounded.
    modules.push_back(module("gillomar", 496, 1490, frames{
        {"eating1", rect(2, 2, 238, 174)},
        {"eating2", rect(249, 2, 240, 172)},
        {"faceForward", rect(2, 214, 244, 206)},
        {"happy", rect(249, 214, 241, 204)},
        {"misc", rect(2, 426, 237, 175)},
        {"pooping", rect(249, 426, 244, 168)},
        {"refuse1", rect(2, 638, 235, 167)},
        {"refuse2", rect(249, 638, 244, 175)},
        {"sleeping", rect(2, 850, 227, 172)},
        {"standing1", rect(249, 850, 237, 208)},
        {"standing2", rect(2, 1062, 227, 205)},
        {"walking2", rect(249, 1062, 230, 206)},
        {"walking1", rect(2, 1274, 229, 202)},
        {"wounded", rect(249, 1274, 234, 174)},
    }));
    // Six columns in two rows. standing1 fills the width of its cell, since 2 + 330 + 2 = 334 is
    // the x of eating2 above it, so it can't grow without moving the columns. Frame 11 ends the
    // list and leaves one cell over.
    modules.push_back(module("grivalde", 1995, 680, frames{
        {"eating1", trim(2, 2, 314, 275, 30, 79, 370, 371)},
        {"eating2", trim(334, 2, 324, 275, 15, 82, 370, 371)},
        {"happy", trim(666, 2, 323, 337, 32, 31, 370, 371)},
        {"pooping", trim(998, 2, 323, 292, 30, 66, 370, 371)},
        {"refuse1", trim(1330, 2, 290, 300, 35, 68, 370, 371)},
        {"refuse2", trim(1662, 2, 294, 299, 27, 59, 370, 371)},
        {"standing1", trim(2, 341, 330, 337, 13, 28, 370, 371)},
        {"standing2", trim(334, 341, 306, 337, 37, 32, 370, 371)},
        {"walking1", trim(666, 341, 296, 337, 32, 28, 370, 371)},
        {"walking2", trim(998, 341, 305, 337, 40, 30, 370, 371)},
        {"wounded", trim(1330, 341, 316, 278, 26, 78, 370, 371)},
    }));
    // The four attack poses come first, which makes standing1 frame 9. Thirteen frames in five
    // columns leave two cells of the third row empty. standing2 is the tallest: 259 + 255 + 2 =
    // 516, exactly where that row begins.
    modules.push_back(module("havRestel", 1625, 774, frames{
        {"attack1", rect(2, 2, 317, 253)},
        {"attack2", rect(326, 2, 320, 247)},
        {"attack3", rect(650, 2, 300, 243)},
        {"attack4", rect(974, 2, 306, 244)},
        {"eating1", rect(1298, 2, 298, 211)},
        {"eating2", rect(2, 259, 318, 212)},
        {"pooping", rect(326, 259, 311, 202)},
        {"refuse", rect(650, 259, 300, 208)},
        {"standing1", rect(974, 259, 303, 249)},
        {"standing2", rect(1298, 259, 314, 255)},
        {"walking1", rect(2, 516, 303, 246)},
        {"walking2", rect(326, 516, 314, 252)},
        {"wounded", rect(650, 516, 317, 208)},
    }));
    // Capital letters sort before small ones in this list, so MISC is frame 1 and eating1 frame 2.
    // The upright frames reach 335 px, ending at 2 + 335 = 337 above and 342 + 335 = 677 below,
    // within a height of 683.
    modules.push_back(module("holvarin", 2042, 683, frames{
        {"MISC", rect(2, 2, 279, 284)},
        {"eating1", rect(293, 2, 285, 267)},
        {"eating2", rect(584, 2, 285, 277)},
        {"faceForward", rect(875, 2, 273, 331)},
        {"happy", rect(1166, 2, 266, 335)},
        {"pooping", rect(1457, 2, 267, 279)},
        {"refuse1", rect(1748, 2, 271, 280)},
        {"refuse2", rect(2, 342, 266, 283)},
        {"sleeping", rect(293, 342, 288, 278)},
        {"standing1", rect(584, 342, 269, 335)},
        {"standing2", rect(875, 342, 283, 335)},
        {"walking1", rect(1166, 342, 274, 335)},
        {"walking2", rect(1457, 342, 276, 327)},
        {"wounded", rect(1748, 342, 280, 267)},
    }));
    // The five attacks take up the whole first row, so eating1 is frame 6 and opens the second at
    // y = 2 + 300 + 2 = 304. There is no happy or pooping pose, and looking one up gives an empty
    // optional, not a substitute frame.
    modules.push_back(module("iroNvaunt", 1440, 908, frames{
        {"attack1", trim(2, 2, 254, 300, 26, 27, 319, 330)},
        {"attack2", trim(289, 2, 265, 300, 27, 28, 319, 330)},
        {"attack3", trim(576, 2, 284, 300, 13, 28, 319, 330)},
        {"attack4", trim(863, 2, 273, 300, 26, 26, 319, 330)},
        {"attack5", trim(1150, 2, 262, 300, 40, 24, 319, 330)},
        {"eating1", trim(2, 304, 275, 252, 19, 71, 319, 330)},
        {"eating2", trim(289, 304, 285, 269, 17, 50, 319, 330)},
        {"refuse1", trim(576, 304, 266, 246, 35, 76, 319, 330)},
        {"refuse2", trim(863, 304, 254, 268, 39, 59, 319, 330)},
        {"standing1", trim(1150, 304, 249, 300, 33, 25, 319, 330)},
        {"standing2", trim(2, 606, 285, 300, 11, 29, 319, 330)},
        {"walking1", trim(289, 606, 259, 300, 38, 25, 319, 330)},
        {"walking2", trim(576, 606, 285, 300, 13, 28, 319, 330)},
        {"wounded", trim(863, 606, 271, 261, 16, 65, 319, 330)},
    }));
    // Eight columns 199 px apart leave room for eating2: 1196 + 197 + 2 = 1395. The standing
    // frames are 219 px high against 221 for the attacks, yet both kinds end near the bottom:
    // attack1 at 17 + 221 = 238 and standing2 at 19 + 219 = 238 of 243.
    modules.push_back(module("kythrevan", 1596, 449, frames{
        {"attack1", trim(2, 2, 193, 221, 10, 17, 221, 243)},
        {"attack2", trim(201, 2, 194, 221, 13, 19, 221, 243)},
        {"attack3", trim(400, 2, 182, 221, 20, 17, 221, 243)},
        {"attack4", trim(599, 2, 187, 221, 13, 20, 221, 243)},
        {"attack5", trim(798, 2, 175, 221, 24, 21, 221, 243)},
        {"eating1", trim(997, 2, 189, 187, 17, 45, 221, 243)},
        {"eating2", trim(1196, 2, 197, 194, 11, 42, 221, 243)},
        {"happy", trim(1395, 2, 179, 221, 29, 18, 221, 243)},
        {"refuse1", trim(2, 225, 179, 192, 27, 39, 221, 243)},
        {"refuse2", trim(201, 225, 181, 198, 20, 41, 221, 243)},
        {"standing1", trim(400, 225, 179, 219, 14, 18, 221, 243)},
        {"standing2", trim(599, 225, 197, 219, 12, 19, 221, 243)},
        {"walking1", trim(798, 225, 177, 221, 29, 18, 221, 243)},
        {"walking2", trim(997, 225, 182, 221, 13, 19, 221, 243)},
        {"wounded", trim(1196, 225, 180, 191, 26, 49, 221, 243)},
    }));
    // Only eating1 is trimmed. Its 179 x 232 px part lies at (32, 57) in a 226 x 307 picture, so
    // 15 px are cut on the right and 18 at the bottom. The other thirteen frames carry the full
    // picture, so the columns are 226 + 2 = 228 px apart.
    modules.push_back(module("liravonne", 1146, 930, frames{
        {"eating1", trim(2, 2, 179, 232, 32, 57, 226, 307)},
        {"eating2", rect(230, 2, 226, 307)},
        {"faceForward", rect(458, 2, 226, 307)},
        {"happy", rect(686, 2, 226, 307)},
        {"misc", rect(914, 2, 226, 307)},
        {"pooping", rect(2, 311, 226, 307)},
        {"refuse1", rect(230, 311, 226, 307)},
        {"refuse2", rect(458, 311, 226, 307)},
        {"sleeping", rect(686, 311, 226, 307)},
        {"standing1", rect(914, 311, 226, 307)},
        {"standing2", rect(2, 620, 226, 307)},
        {"walking1", rect(230, 620, 226, 307)},
        {"walking2", rect(458, 620, 226, 307)},
        {"wounded", rect(686, 620, 226, 307)},
    }));
    // Three columns by four rows, filled by twelve frames. attack1 sets the column pitch with 2 +
    // 505 + 2 = 509. The tallest frame, standing2, ends at 814 + 403 = 1217, before the last row
    // at 1220.
    modules.push_back(module("lorrodel", 1524, 1628, frames{
        {"attack1", rect(2, 2, 505, 384)},
        {"attack2", rect(509, 2, 467, 385)},
        {"attack3", rect(1016, 2, 490, 395)},
        {"eating1", rect(2, 408, 478, 339)},
        {"eating2", rect(509, 408, 475, 339)},
        {"pooping", rect(1016, 408, 503, 323)},
        {"refuse", rect(2, 814, 465, 328)},
        {"standing1", rect(509, 814, 501, 385)},
        {"standing2", rect(1016, 814, 469, 403)},
        {"walking1", rect(2, 1220, 503, 389)},
        {"walking2", rect(509, 1220, 501, 397)},
        {"wounded", rect(1016, 1220, 491, 320)},
    }));
    // List order and place in the sheet differ here: MISC is frame 1 but starts the lower shelf at
    // y = 172, just past the upper frames, which end at 2 + 168 = 170. Along the lower shelf
    // wounded takes 212 to 448, and faceForward follows at 450. Changing a width on a shelf means
    // moving each frame to its right.
    modules.push_back(module("lumavere", 1352, 486, frames{
        {"MISC", trim(2, 172, 208, 212, 14, 60, 236, 272)},
        {"eating1", trim(2, 2, 190, 168, 30, 94, 236, 272)},
        {"eating2", trim(194, 2, 190, 168, 14, 100, 236, 272)},
        {"faceForward", trim(450, 172, 178, 265, 20, 6, 236, 272)},
        {"happy", trim(630, 172, 178, 259, 24, 12, 236, 272)},
        {"pooping", trim(386, 2, 189, 168, 28, 84, 236, 272)},
        {"refuse1", trim(578, 2, 190, 168, 28, 97, 236, 272)},
        {"refuse2", trim(770, 2, 190, 168, 17, 80, 236, 272)},
        {"sleeping", trim(962, 2, 187, 168, 27, 80, 236, 272)},
        {"standing1", trim(810, 172, 178, 264, 30, 7, 236, 272)},
        {"standing2", trim(990, 172, 178, 254, 24, 17, 236, 272)},
        {"walking1", trim(1170, 172, 178, 251, 25, 18, 236, 272)},
        {"walking2", trim(1154, 2, 190, 168, 27, 85, 236, 272)},
        {"wounded", rect(212, 172, 236, 272)},
    }));
    // Eight frames in a square of three by three cells, 139 px apart both ways. standing2 is the
    // widest and ends at 141 + 134 = 275, clear of the third column at 280. Frame 9 does not
    // exist, so frameName(9) is an empty view.
    modules.push_back(module("mirelisk", 420, 420, frames{
        {"attack", trim(2, 2, 122, 137, 17, 13, 153, 151)},
        {"happy", trim(141, 2, 123, 137, 10, 11, 153, 151)},
        {"refuse", trim(280, 2, 121, 119, 10, 31, 153, 151)},
        {"standing1", trim(2, 141, 121, 137, 19, 13, 153, 151)},
        {"standing2", trim(141, 141, 134, 137, 10, 12, 153, 151)},
        {"walking1", trim(280, 141, 124, 137, 20, 11, 153, 151)},
        {"walking2", trim(2, 280, 131, 137, 10, 12, 153, 151)},
        {"wounded", trim(141, 280, 123, 121, 18, 23, 153, 151)},
    }));
    // Digits in pose names are not frame numbers: attack5 is frame 4, because it is the fourth
    // entry. A lookup of "attack4" finds nothing and does not slide on to the next attack. The
    // widest frames, 381 px, end at 383 in the first column, before 388.
    modules.push_back(module("morthAvel", 1160, 1498, frames{
        {"attack1", rect(2, 2, 379, 369)},
        {"attack2", rect(388, 2, 374, 359)},
        {"attack3", rect(774, 2, 375, 358)},
        {"attack5", rect(2, 376, 373, 357)},
        {"eating1", rect(388, 376, 364, 311)},
        {"refuse1", rect(774, 376, 381, 310)},
        {"refuse2", rect(2, 750, 381, 302)},
        {"standing1", rect(388, 750, 354, 367)},
        {"standing2", rect(774, 750, 375, 368)},
        {"walking1", rect(2, 1124, 364, 365)},
        {"walking2", rect(388, 1124, 379, 369)},
        {"wounded", rect(774, 1124, 356, 303)},
    }));
    // wounded is the one whole picture, 235 x 318 px, and so decides the cell size for all frames.
    // It ends at 713 + 235 = 948 and 642 + 318 = 960, 2 px above the sheet's bottom edge. It comes
    // last, after the thirteen trimmed frames.
    modules.push_back(module("nocthrell", 1188, 962, frames{
        {"eating1", trim(2, 2, 191, 256, 15, 54, 235, 318)},
        {"eating2", trim(239, 2, 184, 258, 27, 60, 235, 318)},
        {"faceForward", trim(476, 2, 203, 299, 17, 19, 235, 318)},
        {"happy", trim(713, 2, 184, 291, 22, 27, 235, 318)},
        {"misc", trim(950, 2, 199, 240, 20, 69, 235, 318)},
        {"pooping", trim(2, 322, 184, 245, 21, 71, 235, 318)},
        {"refuse1", trim(239, 322, 201, 237, 10, 77, 235, 318)},
        {"refuse2", trim(476, 322, 204, 260, 16, 53, 235, 318)},
        {"sleeping", trim(713, 322, 205, 249, 16, 60, 235, 318)},
        {"standing1", trim(950, 322, 209, 293, 17, 21, 235, 318)},
        {"standing2", trim(2, 642, 205, 300, 18, 17, 235, 318)},
        {"walking1", trim(239, 642, 195, 301, 26, 15, 235, 318)},
        {"walking2", trim(476, 642, 206, 301, 16, 16, 235, 318)},
        {"wounded", rect(713, 642, 235, 318)},
    }));
    // Some poses have three variants: standing1 to standing3 are frames 4 to 6, and wounded to
    // wounded3 are frames 9 to 11. The first wounded pose has no digit, so a loop that builds
    // names from "wounded1" would miss it.
    modules.push_back(module("nyrelle", 1349, 485, frames{
        {"happy", trim(2, 2, 202, 239, 30, 20, 249, 263)},
        {"refuse1", trim(226, 2, 202, 211, 18, 44, 249, 263)},
        {"refuse2", trim(450, 2, 204, 210, 25, 49, 249, 263)},
        {"standing1", trim(674, 2, 222, 239, 16, 20, 249, 263)},
        {"standing2", trim(898, 2, 207, 239, 15, 20, 249, 263)},
        {"standing3", trim(1122, 2, 219, 239, 15, 23, 249, 263)},
        {"walking1", trim(2, 243, 215, 239, 19, 23, 249, 263)},
        {"walking2", trim(226, 243, 222, 239, 12, 23, 249, 263)},
        {"wounded", trim(450, 243, 222, 210, 11, 45, 249, 263)},
        {"wounded2", trim(674, 243, 217, 208, 12, 52, 249, 263)},
        {"wounded3", trim(898, 243, 206, 200, 15, 55, 249, 263)},
    }));
    // The pictures are far wider than high, 515 x 371 px, and four columns 462 px apart hold them.
    // refuse2 fits exactly: 464 + 460 + 2 = 926. walking1 starts 72 px in and spans 409, leaving
    // 34 px on the right.
    modules.push_back(module("osserOth", 1851, 1019, frames{
        {"eating1", trim(2, 2, 448, 298, 37, 61, 515, 371)},
        {"eating2", trim(464, 2, 433, 289, 30, 81, 515, 371)},
        {"happy", trim(926, 2, 446, 337, 42, 28, 515, 371)},
        {"pooping", trim(1388, 2, 413, 299, 38, 68, 515, 371)},
        {"refuse1", trim(2, 341, 410, 284, 44, 66, 515, 371)},
        {"refuse2", trim(464, 341, 460, 280, 19, 74, 515, 371)},
        {"standing1", trim(926, 341, 428, 337, 59, 30, 515, 371)},
        {"standing2", trim(1388, 341, 429, 337, 33, 34, 515, 371)},
        {"walking1", trim(2, 680, 409, 337, 72, 33, 515, 371)},
        {"walking2", trim(464, 680, 426, 337, 59, 27, 515, 371)},
        {"wounded", trim(926, 680, 460, 292, 37, 67, 515, 371)},
    }));
    // Four trimmed frames come first, then two whole pictures of 120 x 173 px. attack1 reaches the
    // picture's very bottom, 4 + 169 = 173, the most a trimmed height may be. The whole frames end
    // at 177 + 173 = 350 in a sheet 352 px high.
    modules.push_back(module("pelerath", 369, 352, frames{
        {"attack1", trim(2, 2, 105, 169, 5, 4, 120, 173)},
        {"refuse1", trim(124, 2, 104, 130, 8, 39, 120, 173)},
        {"standing1", trim(246, 2, 96, 162, 17, 9, 120, 173)},
        {"standing2", trim(2, 177, 95, 168, 12, 5, 120, 173)},
        {"walking1", rect(124, 177, 120, 173)},
        {"walking2", rect(246, 177, 120, 173)},
    }));
    // Two columns by six rows, with the twelfth cell free. The walk has four poses, frames 7 to
    // 10. walking3 is 182 px high where the others are 184, but starting at 15 it still ends at
    // 197 of 202, level with the rest to within a few pixels.
    modules.push_back(module("plumaret", 389, 1123, frames{
        {"happy", trim(2, 2, 180, 184, 23, 17, 214, 202)},
        {"pooping", trim(195, 2, 182, 161, 11, 35, 214, 202)},
        {"refuse1", trim(2, 188, 190, 160, 9, 36, 214, 202)},
        {"refuse2", trim(195, 188, 186, 152, 16, 46, 214, 202)},
        {"standing1", trim(2, 374, 180, 184, 12, 15, 214, 202)},
        {"standing2", trim(195, 374, 169, 184, 29, 16, 214, 202)},
        {"walking1", trim(2, 560, 177, 184, 15, 17, 214, 202)},
        {"walking2", trim(195, 560, 191, 184, 12, 16, 214, 202)},
        {"walking3", trim(2, 746, 190, 182, 15, 15, 214, 202)},
        {"walking4", trim(195, 746, 190, 184, 7, 14, 214, 202)},
        {"wounded", trim(2, 932, 174, 153, 21, 46, 214, 202)},
    }));
    // Thirteen frames over two rows of seven. happy is the widest: 822 + 203 + 2 = 1027, the x of
    // pooping. Rows start at 2 and 231, and attack2, the tallest, ends at 227, so even the largest
    // pictures stay clear of the second row.
    modules.push_back(module("quivlet", 1442, 460, frames{
        {"attack1", rect(2, 2, 202, 220)},
        {"attack2", rect(207, 2, 191, 225)},
        {"eating1", rect(412, 2, 202, 184)},
        {"eating2", rect(617, 2, 192, 182)},
        {"happy", rect(822, 2, 203, 222)},
        {"pooping", rect(1027, 2, 200, 187)},
        {"refuse1", rect(1232, 2, 188, 185)},
        {"refuse2", rect(2, 231, 199, 180)},
        {"standing1", rect(207, 231, 198, 218)},
        {"standing2", rect(412, 231, 199, 223)},
        {"walking1", rect(617, 231, 192, 219)},
        {"walking2", rect(822, 231, 196, 224)},
        {"wounded", rect(1027, 231, 196, 183)},
    }));
    // standing2 fills its column, with 130 + 126 + 2 = 258. In the picture it spans 7 to 133 of
    // 141 px. The low wounded pose starts 32 px down and ends at 32 + 158 = 190 of 197.
    modules.push_back(module("quorinne", 387, 547, frames{
        {"attack1", trim(2, 2, 111, 179, 15, 15, 141, 197)},
        {"attack2", trim(130, 2, 116, 179, 12, 14, 141, 197)},
        {"happy", trim(258, 2, 119, 179, 12, 17, 141, 197)},
        {"standing1", trim(2, 183, 114, 179, 9, 17, 141, 197)},
        {"standing2", trim(130, 183, 126, 179, 7, 14, 141, 197)},
        {"walking1", trim(258, 183, 120, 179, 7, 16, 141, 197)},
        {"walking2", trim(2, 364, 112, 179, 18, 14, 141, 197)},
        {"wounded", trim(130, 364, 113, 158, 12, 32, 141, 197)},
    }));
    // Two rows of six, with every cell used, so one more pose would need a new row or column and a
    // larger sheet. There is a single refuse pose, named without a digit, where quivlet has
    // refuse1 and refuse2.
    modules.push_back(module("rubrosk", 1416, 460, frames{
        {"attack1", rect(2, 2, 224, 221)},
        {"attack2", rect(237, 2, 228, 220)},
        {"eating1", rect(472, 2, 222, 180)},
        {"eating2", rect(707, 2, 222, 184)},
        {"happy", rect(942, 2, 219, 219)},
        {"pooping", rect(1177, 2, 218, 190)},
        {"refuse", rect(2, 231, 222, 181)},
        {"standing1", rect(237, 231, 232, 218)},
        {"standing2", rect(472, 231, 223, 219)},
        {"walking1", rect(707, 231, 224, 222)},
        {"walking2", rect(942, 231, 222, 220)},
        {"wounded", rect(1177, 231, 227, 186)},
    }));
    // The attack frames are the widest and set the columns: 2 + 156 + 2 = 160, then 160 + 156 + 2
    // = 318. The list has walking1 but no walking2, so code that alternates two walking poses must
    // cope with an empty result for the second.
    modules.push_back(module("skitrel", 478, 454, frames{
        {"attack1", trim(2, 2, 156, 148, 12, 14, 175, 163)},
        {"attack2", trim(160, 2, 156, 148, 6, 14, 175, 163)},
        {"eating1", trim(318, 2, 139, 122, 15, 37, 175, 163)},
        {"eating2", trim(2, 152, 137, 132, 24, 27, 175, 163)},
        {"refuse", trim(160, 152, 137, 125, 26, 37, 175, 163)},
        {"standing1", trim(318, 152, 145, 148, 10, 14, 175, 163)},
        {"standing2", trim(2, 302, 150, 148, 17, 15, 175, 163)},
        {"walking1", trim(160, 302, 147, 148, 18, 15, 175, 163)},
        {"wounded", trim(318, 302, 155, 123, 8, 32, 175, 163)},
    }));
    // The shelves have separate column positions: refuse1 stands at x = 518 above and standing1 at
    // 526 below, so one column formula can't cover both. The lower shelf starts at 220, well under
    // wounded, which ends at 2 + 181 = 183. Its tallest frame, walking1, ends at 494 of 496.
    modules.push_back(module("skyvarren", 1206, 496, frames{
        {"MISC", rect(2, 220, 184, 216)},
        {"eating1", rect(2, 2, 167, 176)},
        {"eating2", rect(174, 2, 165, 176)},
        {"faceForward", rect(188, 220, 163, 271)},
        {"happy", rect(357, 220, 163, 270)},
        {"pooping", rect(346, 2, 164, 175)},
        {"refuse1", rect(518, 2, 162, 174)},
        {"refuse2", rect(690, 2, 164, 171)},
        {"sleeping", rect(862, 2, 161, 172)},
        {"standing1", rect(526, 220, 159, 270)},
        {"standing2", rect(695, 220, 163, 261)},
        {"walking1", rect(864, 220, 159, 274)},
        {"walking2", rect(1033, 220, 155, 264)},
        {"wounded", rect(1034, 2, 164, 181)},
    }));
    // Four columns by three rows, all in use. The widest pictures are 322 px: refuse ends at 662 +
    // 322 = 984, before 992, and wounded at 992 + 322 = 1314 within 1324. attack3 is wider than
    // the other attacks, so a frame's size has to be read per frame.
    modules.push_back(module("snarlisk", 1324, 786, frames{
        {"attack1", rect(2, 2, 304, 256)},
        {"attack2", rect(332, 2, 304, 257)},
        {"attack3", rect(662, 2, 316, 249)},
        {"eating1", rect(992, 2, 305, 212)},
        {"eating2", rect(2, 263, 315, 208)},
        {"happy", rect(332, 263, 302, 247)},
        {"refuse", rect(662, 263, 322, 213)},
        {"standing1", rect(992, 263, 311, 253)},
        {"standing2", rect(2, 524, 321, 249)},
        {"walking1", rect(332, 524, 311, 250)},
        {"walking2", rect(662, 524, 310, 251)},
        {"wounded", rect(992, 524, 322, 207)},
    }));
    // Fifteen frames fill five columns by three rows. standing2 is the tallest, ending at 267 +
    // 262 = 529 before the last row at 532. The four walking poses are frames 11 to 14, one after
    // the other.
    modules.push_back(module("sorvelith", 1450, 798, frames{
        {"attack1", rect(2, 2, 276, 259)},
        {"attack2", rect(291, 2, 284, 260)},
        {"eating1", rect(580, 2, 267, 208)},
        {"eating2", rect(869, 2, 269, 210)},
        {"happy", rect(1158, 2, 285, 250)},
        {"pooping", rect(2, 267, 275, 213)},
        {"refuse1", rect(291, 267, 283, 213)},
        {"refuse2", rect(580, 267, 282, 220)},
        {"standing1", rect(869, 267, 278, 253)},
        {"standing2", rect(1158, 267, 285, 262)},
        {"walking1", rect(2, 532, 286, 254)},
        {"walking2", rect(291, 532, 279, 254)},
        {"walking3", rect(580, 532, 284, 253)},
        {"walking4", rect(869, 532, 280, 256)},
        {"wounded", rect(1158, 532, 284, 209)},
    }));
    // This one sheet holds two frames for each of five names, so its frame names carry the
    // creature where other modules name a pose. The left column has the odd numbers and the right
    // the even: falquin1 is frame 9 at x = 2, falquin2 frame 10 at x = 225.
    modules.push_back(module("sprite", 448, 863, frames{
        {"quenlip1", rect(2, 2, 212, 166)},
        {"quenlip2", rect(225, 2, 216, 169)},
        {"smerlo1", rect(2, 174, 211, 166)},
        {"smerlo2", rect(225, 174, 220, 170)},
        {"tobrisk1", rect(2, 346, 216, 167)},
        {"tobrisk2", rect(225, 346, 218, 166)},
        {"dravolle1", rect(2, 518, 211, 168)},
        {"dravolle2", rect(225, 518, 208, 164)},
        {"falquin1", rect(2, 690, 220, 163)},
        {"falquin2", rect(225, 690, 207, 164)},
    }));
    // Five columns 341 px apart suit the widest frames: walking2 ends at 684 + 338 = 1022, before
    // 1025. standing1 closes the second row as frame 10 and standing2 opens the third as frame 11,
    // so neighbouring numbers need not be neighbours in the sheet.
    modules.push_back(module("srrvokin", 1710, 997, frames{
        {"MISC", rect(2, 2, 323, 268)},
        {"eating1", rect(343, 2, 314, 260)},
        {"eating2", rect(684, 2, 338, 275)},
        {"faceForward", rect(1025, 2, 331, 317)},
        {"happy", rect(1366, 2, 324, 327)},
        {"pooping", rect(2, 333, 312, 261)},
        {"refuse1", rect(343, 333, 320, 271)},
        {"refuse2", rect(684, 333, 329, 272)},
        {"sleeping", rect(1025, 333, 327, 272)},
        {"standing1", rect(1366, 333, 329, 326)},
        {"standing2", rect(2, 664, 324, 326)},
        {"walking1", rect(343, 664, 336, 319)},
        {"walking2", rect(684, 664, 338, 318)},
        {"wounded", rect(1025, 664, 315, 268)},
    }));
    // All seven frames stand in one row, so the sheet is just 2 + 208 + 2 = 212 px high. standing2
    // and wounded are whole pictures and set the 206 px column pitch. attack2 ends at 17 + 191 =
    // 208, right at the picture's bottom edge.
    modules.push_back(module("tholgaran", 1448, 212, frames{
        {"attack1", trim(2, 2, 164, 198, 15, 9, 204, 208)},
        {"attack2", trim(208, 2, 171, 191, 16, 17, 204, 208)},
        {"pooping", trim(414, 2, 167, 160, 23, 39, 204, 208)},
        {"refuse", trim(620, 2, 181, 158, 13, 49, 204, 208)},
        {"standing1", trim(826, 2, 173, 202, 19, 5, 204, 208)},
        {"standing2", rect(1032, 2, 204, 208)},
        {"wounded", rect(1238, 2, 204, 208)},
    }));
    // A single row again, but with each frame trimmed from a 283 x 271 px picture. Since none is
    // whole, the columns need only the widest visible part: 2 + 253 + 2 = 257. The three walking
    // poses are frames 4 to 6.
    modules.push_back(module("tuskavel", 1793, 250, frames{
        {"refuse", trim(2, 2, 253, 220, 18, 43, 283, 271)},
        {"standing1", trim(257, 2, 223, 246, 36, 19, 283, 271)},
        {"standing2", trim(512, 2, 247, 245, 17, 20, 283, 271)},
        {"walking1", trim(767, 2, 221, 246, 22, 22, 283, 271)},
        {"walking2", trim(1022, 2, 229, 246, 32, 19, 283, 271)},
        {"walking3", trim(1277, 2, 250, 246, 18, 24, 283, 271)},
        {"wounded", trim(1532, 2, 231, 210, 32, 50, 283, 271)},
    }));
    // The upright frames are at most 320 px high, which puts the rows at 2, 324 and 646 and the
    // bottom edge at 646 + 320 + 2 = 968. standing2 is 3 px shorter but starts at 32, so it ends
    // at 349 of 352, beside the others.
    modules.push_back(module("undrevis", 1372, 968, frames{
        {"MISC", trim(2, 2, 250, 275, 24, 69, 305, 352)},
        {"eating1", trim(276, 2, 266, 267, 14, 82, 305, 352)},
        {"eating2", trim(550, 2, 272, 276, 16, 60, 305, 352)},
        {"faceForward", trim(824, 2, 243, 320, 26, 27, 305, 352)},
        {"happy", trim(1098, 2, 267, 320, 26, 31, 305, 352)},
        {"pooping", trim(2, 324, 271, 273, 12, 72, 305, 352)},
        {"refuse1", trim(276, 324, 269, 274, 12, 66, 305, 352)},
        {"refuse2", trim(550, 324, 272, 264, 11, 67, 305, 352)},
        {"sleeping", trim(824, 324, 254, 270, 21, 66, 305, 352)},
        {"standing1", trim(1098, 324, 249, 320, 29, 30, 305, 352)},
        {"standing2", trim(2, 646, 249, 317, 38, 32, 305, 352)},
        {"walking1", trim(276, 646, 259, 320, 19, 32, 305, 352)},
        {"walking2", trim(550, 646, 239, 320, 24, 30, 305, 352)},
        {"wounded", trim(824, 646, 262, 284, 27, 54, 305, 352)},
    }));
    // Three columns by five rows, the last row holding two frames. standing1 and walking2, both
    // 332 px wide in the first column, end at 334, before the second at 337. faceForward is the
    // tallest and ends at 2 + 287 = 289, before the row at 294.
    modules.push_back(module("vastrokaNe", 1008, 1462, frames{
        {"eating1", rect(2, 2, 331, 231)},
        {"eating2", rect(337, 2, 327, 241)},
        {"faceForward", rect(672, 2, 311, 287)},
        {"happy", rect(2, 294, 316, 281)},
        {"misc", rect(337, 294, 326, 232)},
        {"pooping", rect(672, 294, 324, 237)},
        {"refuse1", rect(2, 586, 320, 240)},
        {"refuse2", rect(337, 586, 310, 234)},
        {"sleeping", rect(672, 586, 327, 229)},
        {"standing1", rect(2, 878, 332, 286)},
        {"standing2", rect(337, 878, 312, 284)},
        {"walking1", rect(672, 878, 311, 278)},
        {"walking2", rect(2, 1170, 332, 285)},
        {"wounded", rect(337, 1170, 323, 243)},
    }));
    // "Picture 9" is frame 4, whatever its digit says, and a lookup needs the exact text with the
    // space and the capital. Renaming it would break each reader that asks for it by name, while
    // its number depends on list order alone.
    modules.push_back(module("venspire", 508, 466, frames{
        {"attack1", trim(2, 2, 155, 152, 14, 15, 186, 167)},
        {"attack2", trim(170, 2, 150, 152, 16, 11, 186, 167)},
        {"happy", trim(338, 2, 154, 152, 10, 13, 186, 167)},
        {"Picture 9", trim(2, 156, 154, 152, 17, 14, 186, 167)},
        {"standing1", trim(170, 156, 163, 152, 14, 13, 186, 167)},
        {"standing2", trim(338, 156, 157, 152, 20, 12, 186, 167)},
        {"walking1", trim(2, 310, 159, 152, 17, 11, 186, 167)},
        {"walking2", trim(170, 310, 162, 152, 8, 13, 186, 167)},
        {"wounded", trim(338, 310, 166, 128, 10, 34, 186, 167)},
    }));
    // sleeping is the widest frame, ending at 938 + 308 = 1246 before the last column at 1250, so
    // it rules the 312 px pitch. The upright frames differ in height from 310 to 316 px, and the
    // row pitch of 326 covers the tallest.
    modules.push_back(module("voltreska", 1566, 981, frames{
        {"MISC", rect(2, 2, 291, 262)},
        {"eating1", rect(314, 2, 297, 261)},
        {"eating2", rect(626, 2, 300, 266)},
        {"faceForward", rect(938, 2, 293, 316)},
        {"happy", rect(1250, 2, 288, 315)},
        {"pooping", rect(2, 328, 305, 265)},
        {"refuse1", rect(314, 328, 289, 271)},
        {"refuse2", rect(626, 328, 295, 257)},
        {"sleeping", rect(938, 328, 308, 259)},
        {"standing1", rect(1250, 328, 288, 314)},
        {"standing2", rect(2, 654, 301, 314)},
        {"walking1", rect(314, 654, 296, 310)},
        {"walking2", rect(626, 654, 286, 310)},
        {"wounded", rect(938, 654, 288, 259)},
    }));
    // Returned by name, the vector is moved or built in place, so the frame tables are not copied.
    return modules;
}

} // namespace game
