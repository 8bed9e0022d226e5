/*
 * Checks the sheet registry's data and its lookups. A module describes one sheet: its size and a
 * list of frames, each with a name and a number counted from 1. The tests go over the modules for
 * rules they all share, compare counts and sizes with a table, and try the ways to reach a module:
 * by registry key in sheetInfos, by creature name in moduleOf, and by a direct accessor for three
 * that the registry leaves out.
 */
#include "game/sheets/SheetRegistry.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::sheetFrame;
using game::sheetInfo;
using game::SheetRegistry;

// Strict comparisons let frames share an edge: with a at x 0 and 10 wide and b at x 10, 10 < 0 +
// 10 is false, so the two do not overlap. Both axes must overlap for a hit.
bool overlap(const sheetFrame& a, const sheetFrame& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class SheetModules : public ::testing::Test {
protected:
    SheetRegistry m_sheets;
};

TEST_F(SheetModules, EveryModuleKeepsItsGeometryInvariants)
{
    ASSERT_EQ(m_sheets.modules().size(), 41U);
    int totalFrames = 0;
    for (const sheetInfo& module : m_sheets.modules()) {
        SCOPED_TRACE(module.moduleName());
        const auto& sheet = module.getSheet();
        // An ASSERT, since the loop below asks the module for the name of every frame in the list,
        // and the two counts have to agree for that.
        ASSERT_EQ(static_cast<int>(sheet.frames.size()), module.numFrames());
        totalFrames += module.numFrames();
        // Collects the full picture size behind each trimmed frame. A module without trimmed
        // frames leaves the set empty, which is why the check after the loop is "at most one" and
        // not "exactly one".
        std::set<std::pair<int, int>> sourceSizes;
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
            const sheetFrame& frame = sheet.frames[i];
            // The list counts from 0 and frame names from 1.
            SCOPED_TRACE(std::string(module.frameName(static_cast<int>(i) + 1)));
            EXPECT_GT(frame.width, 0);
            EXPECT_GT(frame.height, 0);
            EXPECT_GE(frame.x, 0);
            EXPECT_GE(frame.y, 0);
            EXPECT_LE(frame.x + frame.width, sheet.sheetContentWidth);
            EXPECT_LE(frame.y + frame.height, sheet.sheetContentHeight);
            // A trimmed frame is a cut-out of a larger picture, so its offset plus its size has to
            // stay inside it: 208 wide at sourceX 14 needs a picture at least 222 wide.
            if (frame.trimmed) {
                EXPECT_GE(frame.sourceX, 0);
                EXPECT_GE(frame.sourceY, 0);
                EXPECT_LE(frame.sourceX + frame.width, frame.sourceWidth);
                EXPECT_LE(frame.sourceY + frame.height, frame.sourceHeight);
                sourceSizes.insert({frame.sourceWidth, frame.sourceHeight});
            }
            // Comparing only with earlier frames meets each pair once; 14 frames make 91
            // comparisons.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlap(frame, sheet.frames[j])) << "overlaps frame " << j + 1;
            }
        }
        EXPECT_LE(sourceSizes.size(), 1U) << "trimmed frames must share one picture size";
    }
    // The forty creatures in the next test's table add up to 456 frames, leaving 10 for the one
    // module it does not list. Adding or dropping a frame means updating this sum as well as the
    // table row.
    EXPECT_EQ(totalFrames, 466);
}

