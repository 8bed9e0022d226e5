/*
 * Checks the sheets and the animation for the creatures offered at the start, where a sheet and
 * its creature share one index in two lists.
 */
#include "game/sheets/StartChoiceSheets.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StartChoiceSheets, EachPickSheetStacksTwoFramesInOneColumn)
{
    const auto options = game::startChoiceSheetOptions();
    const auto creatures = game::startChoiceCreatures();
    ASSERT_EQ(options.size(), 16U);
    ASSERT_EQ(creatures.size(), 16U);
    for (const auto& sheet : options) {
        EXPECT_EQ(sheet.numFrames, 2);
        EXPECT_EQ(sheet.sheetContentWidth, static_cast<int>(sheet.width));
        // Two frames on top of each other double the height: pyrondel's 206 gives 412, and
        // wulfrane's 836 means frames 418 high.
        EXPECT_EQ(sheet.sheetContentHeight, static_cast<int>(2 * sheet.height));
    }
    EXPECT_EQ(creatures.front(), "pyrondel");
    EXPECT_EQ(options.front().width, 180);
    EXPECT_EQ(options.front().height, 206);
    EXPECT_EQ(creatures[4], "wulfrane");
    EXPECT_EQ(options[4].sheetContentHeight, 836);
    EXPECT_EQ(creatures.back(), "skitrel");
    EXPECT_EQ(options.back().sheetContentHeight, 408);
}

TEST(StartChoiceSheets, PickSpritesStandForEver)
{
    const auto sequences = game::startChoiceSequence();
    ASSERT_EQ(sequences.size(), 1U);
    EXPECT_EQ(sequences[0].name, "standing");
    EXPECT_EQ(sequences[0].frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(sequences[0].time, 1000);
    // An unset loop count is what makes the two frames repeat without end.
    EXPECT_FALSE(sequences[0].loopCount.has_value());
}

} // namespace
