// Sizes of the content files that are not creature sheets. Where the game draws an image at
// its own size, or at a size it gives, the file has that size, so nothing is stretched.

#include "game/content/ContentTables.hpp"

namespace game::content::tables {

std::vector<SizedImage> interfaceImages()
{
    return {
        {"MISCimages/t1.png", 400, 400}, // splash: emblem, drawn at its own size
        {"MISCimages/t2.png", 300, 300}, // splash: the creature over the emblem
        {"MISCimages/lightBar.png", 594, 104},
        {"MISCimages/zentivolveLight.png", 329, 329},
        {"MISCimages/arrow.png", 223, 61},
        {"MISCimages/hand.png", 68, 81},
        {"MISCimages/expBar.png", 499, 89},
        {"MISCimages/healthBar.png", 480, 92},
        {"MISCimages/ready.png", 757, 423},
        {"MISCimages/count.png", 757, 423},
        {"MISCimages/fight.png", 757, 423},
        {"MISCimages/changeGlimmet.png", 757, 423},
        {"MISCimages/esc.png", 757, 423},
        {"MISCimages/energyBall.png", 144, 144},
        {"MISCimages/glimmetAttack.png", 150, 112},
        {"MISCimages/youLose.png", 802, 102},
        {"MISCimages/cleanBeam.png", 67, 1500},
        {"MISCimages/beam.png", 98, 1500},
        {"MISCimages/gear.png", 108, 108},
        {"MISCimages/backButton.png", 503, 267},
        {"MISCimages/scrollViewLine.png", 640, 159},
        {"MISCimages/delete.png", 123, 64},
        {"MISCimages/title.png", 588, 88},
        {"MISCimages/portal.png", 48, 100},
    };
}

std::vector<SizedImage> foodImages()
{
    return {
        {"food/apple.png", 100, 112},
        {"food/pizza.png", 180, 171},
    };
}

std::vector<Silhouette> silhouettes()
{
    // The evolution scene draws these white creatures at exactly these sizes.
    return {
        {"tenebRaxis", 379, 337}, {"smerlo", 282, 215},    {"wulfrane", 305, 299},  {"nocthrell", 222, 312},
        {"pinnabel", 274, 330},   {"flarrowen", 358, 365}, {"caraPexis", 351, 309}, {"grivalde", 265, 358},
        {"ferroBrand", 379, 337}, {"osserOth", 365, 365},  {"falquin", 207, 185},   {"verdasso", 267, 330},
        {"solbrEnth", 256, 248},  {"brinDoval", 208, 252}, {"cobalTrix", 294, 198}, {"sorvelith", 210, 253},
    };
}

std::vector<std::string_view> pickSheetPaths()
{
    // By pick position; the creature of each is startChoiceCreatures() at the same position.
    return {
        "glimmetSelect/pyrondelImageSheet.png", "glimmetSelect/gillomarImageSheet.png",
        "glimmetSelect/pinnabelImageSheet.png", "glimmetSelect/cindrAlowImageSheet.png",
        "glimmetSelect/wulfraneImageSheet.png", "glimmetSelect/rubroskImageSheet.png",
        "glimmetSelect/verdassoImageSheet.png", "glimmetSelect/wispellImageSheet.png",
        "glimmetSelect/clikkardImageSheet.png", "glimmetSelect/quivletImageSheet.png",
        "glimmetSelect/esvandrelSprite.png",    "glimmetSelect/nyrelleSprite.png",
        "glimmetSelect/brunnockSprite.png",     "glimmetSelect/plumaretSprite.png",
        "glimmetSelect/mireliskSprite.png",     "glimmetSelect/skitrelSprite.png",
    };
}

std::vector<std::string_view> eggKeys()
{
    return {"quenlipEgg", "dravolleEgg", "tobriskEgg", "smerloEgg", "falquinEgg", "ostraVineEgg"};
}

std::vector<SizedSheet> figureSheets()
{
    // One row of frames each; the world cuts them as equal frames.
    return {
        {"pembrelSprite.png", "pembrel", 51, 64, 12, 12}, {"map/girl1Sprite.png", "girl1", 66, 66, 12, 12},
        {"map/girl2Sprite.png", "girl2", 66, 66, 12, 12}, {"map/dudeSprite.png", "dude", 66, 66, 12, 12},
        {"map/thessik.png", "thessik", 66, 66, 12, 12},   {"map/grandpaSprite.png", "grandpa", 66, 66, 12, 12},
        {"map/fighter.png", "fighter", 66, 66, 12, 12},   {"map/fatGuy.png", "fatGuy", 66, 66, 12, 12},
        {"map/nurse.png", "nurse", 66, 67, 8, 8},
    };
}

std::vector<SizedImage> worldImages()
{
    return {{"map/!.png", 34, 36}};
}

std::vector<std::string_view> sounds()
{
    return {"sounds/beep.mp3", "sounds/zentivolveSong.mp3", "sounds/howtokorvex.mp3"};
}

} // namespace game::content::tables