// Frame counts, sheet sizes and how many frames are trimmed, module by module.
TEST_F(SheetModules, ModulesHaveTheirFrameCountsSheetSizesAndTrims)
{
    struct Expected {
        const char* creature;
        int frames;
        int width;
        int height;
        int trimmed;
    };
    const Expected table[] = {
        {"borrakin", 8, 494, 466, 8},     {"brontell", 14, 1974, 576, 0},
        {"brunnock", 12, 731, 552, 12},   {"caraPexis", 11, 1823, 725, 11},
        {"cobalTrix", 9, 1398, 474, 9},   {"elowisse", 4, 673, 755, 3},
        {"esvandrel", 6, 395, 546, 6},    {"fanghOlt", 14, 1876, 816, 0},
        {"ferroBrand", 11, 1477, 998, 11}, {"flarrowen", 11, 1560, 1019, 11},
        {"gillomar", 14, 496, 1490, 0},   {"grivalde", 11, 1995, 680, 11},
        {"havRestel", 13, 1625, 774, 0},  {"holvarin", 14, 2042, 683, 0},
        {"iroNvaunt", 14, 1440, 908, 14}, {"kythrevan", 15, 1596, 449, 15},
        {"liravonne", 14, 1146, 930, 1},  {"lorrodel", 12, 1524, 1628, 0},
        {"lumavere", 14, 1352, 486, 13},  {"mirelisk", 8, 420, 420, 8},
        {"morthAvel", 12, 1160, 1498, 0}, {"nocthrell", 14, 1188, 962, 13},
        {"nyrelle", 11, 1349, 485, 11},   {"osserOth", 11, 1851, 1019, 11},
        {"pelerath", 6, 369, 352, 4},     {"plumaret", 11, 389, 1123, 11},
        {"quivlet", 13, 1442, 460, 0},    {"quorinne", 8, 387, 547, 8},
        {"rubrosk", 12, 1416, 460, 0},    {"skitrel", 9, 478, 454, 9},
        {"skyvarren", 14, 1206, 496, 0},  {"snarlisk", 12, 1324, 786, 0},
        {"sorvelith", 15, 1450, 798, 0},  {"srrvokin", 14, 1710, 997, 0},
        {"tholgaran", 7, 1448, 212, 5},   {"tuskavel", 7, 1793, 250, 7},
        {"undrevis", 14, 1372, 968, 14},  {"vastrokaNe", 14, 1008, 1462, 0},
        {"venspire", 9, 508, 466, 9},     {"voltreska", 14, 1566, 981, 0},
    };
    for (const auto& expected : table) {
        SCOPED_TRACE(expected.creature);
        const sheetInfo* module = m_sheets.moduleOf(expected.creature);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->moduleName(), std::string(expected.creature) + "Sprite");
        EXPECT_EQ(module->numFrames(), expected.frames);
        EXPECT_EQ(module->getSheet().sheetContentWidth, expected.width);
        EXPECT_EQ(module->getSheet().sheetContentHeight, expected.height);
        // Counted frame by frame because a sheet may mix both kinds: liravonne has 1 trimmed frame
        // out of 14, elowisse 3 out of 4.
        int trimmed = 0;
        for (const auto& frame : module->getSheet().frames) {
            trimmed += frame.trimmed ? 1 : 0;
        }
        EXPECT_EQ(trimmed, expected.trimmed);
    }
}

TEST_F(SheetModules, FrameIndexIsExactAndCaseSensitive)
{
    const sheetInfo* nocthrell = m_sheets.sheetInfos("nocthrellSheetInfo");
    ASSERT_NE(nocthrell, nullptr);
    // Case and spaces count: "misc" is frame 5 but "MISC" is none, and "Picture 9" loses its match
    // without the space. A miss gives an empty optional, not 0.
    EXPECT_EQ(nocthrell->getFrameIndex("MISC"), std::nullopt);
    EXPECT_EQ(nocthrell->getFrameIndex("misc"), 5);

    const sheetInfo* venspire = m_sheets.sheetInfos("venspireSheetInfo");
    ASSERT_NE(venspire, nullptr);
    EXPECT_EQ(venspire->getFrameIndex("Picture 9"), 4);
    EXPECT_EQ(venspire->getFrameIndex("Picture9"), std::nullopt);
    for (const sheetInfo& module : m_sheets.modules()) {
        EXPECT_EQ(module.getFrameIndex("flying"), std::nullopt) << module.moduleName();
        EXPECT_EQ(module.getFrameIndex(""), std::nullopt) << module.moduleName();
    }
}

TEST_F(SheetModules, FrameNumbersFollowTheModulesOwnOrder)
{
    const sheetInfo* gillomar = m_sheets.sheetInfos("gillomarSheetInfo");
    ASSERT_NE(gillomar, nullptr);
    // Numbers follow the stored order, not the names: walking2 comes before walking1 here, so
    // sorting frames by name would break the numbering.
    EXPECT_EQ(gillomar->getFrameIndex("walking2"), 12);
    EXPECT_EQ(gillomar->getFrameIndex("walking1"), 13);
    EXPECT_EQ(gillomar->frameName(12), "walking2");

    // Frames that nothing plays still count in the numbering.
    const sheetInfo* nyrelle = m_sheets.sheetInfos("nyrelleSheetInfo");
    ASSERT_NE(nyrelle, nullptr);
    EXPECT_EQ(nyrelle->getFrameIndex("standing3"), 6);
    EXPECT_EQ(nyrelle->getFrameIndex("walking1"), 7);
    const sheetInfo* sprite = m_sheets.sheetInfos("spriteSheetInfo");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFrameIndex("quenlip1"), 1);
    EXPECT_EQ(sprite->getFrameIndex("falquin2"), 10);
    EXPECT_EQ(sprite->getSheet().sheetContentWidth, 448);
    EXPECT_EQ(sprite->getSheet().sheetContentHeight, 863);
}

