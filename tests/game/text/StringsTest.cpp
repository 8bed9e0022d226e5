/*
 * Checks how the language of a run is chosen and that the text tables are complete. A language
 * code reaches Strings as a JSON value or through a ValueStore, and numbered lookups are then
 * answered from the table it selected. A code that is not recognised gives English and a console
 * line. The last two tests read the tables directly, without a Strings.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Console.hpp"
#include "game/store/ValueStore.hpp"
#include "game/text/StringTables.hpp"
#include "game/text/Strings.hpp"

namespace game {
namespace {

// Every entry some screen reads.
constexpr int readEntries[] = {1,  2,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                               26, 30, 72, 74, 75, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92};

// The code is JSON rather than text because a save may hold false or null there. A chosen "en" and
// the fallback give the same table, so saysDefault records which of them prints the line.
struct LanguageCase {
    nlohmann::json code;
    std::string_view table;
    bool saysDefault;
};

TEST(PickLanguage, TakesOnlyTheNineCodesExactly)
{
    // Matching is exact: "EN" fails on case, " ge" on its leading space, and "de" because German
    // is saved as "ge". Values that are not strings fall back as well.
    const LanguageCase cases[] = {
        {false, "en", true},   {nullptr, "en", true}, {"de", "en", true}, {"EN", "en", true}, {"", "en", true},
        {" ge", "en", true},   {42, "en", true},      {true, "en", true}, {"en", "en", false}, {"fr", "fr", false},
        {"ge", "ge", false},   {"it", "it", false},   {"sp", "sp", false}, {"po", "po", false}, {"ch", "ch", false},
        {"ja", "ja", false},   {"ko", "ko", false},
    };
    for (const auto& [code, table, saysDefault] : cases) {
        // A fresh console and Strings for each case keep an earlier pick or message out of the
        // next comparison.
        engine::Console console;
        Strings strings;
        strings.pickLanguage(code, console);
        EXPECT_EQ(strings.table().code(), table) << code;
        EXPECT_EQ(console.lines(), saysDefault ? std::vector<std::string>{"lag en default"} : std::vector<std::string>{})
            << code;
    }
}

TEST(PickLanguage, GermanAndEnglishTexts)
{
    engine::Console console;
    Strings strings;
    // English is already in use before a language has been picked.
    EXPECT_EQ(strings(21), "File Save 1");
    strings.pickLanguage(nlohmann::json("ge"), console);
    EXPECT_EQ(strings(1), "Apfel");
    EXPECT_EQ(strings(16), "Power");
    EXPECT_EQ(strings(91), "Wiederholungsspiel");
}

// Provides a folder and console, so the code can come from a real value store file.
class PickLanguageFromSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_documents = std::filesystem::temp_directory_path() /
                      ("korvex-text-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       "-" + std::to_string(::getpid()));
        // Removes leftovers first; an old save file would make the new-store test read a saved
        // code.
        std::filesystem::remove_all(m_documents);
        std::filesystem::create_directories(m_documents);
    }
    void TearDown() override { std::filesystem::remove_all(m_documents); }

    std::filesystem::path m_documents;
    engine::Console m_console;
};

TEST_F(PickLanguageFromSave, ANewValueStoreRunsInEnglish)
{
    ValueStore values(m_documents, m_console);
    values.openNewSaveFile();
    values.saveNewArray();
    Strings strings;
    strings.pickLanguage(values, m_console);

    EXPECT_EQ(strings.table().code(), "en");
    EXPECT_EQ(strings(21), "File Save 1");
    // The creation line comes from opening the store and the other from the pick, which finds the
    // default false and falls back.
    EXPECT_EQ(m_console.lines(), (std::vector<std::string>{"Created iroNvaunt Save File", "lag en default"}));
}

TEST_F(PickLanguageFromSave, ASavedCodeChoosesOnceForTheRun)
{
    nlohmann::json saved(std::vector<bool>(30, false));
    // Index 12 is entry 13, the one the language is read from.
    saved[12] = "ge";
    // The stream is a temporary, so the file is complete and closed before the store opens it.
    std::ofstream(m_documents / "newSaveArray.1.1.txt") << saved.dump();

    ValueStore values(m_documents, m_console);
    values.openNewSaveFile();
    Strings strings;
    strings.pickLanguage(values, m_console);
    EXPECT_EQ(strings(1), "Apfel");
    EXPECT_FALSE(m_console.contains("lag en default"));

    values.setNewSaveArray(Strings::languageEntry, "fr");
    // The new code is in the store, but the texts stay German because the table was fixed by the
    // earlier pick.
    EXPECT_EQ(strings(1), "Apfel");
}

TEST(StringTables, EveryTableHasEveryEntryTheGameReads)
{
    // Repeated codes collapse in the set, so a size of nine at the end proves nine different ones.
    std::set<std::string_view> codes;
    for (const StringTable* table : stringTables()) {
        codes.insert(table->code());
        for (int entry : readEntries) {
            EXPECT_FALSE((*table)(entry).empty()) << table->code() << " " << entry;
        }
        // Valid entries run from 1 to count. The numbers just outside give empty text, which is
        // also how a gap inside a table would show in the loop above.
        EXPECT_TRUE((*table)(0).empty());
        EXPECT_TRUE((*table)(StringTable::count + 1).empty());
    }
    EXPECT_EQ(codes.size(), 9U);
}

TEST(StringTables, FamilyAndTipsInEnglish)
{
    const auto& english = englishStrings();
    EXPECT_EQ(english(72), "Family");
    EXPECT_EQ(english(74), "Shake During 'Count'");
    EXPECT_EQ(english(75), "Tap your Glimmet right before the enemy attack hits to dodge. One try per attack.");
    EXPECT_EQ(english(90), "Tap A GLIMMET To Choose!");
    // The accented letters also check that the table and this test encode text in the same way.
    EXPECT_EQ(portugueseStrings()(1), "Maçã");
}

} // namespace
} // namespace game
