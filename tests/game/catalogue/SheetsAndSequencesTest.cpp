/*
 * Checks that the sequence lists, which name the frames an animation plays, fit the sheets they
 * play on. A creature key leads to a sheet source, and that source names both the sheet, as a
 * module or an options entry, and the sequence list. The tests first check all creatures for valid
 * frame numbers and loop counts, then the table rows that ask for frames by pose name, and then
 * exact values for single creatures, poop and food. The last test covers the sizes and pose names
 * of the options sheets.
 */
#include "game/home/CatalogueTables.hpp"
#include "game/home/CreatureCatalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using game::spriteSequence;

// The order counts: a creature's list is compared with this one position by position.
const std::vector<std::string> kCreatureSequences = {
    "standing", "happy", "walking", "eating", "refuse", "attack", "pooping", "wounded"};

class SheetsAndSequences : public ::testing::Test {
protected:
    // Frames in the sheet that a creature's sequence list plays on.
    int framesOf(const game::CreatureSheetSource& source) const
    {
        // The source must name an entry that exists, because both look-ups are dereferenced
        // directly. A source with a module has no options name, so this test decides which one to
        // follow.
        if (!source.module.empty()) {
            return m_sheets.moduleOf(source.module)->numFrames();
        }
        return m_catalogue.findSheetOptions(source.options)->numFrames;
    }

    // Gives a pointer into the list itself, or null when either the list or the sequence name is
    // unknown. Names are compared in list order and the first match wins.
    const spriteSequence* sequence(std::string_view list, std::string_view name) const
    {
        const auto* sequences = m_catalogue.findSequenceData(list);
        if (sequences == nullptr) {
            return nullptr;
        }
        const auto it = std::find_if(sequences->begin(), sequences->end(),
                                     [name](const spriteSequence& s) { return s.name == name; });
        return it == sequences->end() ? nullptr : &*it;
    }

    game::SheetRegistry m_sheets;
    game::CreatureCatalogue m_catalogue = game::buildCreatureCatalogue(m_sheets);
};

TEST_F(SheetsAndSequences, EveryCreatureListPlaysTheEightSequencesOnItsOwnSheet)
{
    for (const auto& key : m_catalogue.allCreatures) {
        SCOPED_TRACE(key);
        const auto& source = *m_catalogue.findSheetSource(key);
        const auto& list = *m_catalogue.findSequenceData(source.sequences);
        // Stops the test here if the list is empty, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().name, "standing");
        const int frames = framesOf(source);
        for (const auto& s : list) {
            SCOPED_TRACE(s.name);
            EXPECT_FALSE(s.frames.empty());
            EXPECT_GT(s.time, 0);
            for (const int frame : s.frames) {
                // Frame numbers start at 1, so on a sheet of 13 frames the valid numbers are 1 to
                // 13, and 0 is an error.
                EXPECT_GE(frame, 1);
                EXPECT_LE(frame, frames);
            }
        }
        const bool egg = source.sequences == "eggSequenceData" ||
                         source.sequences == "falquinEggSequenceData";
        // Eggs are not held to the eight creature sequences. They need a hatching sequence with a
        // loop count, since one without a count would give the hatch no end to wait for.
        if (egg) {
            const auto* hatching = sequence(source.sequences, "hatching");
            ASSERT_NE(hatching, nullptr);
            EXPECT_TRUE(hatching->loopCount.has_value()) << "the hatch waits for its end";
            continue;
        }
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(list.size(), kCreatureSequences.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].name, kCreatureSequences[i]);
        }
        // Healing and refusing wait for these to end.
        EXPECT_EQ(sequence(source.sequences, "happy")->loopCount, 3);
        EXPECT_EQ(sequence(source.sequences, "refuse")->loopCount, 3);
        EXPECT_EQ(sequence(source.sequences, "attack")->loopCount, 1);
        EXPECT_EQ(sequence(source.sequences, "wounded")->loopCount, 1);
        EXPECT_EQ(sequence(source.sequences, "wounded")->time, 1500);
        // Standing and walking carry no loop count, unlike the four sequences above, whose end
        // matters.
        EXPECT_FALSE(sequence(source.sequences, "standing")->loopCount.has_value());
        EXPECT_FALSE(sequence(source.sequences, "walking")->loopCount.has_value());
    }
}

