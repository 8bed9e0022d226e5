// The creatures' animation sequences, and those of the poop and food sprites.

#include "game/home/CatalogueTables.hpp"

namespace game::catalogue {

// These are the default timings of the eight sequences, in the same order as the eight cells of
// each creature row below. The cells carry no names, so position alone ties a cell to its
// sequence, and a row moved or added here needs the same change in those tables. The time covers a
// whole run and is shared by its frames: a two-frame walk at 1000 ms shows each frame for 500 ms,
// a four-frame walk for 250 ms. With three runs, happy and refuse last 3000 ms in all.
std::vector<SequenceTiming> standardTimings()
{
    // Milliseconds per run and number of runs (none: until another sequence is set).
    return {
        {"standing", 1000, std::nullopt}, {"happy", 1000, 3},  {"walking", 1000, std::nullopt},
        {"eating", 1000, std::nullopt},   {"refuse", 1000, 3}, {"attack", 1000, 1},
        {"pooping", 1000, std::nullopt},  {"wounded", 1500, 1},
    };
}

// An exception pairs a creature key with a complete timing, so both the time and the run count are
// written out even where just one of them differs from standardTimings. The sequence is picked by
// its name here and not by position, so the name has to be spelled as it is there.
std::vector<TimingException> timingExceptions()
{
    // The pooping cell of pyrondel holds frame 6 alone, so 2000 ms and one run show a still
    // picture for two seconds, after which the sequence is over. Under the standard timing, 1000
    // ms without a run count, the same frame would stay until another sequence is set.
    return {{"pyrondel", {"pooping", 2000, 1}}};
}

// These cells give frame numbers directly, counted from 1, so no pose name has to be looked up.
// The numbers depend on the order of the frames in the image: if a sheet is cut differently, its
// row must be renumbered by hand. The order within a cell is the order of play, so {2, 1} shows
// frame 2 for the first 500 ms of a 1000 ms run and frame 1 for the rest. The highest frame used
// is 11 for cresslo, 13 for pyrondel and 12 for quenlip, so their sheets need at least that many.
std::vector<NumberedSequenceRow> numberedSequenceRows()
{
    // standing, happy, walking, eating, refuse, attack, pooping, wounded
    return {
        {"cresslo", {{{2, 1}, {2, 7}, {3, 4}, {6, 5}, {10, 11}, {5, 8}, {8}, {9}}}},
        {"pyrondel", {{{8, 7}, {4, 8}, {9, 10}, {2, 1}, {12, 8}, {6, 1}, {6}, {13}}}},
        {"quenlip", {{{5, 4}, {5, 10}, {3, 2}, {11, 12}, {5, 8}, {2, 7}, {7}, {1}}}},
    };
}

// The cells name poses, which buildCreatureCatalogue turns into frame numbers through the
// creature's sheet module, so each name must be one that this module knows. Pose names differ
// between modules: some have "refuse", others "refuse1" and "refuse2". A pose may serve several
// sequences, as attack1 of borrakin does for both attack and pooping. Cells may differ in length
// while the run time stays the same: the five attack poses of kythrevan get 200 ms each out of
// 1000. The five empty cells are matched by the five rows of standInFrames, so a new empty cell
// needs a row there too.
std::vector<NamedSequenceRow> moduleSequenceRows()
{
    // standing, happy, walking, eating, refuse, attack, pooping, wounded; {} names no frame.
    return {
        {"borrakin",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"refuse", "standing1"}, {"attack1", "standing1"},
           {"attack1"}, {"wounded"}}}},
        {"brontell",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating1", "eating2"}, {"refuse1", "refuse2"}, {"eating2", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"brunnock",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"eating1", "eating2"}, {"refuse1", "refuse2"}, {"wounded2", "eating2"},
           {"wounded"}, {"wounded"}}}},
        {"caraPexis",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"eating1", "eating2"},
           {"pooping"}, {"wounded"}}}},
        {"cobalTrix",
         {{{"standing1", "standing2"}, {"standing1", "eating1"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"standing1", "wounded"}, {"standing1", "attack"},
           {"pooping"}, {"wounded"}}}},
        {"elowisse",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"standing1", "standing2"},
           {"standing1", "standing2"}, {"standing2", "standing1"}, {"attack1", "standing1"},
           {"attack1"}, {"standing1"}}}},
        {"esvandrel",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"standing2", "standing1"}, {"standing1", "happy"},
           {"wounded"}, {"wounded"}}}},
        {"fanghOlt",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {},
           {"pooping"}, {"wounded"}}}},
        {"ferroBrand",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"happy", "eating2"},
           {"pooping"}, {"wounded"}}}},
        {"flarrowen",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"eating1", "walking1"},
           {"pooping"}, {"wounded"}}}},
        {"gillomar",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {},
           {"pooping"}, {"wounded"}}}},
        {"grivalde",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"wounded", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"havRestel",
         {{{"standing1", "standing2"}, {"standing1"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse", "standing1"}, {"attack1", "attack2", "attack3", "attack4"},
           {"pooping"}, {"wounded"}}}},
        {"holvarin",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating1", "eating2"}, {"refuse1", "refuse2"}, {"eating2", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"iroNvaunt",
         {{{"standing1", "standing2"}, {"standing1"}, {"walking1", "walking2"},
           {"eating2", "refuse1"}, {"refuse1", "refuse2"}, {"attack1", "attack2", "attack3", "attack4", "attack5"},
           {}, {"wounded"}}}},
        {"kythrevan",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"attack1", "attack2", "attack3", "attack4", "attack5"},
           {"wounded"}, {"wounded"}}}},
        {"liravonne",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"standing1", "misc"},
           {"pooping"}, {"wounded"}}}},
        {"lorrodel",
         {{{"standing1", "standing2"}, {"standing1"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse", "standing1"}, {"attack1", "attack2", "attack3"},
           {"pooping"}, {"wounded"}}}},
        {"lumavere",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating1", "eating2"}, {"refuse1", "refuse2"}, {"standing1", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"mirelisk",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"refuse", "standing1"}, {"attack", "standing1"},
           {"standing1"}, {"wounded"}}}},
        {"morthAvel",
         {{{"standing1", "standing2"}, {"standing1", "refuse2"}, {"walking1", "walking2"},
           {"eating1", "refuse1"}, {"refuse1", "refuse2"}, {"attack1", "attack2", "attack3", "attack5"},
           {"wounded"}, {"wounded"}}}},
        {"nocthrell",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"sleeping", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"nyrelle",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"refuse1", "refuse2"}, {"wounded2", "wounded3"},
           {"wounded3"}, {"wounded"}}}},
        {"osserOth",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"eating2", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"pelerath",
         {{{"standing1", "standing2"}, {"standing1", "standing2"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"refuse1", "standing1"}, {"attack1", "standing1"},
           {"attack1"}, {"standing1"}}}},
        {"plumaret",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "refuse2"}, {"refuse1", "refuse2"}, {"walking3", "walking4"},
           {"wounded"}, {"wounded"}}}},
        {"quivlet",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"attack1", "attack2"},
           {"pooping"}, {"wounded"}}}},
        {"quorinne",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"attack1", "standing1"}, {"attack1", "attack2"},
           {"attack1"}, {"wounded"}}}},
        {"rubrosk",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating1", "eating2"}, {"refuse", "standing1"}, {"attack1", "attack2"},
           {"pooping"}, {"wounded"}}}},
        {"skitrel",
         {{{"standing1", "standing2"}, {"standing1", "eating1"}, {"standing2", "walking1"},
           {"eating1", "eating2"}, {"refuse", "standing1"}, {"attack1", "attack2"},
           {"attack1"}, {"wounded"}}}},
        {"skyvarren",
         {{{"standing2", "walking1"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"standing1", "eating2"},
           {"pooping"}, {"wounded"}}}},
        {"snarlisk",
         {{{"standing1", "eating2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse", "standing1"}, {"attack1", "attack2", "attack3"},
           {}, {"wounded"}}}},
        {"sorvelith",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2", "walking3", "walking4"},
           {"eating1", "eating2"}, {"refuse1", "refuse2"}, {"refuse2", "eating1", "attack1", "attack2"},
           {"pooping"}, {"wounded"}}}},
        {"srrvokin",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"eating2", "happy"},
           {"pooping"}, {"wounded"}}}},
        {"tholgaran",
         {{{"standing1", "standing2"}, {"standing1", "standing2"}, {"standing1", "standing2"},
           {"standing1", "standing2"}, {"refuse", "standing1"}, {"attack1", "attack2"},
           {"pooping"}, {"wounded"}}}},
        {"tuskavel",
         {{{"standing1", "standing2"}, {"standing1", "standing2"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"refuse", "standing1"}, {"walking1", "walking3"},
           {"wounded"}, {"wounded"}}}},
        {"undrevis",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"happy", "eating2"},
           {"pooping"}, {"wounded"}}}},
        {"vastrokaNe",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {},
           {"pooping"}, {"wounded"}}}},
        {"venspire",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking2", "walking1"},
           {"standing1", "standing2"}, {"attack1", "standing1"}, {"attack1", "attack2"},
           {"attack1"}, {"wounded"}}}},
        {"voltreska",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
           {"eating2", "eating1"}, {"refuse1", "refuse2"}, {"eating2", "happy"},
           {"pooping"}, {"wounded"}}}},
    };
}