TEST_F(SheetModules, NumbersRunWithoutGapAndEveryFrameHasOneName)
{
    for (const sheetInfo& module : m_sheets.modules()) {
        // Turns every number into a name and back, which fails if two numbers share a name or a
        // lookup lands on another frame. Numbers just outside the range give an empty name: for 8
        // frames, those are 0 and 9.
        std::set<std::string> names;
        for (int number = 1; number <= module.numFrames(); ++number) {
            const std::string name(module.frameName(number));
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(module.getFrameIndex(name), number) << module.moduleName() << " " << name;
            names.insert(name);
        }
        EXPECT_EQ(static_cast<int>(names.size()), module.numFrames());
        EXPECT_EQ(module.frameName(0), "");
        EXPECT_EQ(module.frameName(module.numFrames() + 1), "");
    }
}

TEST_F(SheetModules, FirstFramesOfLumavereAndSkyvarrenSitWhereTheirArtHasThem)
{
    EXPECT_EQ(m_sheets.skyvarrenSheetInfo().getSheet().frames.at(0),
              game::untrimmedFrame(2, 220, 184, 216));
    EXPECT_EQ(m_sheets.lumavereSheetInfo().getSheet().frames.at(0),
              game::trimmedFrame(2, 172, 208, 212, 14, 60, 236, 272));
}

TEST_F(SheetModules, RegistryHoldsItsMembersAndNotTheModulesHeldApart)
{
    const char* members[] = {
        "borrakin", "brontell", "brunnock", "caraPexis", "cobalTrix", "elowisse", "esvandrel",
        "fanghOlt", "ferroBrand", "gillomar", "grivalde", "havRestel", "holvarin", "iroNvaunt",
        "kythrevan", "liravonne", "lorrodel", "mirelisk", "morthAvel", "nocthrell", "nyrelle",
        "osserOth", "pelerath", "plumaret", "quivlet", "quorinne", "rubrosk", "skitrel",
        "snarlisk", "sorvelith", "srrvokin", "tholgaran", "tuskavel", "undrevis", "vastrokaNe",
        "venspire", "voltreska"};
    // The 37 creatures and the shared sprite sheet make 38 keys; the other three of the 41 modules
    // are lumavere, skyvarren and flarrowen.
    std::set<std::string> expected{"spriteSheetInfo"};
    for (const char* member : members) {
        const std::string key = std::string(member) + "SheetInfo";
        expected.insert(key);
        const sheetInfo* module = m_sheets.sheetInfos(key);
        ASSERT_NE(module, nullptr) << key;
        EXPECT_EQ(module->creatureKey(), member);
    }
    const auto keys = m_sheets.registryKeys();
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);

    // These must give null: the modules held apart, names without a module, a bare creature name,
    // and a key with the wrong capital.
    for (const char* absent : {"pyrondelSheetInfo", "lumavereSheetInfo", "skyvarrenSheetInfo",
                               "flarrowenSheetInfo", "duskoRvenSheetInfo", "nothingSheetInfo",
                               "brontell", "BrontellSheetInfo"}) {
        EXPECT_EQ(m_sheets.sheetInfos(absent), nullptr) << absent;
    }
    EXPECT_EQ(m_sheets.lumavereSheetInfo().creatureKey(), "lumavere");
    EXPECT_EQ(m_sheets.skyvarrenSheetInfo().creatureKey(), "skyvarren");
    EXPECT_EQ(m_sheets.flarrowenSheetInfo().creatureKey(), "flarrowen");
    // Comparing addresses shows that both ways lead to the same object and not to a copy.
    EXPECT_EQ(m_sheets.moduleOf("lumavere"), &m_sheets.lumavereSheetInfo());
    EXPECT_EQ(m_sheets.moduleOf("duskoRven"), nullptr);
    EXPECT_EQ(m_sheets.moduleOf("pyrondel"), nullptr);
    EXPECT_EQ(m_sheets.moduleOf(""), nullptr);
}

TEST(SheetInfoModule, RejectsTwoFramesOfOneName)
{
    // The frames lie apart and fit the 10 by 10 sheet, so only the repeated name can be the cause.
    // Accepted, it would leave getFrameIndex with two answers for one name.
    EXPECT_THROW(sheetInfo("x", "xSprite", 10, 10,
                           {{"standing1", game::untrimmedFrame(0, 0, 2, 2)},
                            {"standing1", game::untrimmedFrame(4, 4, 2, 2)}}),
                 std::invalid_argument);
}

} // namespace
