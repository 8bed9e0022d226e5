/*
 * Checks the list of content files that the game names: that paths are unique, that each creature
 * key leads to a sheet, how many files the main groups hold, and the exact sizes of chosen images.
 * The tests share one list, built on first use, and look files up by path, often one made by a
 * path helper such as creatureSheetPath or buttonPath. The last test reads the help text in its
 * two wordings.
 */
#include "game/content/ContentList.hpp"

#include "game/content/HelpText.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRegistry.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>

using game::content::ContentFile;
using game::content::ContentGroup;
using game::content::ContentList;

namespace {

const ContentList& contentList()
{
    // Built on the first call and then reused. It is const, so one test cannot change what the
    // next one sees.
    static const ContentList list;
    return list;
}

} // namespace

TEST(ContentList, NamesEachPathOnce)
{
    std::set<std::string> seen;
    for (const ContentFile& f : contentList().files()) {
        // insert reports false in second when the path is already in the set, which catches a
        // repeat at its second mention.
        EXPECT_TRUE(seen.insert(f.path).second) << f.path << " is listed twice";
        EXPECT_FALSE(f.path.empty());
        // Sounds have no picture size, so the size rule is limited to images.
        if (f.isImage()) {
            EXPECT_GT(f.width, 0) << f.path;
            EXPECT_GT(f.height, 0) << f.path;
        }
    }
}

TEST(ContentList, EveryCreatureKeyHasItsOwnSheet)
{
    const game::SheetRegistry sheets;
    const auto catalogue = game::buildCreatureCatalogue(sheets);
    for (const std::string& key : catalogue.allCreatures) {
        // A creature that borrows another's layout still needs a file of its own: the sheets of
        // cindrAlow and pyrondel have the same size but different paths.
        const ContentFile* f = contentList().find(game::content::creatureSheetPath(key));
        ASSERT_NE(f, nullptr) << key;
        EXPECT_EQ(f->group, ContentGroup::creatureSheet);
        EXPECT_EQ(f->subject, key);
        EXPECT_GT(f->frameCount, 0) << key;
    }
}

TEST(ContentList, GroupsHoldTheNamedTables)
{
    std::map<ContentGroup, int> counts;
    for (const ContentFile& f : contentList().files()) {
        // A new map entry starts at 0, so a group without files is compared as 0 below and fails
        // there.
        ++counts[f.group];
    }
    EXPECT_EQ(counts[ContentGroup::creatureSheet], 69);
    EXPECT_EQ(counts[ContentGroup::pickSheet], 16);
    EXPECT_EQ(counts[ContentGroup::silhouette], 16);
    EXPECT_EQ(counts[ContentGroup::eggImage], 6);
    EXPECT_EQ(counts[ContentGroup::button], 30);
    EXPECT_EQ(counts[ContentGroup::background], 10);
    EXPECT_EQ(counts[ContentGroup::backgroundThumb], 10);
    EXPECT_EQ(counts[ContentGroup::sound], 3);
}

// Sizes the game relies on, one or two from every group.
struct Expected {
    const char* path;
    // A frames value of 0 stands for a plain picture that is not cut into frames.
    int width, height, frames;
    // A frameWidth of 0 leaves the frame size unchecked, as in the skyvarren row, where the 14
    // frames are just counted.
    double frameWidth, frameHeight;
};

// The test library finds this function by the namespace of Expected and prints the path in its
// messages; without it, it would print the raw bytes of the struct.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << e.path;
}

class NamedSizes : public ::testing::TestWithParam<Expected> {};

