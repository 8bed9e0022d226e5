/*
 * Tests the settings list on a running home screen: opening it, its four save slots, deleting,
 * switching and closing. The fixture tests write saves through startHome, open the list, act by
 * object name, and then compare the saves, the home state or what is shown. Part of the list's
 * work is timed, so the waits decide which phase a check sees: a slot switch saves at once, swaps
 * the creature during the flash, and clears the menu flag by the time the flash has gone.
 */
#include "engine/display/Text.hpp"
#include "game/care/FileSaves.hpp"
#include "tests/game/settings/SettingsFixture.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace settings_test {
namespace {

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SettingsFixture, TheGearOpensTheListAndItsMarksAreSavedOnce)
{
    startHome("pyrondel");
    // Value 32 is null before the first opening and false after it, so the later check proves that
    // opening the list wrote it.
    ASSERT_TRUE(game().valueStore.getNewSaveArray(32).is_null());
    openSettings();
    EXPECT_TRUE(shown("settingsPanel"));
    EXPECT_TRUE(shown("settingsBackButton"));
    for (const char* row : {"fileSaveRow1", "fileSaveRow2", "fileSaveRow3", "fileSaveRow4", "changeBackgroundRow",
                            "changeButtonsRow", "soundRow", "instructionsRow", "soundSwitch", "deleteIcon4"}) {
        EXPECT_TRUE(shown(row)) << row;
    }
    EXPECT_EQ(game().flagStore.getNewNewSaveArray(13), true);
    EXPECT_EQ(game().valueStore.getNewSaveArray(32), false);
    // The stats card's close cleared the flag under the list; it is set again at 500 ms.
    EXPECT_FALSE(flags().isMenuOpen);
    // openSettings already waited 150 ms after the gear, so 400 more reaches 550 ms, just past the
    // point where the flag is set.
    waitMs(400);
    EXPECT_TRUE(flags().isMenuOpen);
}

TEST_F(SettingsFixture, EmptySlotsShowTheirOwnPlaceholderEgg)
{
    startHome("pyrondel", {{"glimmet2", "tobrisk"}});
    openSettings();
    const auto sprite = [this](const std::string& name) {
        return std::dynamic_pointer_cast<engine::Sprite>(find(name));
    };
    ASSERT_TRUE(sprite("slotCreature1"));
    // pyrondel 0.5, tobrisk 0.4, and slot 3 / 4 eggs at 0.3 in rows three and four.
    EXPECT_FLOAT_EQ(sprite("slotCreature1")->xScale, 0.5f);
    EXPECT_FLOAT_EQ(sprite("slotCreature2")->xScale, 0.4f);
    // Rows are 159 apart from a first row at 100, so the third sits at 100 + 2 * 159 = 418.
    EXPECT_FLOAT_EQ(sprite("slotCreature3")->y, 100.0f + 2 * 159.0f);
    EXPECT_FLOAT_EQ(sprite("slotCreature4")->xScale, 0.3f);
    EXPECT_EQ(sprite("slotCreature3")->sheet()->path(), "imageSheets/tobriskEggSprite.png");
}

// One language code with the slot label position and size it should give. "fr" keeps x 130 but
// drops to size 34, "ch" and "ko" start at 150, and "xx" gets the same figures as "en".
struct LabelCase {
    const char* code;
    float slotLabelX;
    float slotLabelSize;
};

class SlotLabels : public SettingsFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SlotLabels, StartAndSizeFollowTheLanguage)
{
    startHome("pyrondel");
    // The code goes in after startHome, which creates the game, and before openSettings, so that
    // it is in place when the list is built.
    game().valueStore.setNewSaveArray(13, GetParam().code);
    openSettings();
    for (int row = 1; row <= 4; ++row) {
        const auto label = std::dynamic_pointer_cast<engine::Text>(find("settingsLabel" + std::to_string(row)));
        ASSERT_TRUE(label);
        EXPECT_FLOAT_EQ(label->x, GetParam().slotLabelX);
        EXPECT_FLOAT_EQ(label->fontSize(), GetParam().slotLabelSize);
        EXPECT_EQ(label->face(), engine::font::system);
    }
    const auto instructions = std::dynamic_pointer_cast<engine::Text>(find("settingsLabel8"));
    ASSERT_TRUE(instructions);
    EXPECT_EQ(instructions->text(), "Instructions");
    EXPECT_FLOAT_EQ(instructions->x, 20.0f);
    EXPECT_FLOAT_EQ(instructions->fontSize(), 38.0f);
}