namespace {

using Cells = std::array<std::vector<std::string_view>, 8>;

// Sheets with both walking, both refusal and two attack poses.
Cells fullSet()
{
    // This set uses thirteen different poses, with standing1 shared by standing and happy, so a
    // creature given this set needs all thirteen names among the poses of its sheet. Pooping and
    // wounded have one pose each and show a still picture. Each call builds a new set, so changing
    // the cells of one creature's row leaves the others alone, while a change made here reaches
    // every creature that uses the set. The views point at string literals, which outlive the
    // returned cells.
    return {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
             {"eating1", "eating2"}, {"refuse1", "refuse2"}, {"attack1", "attack2"},
             {"pooping"}, {"wounded"}}};
}

// The eleven poses named here are the whole of such a sheet: two each for standing, walking and
// eating, and one each for happy, refuse, attack, pooping and wounded. Naming refuse2 or attack2
// here would ask for a pose that these sheets do not have.
Cells elevenFrameSet()
{
    // Where fullSet has a second refusal or attack pose, standing1 takes its place, so the
    // creature still moves instead of freezing on one frame. Refuse then shows refuse1 for 500 ms
    // and standing1 for 500 ms, three times over, and attack does the same once with attack1.
    return {{{"standing1", "standing2"}, {"standing1", "happy"}, {"walking1", "walking2"},
             {"eating1", "eating2"}, {"refuse1", "standing1"}, {"attack1", "standing1"},
             {"pooping"}, {"wounded"}}};
}

} // namespace