// Every pose a module creature's list asks for is in its module, except the five cells that
// name no frame at all, which get a stand-in pose that is.
TEST_F(SheetsAndSequences, EveryRequestedPoseResolvesOrIsOneOfTheFiveGaps)
{
    std::set<std::string> gaps;
    for (const auto& row : game::catalogue::moduleSequenceRows()) {
        const auto* module = m_sheets.moduleOf(row.set);
        ASSERT_NE(module, nullptr) << row.set;
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            // Joins set and column into a label such as "gillomar attack", the form in which the
            // expected gaps are written below.
            const std::string where =
                std::string(row.set) + " " + std::string(game::catalogue::kSequenceColumns[column]);
            if (row.cells[column].empty()) {
                // An empty cell is noted, not failed, and the pose loop then has nothing to run
                // over.
                gaps.insert(where);
            }
            for (const auto pose : row.cells[column]) {
                EXPECT_TRUE(module->getFrameIndex(pose).has_value()) << where << " " << pose;
            }
        }
    }
    // The exact set is compared, so a sixth gap fails the test, and so does one of these five
    // being filled in.
    EXPECT_EQ(gaps, (std::set<std::string>{"gillomar attack", "vastrokaNe attack",
                                           "fanghOlt attack", "snarlisk pooping",
                                           "iroNvaunt pooping"}));
    for (const auto& standIn : game::catalogue::standInFrames()) {
        EXPECT_TRUE(m_sheets.moduleOf(standIn.set)->getFrameIndex(standIn.frameName).has_value())
            << standIn.set;
    }
    // Rows for options sheets find their poses under the set name plus "SpriteOptions", and at()
    // throws if that entry is absent. Unlike the module rows, they may have no empty cell.
    for (const auto& row : game::catalogue::posedSequenceRows()) {
        const auto& poses = m_catalogue.framePoses.at(std::string(row.set) + "SpriteOptions");
        for (const auto& cell : row.cells) {
            ASSERT_FALSE(cell.empty()) << row.set;
            for (const auto pose : cell) {
                EXPECT_NE(std::find(poses.begin(), poses.end(), pose), poses.end())
                    << row.set << " " << pose;
            }
        }
    }
}