INSTANTIATE_TEST_SUITE_P(Languages, SlotLabels,
                         ::testing::Values(LabelCase{"en", 130, 42}, LabelCase{"fr", 130, 34}, LabelCase{"ch", 150, 42},
                                           LabelCase{"ko", 150, 42}, LabelCase{"xx", 130, 42}));

// Vector equality checks the order as well as the nine writes. Slot 1's creature key carries no
// digit, so its second write, at index 1, goes to "glimmet" where slot 3 uses "glimmet3".
TEST(FileSaveDelete, WritesTheNineKeysInOrder)
{
    const std::vector<game::SaveWrite> expected = {
        {"save", 3},      {"glimmet3", "nothing"}, {"level3", 0},     {"sick3", 0},   {"poop3", 0},
        {"numPizza3", 0}, {"numApple3", 0},        {"happiness3", 0}, {"hunger3", 0},
    };
    EXPECT_EQ(game::FileSaves::deleteWrites(3), expected);
    EXPECT_EQ(game::FileSaves::deleteWrites(1).at(1).key, "glimmet");
}

TEST_F(SettingsFixture, DeleteClearsTheSlotAndOpensTheChooserWithoutBack)
{
    startHome("pyrondel", {{"glimmet3", "tobrisk"},
                           {"level3", 12},
                           {"EXP3", 40},
                           {"hunger3", 4},
                           {"happiness3", 5},
                           {"poop3", 2},
                           {"sick3", 3},
                           {"numPizza3", 6},
                           {"numApple3", 1}});
    game().valueStore.setNewSaveArray(26, 90);
    openSettings();
    tapInPanel("deleteIcon3");
    const auto open = harness->engine->alerts().open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.back().title, "KORVEX");
    EXPECT_EQ(open.back().message, "Are you sure you want to delete file 3?");
    EXPECT_EQ(open.back().buttons, (std::vector<std::string>{"Cancel", "Delete"}));
    answer("Delete");

    EXPECT_EQ(saved("save"), 3);
    for (const auto& write : game::FileSaves::deleteWrites(3)) {
        EXPECT_EQ(saved(write.key), write.value) << write.key;
    }
    // Read back from the file, because saved() asks the running game's store and would not show
    // whether the delete reached the disk.
    EXPECT_EQ(harness->readJson("finalSave.txt")["glimmet3"], "nothing");
    // Experience and health stay with the slot.
    EXPECT_EQ(saved("EXP3"), 40);
    EXPECT_EQ(game().valueStore.getNewSaveArray(26), 90);
    EXPECT_EQ(settings().chooserReturnSlot, 1);

    EXPECT_FALSE(shown("settingsPanel"));
    EXPECT_TRUE(shown("petChooser"));
    const auto back = find("chooserBackButton");
    ASSERT_TRUE(back);
    // The Back button exists but is fully transparent, and tapping it must neither close the
    // chooser nor return to slot 1.
    EXPECT_FLOAT_EQ(back->alpha, 0.0f);
    waitMs(400);
    tap("chooserBackButton");
    EXPECT_TRUE(shown("petChooser"));
    EXPECT_EQ(saved("save"), 3);
    EXPECT_TRUE(flags().isMenuOpen);
}

TEST_F(SettingsFixture, CancelWritesNothingAndTheListStillReacts)
{
    startHome("pyrondel", {{"glimmet2", "tobrisk"}});
    openSettings();
    const auto file = harness->documents() / "finalSave.txt";
    const std::string before = fileText(file);
    // The time is compared as well as the text, since rewriting the same contents would leave the
    // text equal.
    const auto writtenAt = std::filesystem::last_write_time(file);
    tapInPanel("deleteIcon2");
    answer("Cancel");
    EXPECT_EQ(fileText(file), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), writtenAt);
    EXPECT_EQ(saved("glimmet2"), "tobrisk");
    EXPECT_TRUE(shown("settingsPanel"));
    EXPECT_FALSE(settings().hasBeenDeleted);
    tapInPanel("fileSaveRow2");
    EXPECT_EQ(saved("save"), 2);
}