TEST_P(NamedSizes, Match)
{
    const Expected& e = GetParam();
    const ContentFile* f = contentList().find(e.path);
    // Stops before the checks below, which all read through the pointer.
    ASSERT_NE(f, nullptr) << e.path;
    EXPECT_EQ(f->width, e.width);
    EXPECT_EQ(f->height, e.height);
    EXPECT_EQ(f->frameCount, e.frames);
    if (e.frameWidth > 0) {
        EXPECT_DOUBLE_EQ(f->frameWidth, e.frameWidth);
        EXPECT_DOUBLE_EQ(f->frameHeight, e.frameHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ContentList, NamedSizes,
    ::testing::Values(
        Expected{"imageSheets/pyrondelSprite.png", 180, 2678, 13, 180, 206},
        Expected{"imageSheets/cindrAlowSprite.png", 180, 2678, 13, 180, 206},
        Expected{"imageSheets/solbrEnthSprite.png", 276, 1558, 6, 276, 259.6666666666667},
        Expected{"imageSheets/quenlipEggSprite.png", 330, 1932, 7, 330, 276},
        Expected{"imageSheets/falquinEggSprite.png", 330, 1960, 7, 330, 280},
        Expected{"imageSheets/skyvarrenSprite.png", 1206, 496, 14, 0, 0},
        Expected{"imageSheets/duskoRvenSprite.png", 1974, 576, 14, 0, 0},
        Expected{"imageSheets/poopSprite.png", 168, 416, 2, 168, 208},
        Expected{"food/appleSprite.png", 600, 168, 4, 150, 168},
        Expected{"food/pizzaSprite.png", 120, 456, 4, 120, 114}, Expected{"food/apple.png", 100, 112, 0, 0, 0},
        Expected{"glimmetSelect/wulfraneImageSheet.png", 390, 836, 2, 390, 418},
        Expected{"glimmetSelect/skitrelSprite.png", 172, 408, 2, 172, 204},
        Expected{"white/tenebRaxisWhite.png", 379, 337, 0, 0, 0},
        Expected{"eggs/ostraVineEggImage.png", 192, 216, 0, 0, 0},
        Expected{"colorButtons/redCleanButton.png", 120, 146, 0, 0, 0},
        Expected{"colorButtons/yellowCleaningButton.png", 120, 146, 0, 0, 0},
        Expected{"buttons/battleButton.png", 120, 146, 0, 0, 0},
        Expected{"colorBackgrounds/blackandblue.png", 936, 1373, 0, 0, 0},
        Expected{"colorBackrounds/blueandpurple.png", 170, 249, 0, 0, 0},
        Expected{"MISCimages/ready.png", 757, 423, 0, 0, 0}, Expected{"MISCimages/youLose.png", 802, 102, 0, 0, 0},
        Expected{"MISCimages/cleanBeam.png", 67, 1500, 0, 0, 0}, Expected{"pembrelSprite.png", 612, 64, 12, 51, 64},
        Expected{"map/nurse.png", 528, 67, 8, 66, 67}, Expected{"map/!.png", 34, 36, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Expected>& info) {
        // "MISCimages/ready.png" -> "MISCimages_ready_png"
        std::string name = info.param.path;
        // The test library refuses names with slashes or dots, and names within the suite must
        // differ. Each such character becomes an underscore, so "map/!.png" turns into
        // "map___png".
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(ContentList, RedSetSpellsItsCleanButtonApart)
{
    EXPECT_EQ(contentList().find("colorButtons/redCleaningButton.png"), nullptr);
    // The first argument picks the colour set and the second the button. Button 3 is "Cleaning" in
    // set 1 but "Clean" in set 4, so the path cannot be put together from colour and button name
    // alone.
    EXPECT_EQ(game::content::buttonPath(4, 3), "colorButtons/redCleanButton.png");
    EXPECT_EQ(game::content::buttonPath(1, 3), "colorButtons/darkBlueCleaningButton.png");
    EXPECT_EQ(game::content::buttonPath(6, 1), "buttons/statsButton.png");
}

TEST(ContentList, SoundsAreShippedAsWavUnderTheSameStem)
{
    // Only the ending changes. The list keeps the mp3 path, and whoever opens the file has to
    // convert the path first.
    EXPECT_EQ(game::content::generatedSoundPath("sounds/howtokorvex.mp3"), "sounds/howtokorvex.wav");
    ASSERT_NE(contentList().find("sounds/beep.mp3"), nullptr);
    EXPECT_FALSE(contentList().find("sounds/beep.mp3")->isImage());
}

TEST(HelpText, BothWordingsNameTheGameAndUseTheirOwnWords)
{
    const std::string android(game::content::helpText(true));
    const std::string other(game::content::helpText(false));
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(android.rfind("HOW TO PLAY KORVEX", 0), 0u);
    EXPECT_EQ(other.rfind("HOW TO PLAY KORVEX", 0), 0u);
    EXPECT_NE(android.find("Zentivolution Chart"), std::string::npos);
    // The capital E matters: "Zentivolution Chart" does not contain this text, so the wrong
    // wording cannot pass.
    EXPECT_NE(other.find("Evolution Chart"), std::string::npos);
    // The trailing space keeps "Glimmetster" from matching, as it begins with the same seven
    // letters.
    EXPECT_EQ(other.find("Glimmet "), std::string::npos) << "other platforms say Glimmetster";
    EXPECT_EQ(other.find("zentivol"), std::string::npos);
}
