// The creature catalogue's keys, growth order and equal-frame sheets.

#include "game/home/CatalogueTables.hpp"

namespace game::catalogue {

namespace {

// Pose orders of the equal-frame sheets whose sequence lists are ours.
const std::vector<std::string_view> kFourteenPoses = {
    "standing1", "standing2", "walking1", "walking2", "eating1", "eating2", "happy",
    "refuse1", "refuse2", "attack1", "attack2", "pooping", "wounded", "sleeping"};
// The fourteen poses without the final "sleeping". Because only the end is cut, every remaining
// pose keeps its frame number: "wounded" is frame 13 in both lists.
const std::vector<std::string_view> kThirteenPoses = {
    "standing1", "standing2", "walking1", "walking2", "eating1", "eating2", "happy",
    "refuse1", "refuse2", "attack1", "attack2", "pooping", "wounded"};
// Also leaves out "refuse2" and "attack2", which sit in the middle, so the poses after them move
// forward: "attack1" is frame 9 here but 10 in the longer lists, and "wounded" is 11 instead of
// 13. Frame numbers can't be carried over from the longer sheets; poses have to be looked up by
// name.
const std::vector<std::string_view> kElevenPoses = {
    "standing1", "standing2", "walking1", "walking2", "eating1", "eating2", "happy",
    "refuse1", "attack1", "pooping", "wounded"};

} // namespace

// CreatureCatalogue::isCreature searches exactly these keys, so eggs count as creatures there, and
// addSheetSources makes one sheet source per key. A creature with rows in the other tables but no
// key here is not recognised and gets no source. Keys are compared letter by letter, so the inner
// capital of "cindrAlow" matters.
std::vector<std::string_view> allCreatureKeys()
{
    // The six eggs and the 63 creatures that grow.
    return {
        "shadeWick", "ostraVineEgg", "ostraVine", "cindrAlow", "duskoRven", "tenebRaxis",
        "pyrondel", "gillomar", "skyvarren", "quenlip", "lumavere", "undrevis", "parvendo",
        "wendrip", "clikkard", "dravolle", "tobrisk", "wispell", "smerlo", "fiddrel", "srrvokin",
        "liravonne", "thuvrel", "voltreska", "brontell", "holvarin", "wulfrane", "nocthrell",
        "quenlipEgg", "dravolleEgg", "tobriskEgg", "smerloEgg", "falquinEgg", "pinnabel",
        "flarrowen", "caraPexis", "grivalde", "ferroBrand", "osserOth", "cresslo", "falquin",
        "verdasso", "iroNvaunt", "morthAvel", "solbrEnth", "brinDoval", "cobalTrix", "kythrevan",
        "quivlet", "sorvelith", "rubrosk", "snarlisk", "havRestel", "lorrodel", "vastrokaNe",
        "fanghOlt", "elowisse", "esvandrel", "borrakin", "nyrelle", "brunnock", "pelerath",
        "plumaret", "tuskavel", "quorinne", "mirelisk", "venspire", "skitrel", "tholgaran"};
}

// The eggs are left out. Indexes count from 1, as in the group comments: 1 is "falquin", 13 is
// "pyrondel" and 63 is "kythrevan". A key inserted in the middle would shift all that follow; one
// placed after "smerlo" would move "cresslo" from 7 to 8 and change what the index ranges cover.
std::vector<std::string_view> growthOrder()
{
    // The index of each key is fixed: opponent draws pick from index ranges of this list.
    return {
        // 1-6 plimsa
        "falquin", "quenlip", "ostraVine", "dravolle", "tobrisk", "smerlo",
        // 7-12 geFolwen
        "cresslo", "parvendo", "wendrip", "fiddrel", "thuvrel", "shadeWick",
        // 13-27 vodrik
        "pyrondel", "skitrel", "mirelisk", "gillomar", "rubrosk", "quivlet", "esvandrel",
        "cindrAlow", "verdasso", "pinnabel", "clikkard", "plumaret", "wispell", "brunnock",
        "wulfrane",
        // 28-46 harnaval
        "brontell", "snarlisk", "duskoRven", "flarrowen", "grivalde", "quorinne", "tuskavel",
        "nyrelle", "borrakin", "pelerath", "venspire", "liravonne", "holvarin", "voltreska",
        "lumavere", "srrvokin", "nocthrell", "undrevis", "skyvarren",
        // 47-56 oskarene
        "sorvelith", "caraPexis", "ferroBrand", "elowisse", "tholgaran", "havRestel", "osserOth",
        "solbrEnth", "brinDoval", "tenebRaxis",
        // 57-63 zuvai
        "iroNvaunt", "lorrodel", "morthAvel", "cobalTrix", "fanghOlt", "vastrokaNe", "kythrevan"};
}

// On every sheet but the apple's the content height is the frame height times the frame count,
// which means one column of frames: pyrondel has 206 x 13 = 2678. The apple's content height
// equals a single frame, 168, so its four frames lie side by side. Where the height doesn't divide
// evenly the frame height is a fraction, as 1558 / 6 for solbrEnth. An entry name is the creature
// key followed by "SpriteOptions", the form in which addSheetSources puts it together.
std::vector<OptionsRow> sheetOptionRows()
{
    // width, height, numFrames, sheetContentWidth (none for the food sheets), sheetContentHeight
    return {
        {"appleSpriteOptions", makeSpriteOptions(150, 168, 4, std::nullopt, 168)},
        {"pizzaSpriteOptions", makeSpriteOptions(120, 114, 4, std::nullopt, 456)},
        {"poopSpriteOptions", makeSpriteOptions(168, 208, 2, 168, 416)},
        {"eggSpriteOptions", makeSpriteOptions(330, 276, 7, 330, 1932)},
        {"falquinEggSpriteOptions", makeSpriteOptions(330, 280, 7, 330, 1960)},
        {"falquinSpriteOptions", makeSpriteOptions(274, 229, 11, 274, 2519)},
        {"quenlipSpriteOptions", makeSpriteOptions(232, 232, 12, 232, 2784)},
        {"dravolleSpriteOptions", makeSpriteOptions(186, 180, 13, 186, 2340)},
        {"tobriskSpriteOptions", makeSpriteOptions(222, 216, 13, 222, 2808)},
        {"smerloSpriteOptions", makeSpriteOptions(336, 240, 13, 336, 3120)},
        {"cressloSpriteOptions", makeSpriteOptions(323, 370, 11, 323, 4070)},
        {"parvendoSpriteOptions", makeSpriteOptions(245, 268, 14, 245, 3752)},
        {"wendripSpriteOptions", makeSpriteOptions(288, 276, 13, 288, 3588)},
        {"fiddrelSpriteOptions", makeSpriteOptions(360, 270, 14, 360, 3780)},
        {"thuvrelSpriteOptions", makeSpriteOptions(276, 318, 13, 276, 4134)},
        {"pyrondelSpriteOptions", makeSpriteOptions(180, 206, 13, 180, 2678)},
        {"verdassoSpriteOptions", makeSpriteOptions(421, 362, 11, 421, 3982)},
        {"pinnabelSpriteOptions", makeSpriteOptions(379, 487, 11, 379, 5357)},
        {"clikkardSpriteOptions", makeSpriteOptions(336, 336, 14, 336, 4704)},
        {"wispellSpriteOptions", makeSpriteOptions(336, 282, 14, 336, 3948)},
        {"wulfraneSpriteOptions", makeSpriteOptions(390, 418, 14, 390, 5852)},
        {"solbrEnthSpriteOptions", makeSpriteOptions(276, 259.6666666666667, 6, 276, 1558)},
        {"brinDovalSpriteOptions", makeSpriteOptions(272, 268.5, 4, 272, 1074)},
    };
}

// The pose in each frame of the equal-frame sheets, frame 1 first. The sheets of cresslo,
// pyrondel and quenlip follow their sequence lists (their unused frames hold the sleeping,
// facing and spare poses); the sheets whose lists are ours share one order per frame count,
// dropping the least-used poses on the shorter sheets.
std::vector<PosesRow> framePoseRows()
{
    // Order is meaning here: a pose's place in its list, counted from 1, becomes its frame number
    // when the posed sequences are resolved. "standing1" is therefore frame 5 on the quenlip
    // sheet, 8 on pyrondel's, 2 on cresslo's and 1 on those that share our orders. Each list has
    // as many poses as its sheet has frames in sheetOptionRows, and the two must change together.
    // Names are matched exactly, so "refuse" on the quenlip sheet is not found as "refuse1".
    return {
        {"appleSpriteOptions", {"apple1", "apple2", "apple3", "apple4"}},
        {"pizzaSpriteOptions", {"pizza1", "pizza2", "pizza3", "pizza4"}},
        {"poopSpriteOptions", {"poop1", "poop2"}},
        {"eggSpriteOptions",
         {"standing1", "standing2", "hatching1", "hatching2", "hatching3", "hatching4", "hatching5"}},
        {"falquinEggSpriteOptions",
         {"standing1", "standing2", "hatching1", "hatching2", "hatching3", "hatching4", "hatching5"}},
        {"falquinSpriteOptions", kElevenPoses},
        {"quenlipSpriteOptions",
         {"wounded", "walking2", "walking1", "standing2", "standing1", "sleeping", "pooping",
          "refuse", "MISC", "happy", "eating1", "eating2"}},
        {"dravolleSpriteOptions", kThirteenPoses},
        {"tobriskSpriteOptions", kThirteenPoses},
        {"smerloSpriteOptions", kThirteenPoses},
        {"cressloSpriteOptions",
         {"standing2", "standing1", "walking1", "walking2", "eating2", "eating1", "happy",
          "pooping", "wounded", "refuse1", "refuse2"}},
        {"parvendoSpriteOptions", kFourteenPoses},
        {"wendripSpriteOptions", kThirteenPoses},
        {"fiddrelSpriteOptions", kFourteenPoses},
        {"thuvrelSpriteOptions", kThirteenPoses},
        {"pyrondelSpriteOptions",
         {"eating2", "eating1", "faceForward", "happy", "sleeping", "pooping", "standing2",
          "standing1", "walking1", "walking2", "MISC", "refuse", "wounded"}},
        {"verdassoSpriteOptions", kElevenPoses},
        {"pinnabelSpriteOptions", kElevenPoses},
        {"clikkardSpriteOptions", kFourteenPoses},
        {"wispellSpriteOptions", kFourteenPoses},
        {"wulfraneSpriteOptions", kFourteenPoses},
        {"solbrEnthSpriteOptions",
         {"standing1", "standing2", "walking1", "happy", "attack1", "wounded"}},
        {"brinDovalSpriteOptions", {"standing1", "standing2", "happy", "wounded"}},
    };
}

// The name on the right takes the place of the creature key when the entry names are built, so
// "quenlipEgg" uses "eggSpriteOptions". That is why "egg" works though it is no creature key. The
// replacement is made once and not followed further, so a row should name the layout's owner and
// not another borrower. "falquinEgg" is not listed because its frames are 280 high instead of 276
// and it has its own options and poses.
std::vector<BorrowedLayout> borrowedLayouts()
{
    // Each keeps its own image, laid out like the one it borrows from.
    return {
        {"duskoRven", "brontell"},   {"tenebRaxis", "ferroBrand"}, {"cindrAlow", "pyrondel"},
        {"ostraVine", "quenlip"},    {"shadeWick", "thuvrel"},     {"ostraVineEgg", "egg"},
        {"quenlipEgg", "egg"},       {"dravolleEgg", "egg"},       {"tobriskEgg", "egg"},
        {"smerloEgg", "egg"},
    };
}

} // namespace game::catalogue