// The lists that are ours, by the poses of the sheet's frames (see framePoseRows). The
// eleven-frame sheets have one refusal and one attack pose, the six- and four-frame sheets
// barely more than standing poses; there the missing poses fall back on the nearest one.
std::vector<NamedSequenceRow> posedSequenceRows()
{
    // standing, happy, walking, eating, refuse, attack, pooping, wounded
    return {
        {"brinDoval",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"standing1", "standing2"},
           {"standing1", "standing2"}, {"standing2", "standing1"}, {"happy", "standing1"},
           {"wounded"}, {"wounded"}}}},
        {"clikkard", fullSet()},
        {"dravolle", fullSet()},
        {"falquin", elevenFrameSet()},
        {"fiddrel", fullSet()},
        {"parvendo", fullSet()},
        {"pinnabel", elevenFrameSet()},
        {"smerlo", fullSet()},
        {"solbrEnth",
         {{{"standing1", "standing2"}, {"standing1", "happy"}, {"standing1", "walking1"},
           {"standing1", "standing2"}, {"standing2", "standing1"}, {"attack1", "standing1"},
           {"wounded"}, {"wounded"}}}},
        {"thuvrel", fullSet()},
        {"tobrisk", fullSet()},
        {"verdasso", elevenFrameSet()},
        {"wendrip", fullSet()},
        {"wispell", fullSet()},
        {"wulfrane", fullSet()},
    };
}

// For the five sequences above whose poses the creature's module lacks: its spare pose
// stands in for the attack, and its wounded pose for pooping, as on most creatures that have
// no pooping frame.
std::vector<StandIn> standInFrames()
{
    // Each row gives a creature, the sequence whose cell is empty in moduleSequenceRows, and the
    // one pose to use for it. The result is a single-frame sequence: gillomar holds its misc pose
    // for the one 1000 ms run of attack, and snarlisk stays on its wounded pose for as long as
    // pooping is set. The pose is still looked up in the creature's module, so it must exist
    // there. Creatures whose own cell already names such a pose need no row, such as liravonne
    // with misc in its attack and brunnock with wounded for pooping.
    return {
        {"gillomar", "attack", "misc"},    {"vastrokaNe", "attack", "misc"},
        {"fanghOlt", "attack", "misc"},    {"snarlisk", "pooping", "wounded"},
        {"iroNvaunt", "pooping", "wounded"},
    };
}

// These lists are given under their full entry names, with the "SequenceData" ending, because they
// do not all belong to a creature key. Their frames are plain numbers from 1, so no sheet module
// is consulted. They also bring their own sequence names and times, and the standard timings play
// no part. Code that plays one must ask for the name used here, such as "poop" or "hatching"; the
// default "standing" of newSheetSprite exists in the egg lists alone.
std::vector<OtherSequences> otherSequenceLists()
{
    // The egg sheets rock between their two standing frames, then crack open once over their
    // five hatching frames; the hatch waits for that run to end.
    const std::vector<spriteSequence> egg = {
        makeSequence("standing", {1, 2}, 1000),
        makeSequence("hatching", {3, 4, 5, 6, 7}, 2500, 1),
    };
    // Both egg entries start from the same list, so a change to it alters the two eggs together.
    // The time is again that of a whole run: hatching shows five frames in 2500 ms, 500 ms each,
    // the poop changes frame about every 1667 ms, and the food loses a bite every 1000 ms. The
    // food has one run, so it does not start again whole after the last frame.
    return {
        {"eggSequenceData", egg},
        {"falquinEggSequenceData", egg},
        {"poopSequenceData", {makeSequence("poop", {1, 2}, 3333.33)}},
        {"appleSequenceData", {makeSequence("apple", {1, 2, 3, 4}, 4000, 1)}},
        // Eaten over the 4000 ms that the food is shown, like the apple.
        {"pizzaSequenceData", {makeSequence("pizza", {1, 2, 3, 4}, 4000, 1)}},
    };
}

} // namespace game::catalogue