TEST_F(SheetsAndSequences, ListsByPoseHoldTheModulesFrameNumbers)
{
    // gillomar numbers walking2 before walking1.
    EXPECT_EQ(sequence("gillomarSequenceData", "walking")->frames, (std::vector<int>{13, 12}));
    // This is one of the five gaps: the attack cell names no pose, so the list plays the "misc"
    // frame in its place.
    EXPECT_EQ(sequence("gillomarSequenceData", "attack")->frames,
              (std::vector<int>{*m_sheets.sheetInfos("gillomarSheetInfo")->getFrameIndex("misc")}));
    EXPECT_EQ(sequence("skyvarrenSequenceData", "standing")->frames, (std::vector<int>{11, 12}));
    // Frames stay in the order the poses are asked for, so 10 comes before 5 and nothing sorts
    // them.
    EXPECT_EQ(sequence("lumavereSequenceData", "happy")->frames, (std::vector<int>{10, 5}));
    EXPECT_EQ(sequence("nocthrellSequenceData", "attack")->frames, (std::vector<int>{9, 4}));
    EXPECT_EQ(sequence("sorvelithSequenceData", "walking")->frames,
              (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(sequence("iroNvauntSequenceData", "attack")->frames,
              (std::vector<int>{1, 2, 3, 4, 5}));
    // Another of the gaps, filled with frame 12 of the snarlisk sheet.
    EXPECT_EQ(sequence("snarliskSequenceData", "pooping")->frames, (std::vector<int>{12}));
}

TEST_F(SheetsAndSequences, HappyOfThreeCreaturesIsStandingAloneAndEnds)
{
    for (const char* key : {"havRestel", "lorrodel", "iroNvaunt"}) {
        const auto* happy = sequence(std::string(key) + "SequenceData", "happy");
        ASSERT_NE(happy, nullptr) << key;
        // The expected number is looked up by pose name, so it follows the module if its frames
        // are renumbered. The key serves both as module name and as the start of the list name.
        const auto standing1 = m_sheets.moduleOf(key)->getFrameIndex("standing1");
        EXPECT_EQ(happy->frames, (std::vector<int>{*standing1})) << key;
        EXPECT_EQ(happy->time, 1000);
        EXPECT_EQ(happy->loopCount, 3);
    }
}

TEST_F(SheetsAndSequences, ListsByNumberAndTheirTimings)
{
    EXPECT_EQ(sequence("cressloSequenceData", "refuse")->frames, (std::vector<int>{10, 11}));
    EXPECT_EQ(sequence("quenlipSequenceData", "wounded")->frames, (std::vector<int>{1}));
    const auto* pooping = sequence("pyrondelSequenceData", "pooping");
    EXPECT_EQ(pooping->frames, (std::vector<int>{6}));
    EXPECT_EQ(pooping->time, 2000);
    EXPECT_EQ(pooping->loopCount, 1);
    // Pooping has no common loop count: pyrondel's runs once, quenlip's has none. The test over
    // all creatures therefore cannot demand one value for it.
    EXPECT_FALSE(sequence("quenlipSequenceData", "pooping")->loopCount.has_value());
    EXPECT_EQ(sequence("quenlipSequenceData", "pooping")->time, 1000);
    // cindrAlow borrows this list, so the pyrondel timings above hold for it too.
    EXPECT_EQ(m_catalogue.findSheetSource("cindrAlow")->sequences, "pyrondelSequenceData");
}

TEST_F(SheetsAndSequences, PoopAndFoodSprites)
{
    const auto* poop = sequence("poopSequenceData", "poop");
    ASSERT_NE(poop, nullptr);
    EXPECT_EQ(poop->frames, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(poop->time, 3333.33);
    EXPECT_FALSE(poop->loopCount.has_value());

    const auto* apple = sequence("appleSequenceData", "apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(apple->time, 4000);
    EXPECT_EQ(apple->loopCount, 1);

    const auto* pizza = sequence("pizzaSequenceData", "pizza");
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza->frames, (std::vector<int>{1, 2, 3, 4}));
    // The pizza's time has an upper limit instead of an exact value: it may not outlast the 4000
    // that the apple takes.
    EXPECT_LE(pizza->time, 4000) << "plays out while the food is shown";

    const auto& appleSheet = *m_catalogue.findSheetOptions("appleSpriteOptions");
    EXPECT_EQ(appleSheet.width, 150);
    EXPECT_EQ(appleSheet.sheetContentHeight, 168);
    EXPECT_FALSE(appleSheet.sheetContentWidth.has_value());
    const auto& pizzaSheet = *m_catalogue.findSheetOptions("pizzaSpriteOptions");
    EXPECT_EQ(pizzaSheet.height, 114);
    // Four frames of 114 stacked give 456. The apple sheet's height of 168 is that of a single
    // frame, because its frames lie side by side.
    EXPECT_EQ(pizzaSheet.sheetContentHeight, 456);
}

TEST_F(SheetsAndSequences, CreatureSheetsAreOneColumnOfFramesWithTheirPoses)
{
    EXPECT_EQ(m_catalogue.sheetOptions.size(), 23U);
    for (const auto& [entry, options] : m_catalogue.sheetOptions) {
        SCOPED_TRACE(entry);
        // Options and poses are separate maps joined by entry name. There must be one pose name
        // per frame, and no name twice, or a pose could not pick out one frame.
        const auto poses = m_catalogue.framePoses.find(entry);
        ASSERT_NE(poses, m_catalogue.framePoses.end());
        EXPECT_EQ(static_cast<int>(poses->second.size()), options.numFrames);
        EXPECT_EQ(std::set<std::string>(poses->second.begin(), poses->second.end()).size(),
                  poses->second.size());
        // The column rule cannot hold for the apple, whose frames share one row: 4 frames of 168
        // would give 672, but the sheet is 168 high.
        if (entry == "appleSpriteOptions" || entry == "pizzaSpriteOptions") {
            continue;
        }
        // An absent content width compares unequal to any number, so this also demands that the
        // width is set.
        EXPECT_EQ(options.sheetContentWidth, static_cast<int>(options.width));
        // A frame height may be a fraction, so the product needs a small tolerance: 6 frames of
        // 259.6666666666667 make up a sheet of 1558.
        EXPECT_NEAR(options.numFrames * options.height, options.sheetContentHeight, 1e-9);
    }
    EXPECT_EQ(m_catalogue.findSheetOptions("solbrEnthSpriteOptions")->height, 259.6666666666667);
    EXPECT_EQ(m_catalogue.findSheetOptions("brinDovalSpriteOptions")->height, 268.5);
    // brontell's frames come from a module, so it must have no options entry.
    EXPECT_EQ(m_catalogue.findSheetOptions("brontellSpriteOptions"), nullptr);
}

} // namespace