TEST_F(SettingsFixture, SwitchingSlotsShowsTheNewCreatureBehindTheLight)
{
    startHome("pyrondel", {{"glimmet2", "tobrisk"}, {"level2", 9}, {"poop2", 2}, {"poop", 1}});
    // Kept so that the old sprite can still be asked whether it was removed, after home has moved
    // on to the new one.
    const auto oldPet = home().petSprite;
    openSettings();
    // Slot 1's creature fell sick and hurt while the list was up (a hurt one cannot open it).
    flags().isHurt = true;
    flags().isSick = true;
    // Slot 1 starts with one dropping and slot 2 with two, so the count going from 1 to 2 shows
    // that the new slot's droppings were drawn.
    EXPECT_EQ(home().state.poopSprites.size(), 1u);
    tapInPanel("fileSaveRow2");
    EXPECT_EQ(saved("save"), 2);
    EXPECT_EQ(settings().chooserReturnSlot, 1);
    ASSERT_TRUE(shown("settingsFlash"));
    EXPECT_TRUE(shown("settingsPanel"));
    // The choice is already saved, but the old creature and the list stay until the swap, which
    // the 1050 ms wait below passes.
    EXPECT_EQ(home().petSprite, oldPet);

    waitMs(1050);
    EXPECT_FALSE(shown("settingsPanel"));
    ASSERT_NE(home().petSprite, oldPet);
    EXPECT_TRUE(oldPet->isRemoved());
    EXPECT_EQ(home().petSprite->sheet()->path(), "imageSheets/tobriskSprite.png");
    EXPECT_EQ(home().state.poopSprites.size(), 2u);
    const auto gain = home().growth.getLevelGain("tobrisk");
    const auto base = home().growth.getBaseStats("tobrisk");
    // Slot 2 is level 9, so its speed is the base plus nine gains; slot 1's level 7 would give two
    // gains less.
    EXPECT_DOUBLE_EQ(saved("speed").get<double>(), base.speed + 9 * gain.speed);
    // The hurt and sick creature stayed in slot 1.
    EXPECT_FALSE(flags().isHurt);
    EXPECT_FALSE(flags().isSick);
    EXPECT_TRUE(flags().isMenuOpen);

    waitMs(1000);
    EXPECT_FALSE(shown("settingsFlash"));
    EXPECT_FALSE(flags().isMenuOpen);
    EXPECT_FALSE(game().care.timer.isPaused());
}

TEST_F(SettingsFixture, BackClosesTheListAndLeavesTheDroppingsUndrawn)
{
    startHome("pyrondel", {{"poop", 2}});
    openSettings();
    const int before = beeps();
    tap("settingsBackButton");
    EXPECT_FALSE(shown("settingsPanel"));
    EXPECT_FALSE(shown("settingsBackButton"));
    EXPECT_FALSE(flags().isMenuOpen);
    EXPECT_TRUE(home().state.poopSprites.empty());
    EXPECT_EQ(saved("poop"), 2);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_FALSE(game().care.timer.isPaused());
}

TEST_F(SettingsFixture, ADragOnARowScrollsAndChoosesNothing)
{
    startHome("pyrondel", {{"glimmet2", "tobrisk"}});
    openSettings();
    auto& input = harness->engine->input();
    const auto row = find("fileSaveRow2")->contentBounds();
    const float x = (row.xMin + row.xMax) / 2;
    const float y = (row.yMin + row.yMax) / 2;
    // Presses the middle of the row, moves 40 units up and lets go, with a frame after each phase
    // so that the engine handles them one at a time. A release that counted as a tap would save
    // slot 2.
    input.touch(engine::TouchPhase::Began, x, y);
    harness->frames(1);
    input.touch(engine::TouchPhase::Moved, x, y - 40);
    harness->frames(1);
    input.touch(engine::TouchPhase::Ended, x, y - 40);
    harness->frames(1);
    EXPECT_EQ(saved("save"), 1);
    EXPECT_FALSE(shown("settingsFlash"));
}

} // namespace
} // namespace settings_test
