/*
 * Checks what the documents folder holds after the three save stores start up in it, and that a
 * later start-up reads the same contents back. The tests build a Stores on the fixture's folder
 * and console; its constructor loads and then rewrites the stores, after which files, getters and
 * console lines are compared. Only the files in the folder carry state from one Stores to the
 * next.
 */
#include <set>

#include "tests/game/store/StoreHarness.hpp"

namespace game::test {
namespace {

using FirstLaunch = DocumentsFolder;

// Returns bare names in a sorted set, because directory iteration has no specified order and the
// comparison must not depend on it.
std::set<std::string> filesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Start-up's order: flag store, value store, pet save record.
struct Stores {
    // The load comes before the rewrite in each pair, so a file already there is read before it is
    // written again.
    Stores(const std::filesystem::path& documents, engine::Console& console)
        : flags(documents, console), values(documents, console), record(documents, console)
    {
        flags.openNewNewSaveFile();
        flags.saveNewNewArray();
        values.openNewSaveFile();
        values.saveNewArray();
        record.openSaveFile();
        record.saveSaveArray();
    }
    FlagStore flags;
    ValueStore values;
    PetSaveRecord record;
};

TEST_F(FirstLaunch, CreatesTheThreeFilesInOrderFromTheDefaults)
{
    const Stores stores(m_documents, m_console);

    // The first two stores print the same text, so it is the record's different line in third
    // place that shows the order.
    EXPECT_EQ(m_console.lines(),
              (std::vector<std::string>{"Created iroNvaunt Save File", "Created iroNvaunt Save File", "Created File"}));
    // Nothing but the saves themselves: no temporary file is left behind.
    EXPECT_EQ(filesIn(m_documents),
              (std::set<std::string>{"newNewSaveArra.txt", "newSaveArray.1.1.txt", "finalSave.txt"}));

    // The vector converts to a JSON array of sixty false values, not to an object or a number.
    EXPECT_EQ(readJson("newNewSaveArra.txt"), nlohmann::json(std::vector<bool>(60, false)));
    EXPECT_EQ(readJson("newSaveArray.1.1.txt"), nlohmann::json(std::vector<bool>(30, false)));
    EXPECT_EQ(readJson("finalSave.txt"), defaultSaveRecord());
    // Compares the lists in memory with the files, so a store that wrote one thing and kept
    // another would fail.
    EXPECT_EQ(stores.flags.newNewSaveArray(), readJson("newNewSaveArra.txt"));
    EXPECT_EQ(stores.values.newSaveArray(), readJson("newSaveArray.1.1.txt"));
    EXPECT_EQ(stores.record.saveRecord(), readJson("finalSave.txt"));
}

TEST_F(FirstLaunch, EveryGetGivesItsDefault)
{
    const Stores stores(m_documents, m_console);

    // Entries are numbered from 1, so the sixty defaults are entries 1 to 60.
    for (int entry = 1; entry <= 60; ++entry) {
        EXPECT_EQ(stores.flags.getNewNewSaveArray(entry), false) << entry;
    }
    for (int entry = 1; entry <= 30; ++entry) {
        EXPECT_EQ(stores.values.getNewSaveArray(entry), false) << entry;
    }
    // Past the defaults, and before the first, is absent rather than false.
    for (int entry : {0, 61}) {
        EXPECT_TRUE(stores.flags.getNewNewSaveArray(entry).is_null()) << entry;
    }
    for (int entry : {0, 31, 32}) {
        EXPECT_TRUE(stores.values.getNewSaveArray(entry).is_null()) << entry;
    }
    EXPECT_TRUE(stores.record.getSaveArray("color").is_null());
}

TEST_F(FirstLaunch, DefaultRecordHoldsTheFortyNineKeys)
{
    // As every inner pair starts with a string, the JSON library builds an object here rather than
    // an array of arrays.
    const nlohmann::json expected = {
        {"save", 1},          {"time2", 0},          {"time3", 0},          {"glimmet", "nothing"},
        {"glimmet2", "nothing"}, {"glimmet3", "nothing"}, {"glimmet4", "nothing"}, {"level", 0},
        {"level2", 0},        {"level3", 0},         {"level4", 0},         {"EXP", 1},
        {"EXP2", 1},          {"EXP3", 1},           {"EXP4", 1},           {"HP", 0},
        {"power", 0},         {"defence", 0},        {"speed", 0},          {"hunger", 0},
        {"hunger2", 0},       {"hunger3", 0},        {"hunger4", 0},        {"happiness", 0},
        {"happiness2", 0},    {"happiness3", 0},     {"happiness4", 0},     {"poop", 0},
        {"poop2", 0},         {"poop3", 0},          {"poop4", 0},          {"numPizza", 0},
        {"numPizza2", 0},     {"numPizza3", 0},      {"numPizza4", 0},      {"numApple", 0},
        {"numApple2", 0},     {"numApple3", 0},      {"numApple4", 0},      {"sick", 0},
        {"sick2", 0},         {"sick3", 0},          {"sick4", 0},          {"settingsClicked", 0},
        {"bgColor", "nothing"}, {"buttonColor", "nothing"}, {"sound", true}, {"alert1", false},
        {"alert2", false},
    };
    // Guards the table above: a key typed twice would collapse into one and leave fewer than 49.
    ASSERT_EQ(expected.size(), 49U);
    const Stores stores(m_documents, m_console);
    EXPECT_EQ(stores.record.saveRecord(), expected);
    EXPECT_EQ(stores.record.getSaveArray("sound"), true);
    EXPECT_EQ(stores.record.getSaveArray("alert1"), false);
}

TEST_F(FirstLaunch, SecondLaunchReadsTheFilesSilently)
{
    {
        // The inner block destroys the first launch's stores before the second set opens the
        // files.
        Stores first(m_documents, m_console);
        first.record.setSaveArray("save", 3);
        first.record.setSaveArray("level3", 17);
    }
    // Drops the three creation lines, so the check below sees the second launch alone.
    m_console.clear();

    const Stores second(m_documents, m_console);
    EXPECT_TRUE(m_console.lines().empty());
    // The saved slot number selects the key: 3 gives "level3", which holds 17.
    const auto slot = second.record.getSaveArray("save").get<int>();
    EXPECT_EQ(second.record.getSaveArray("level" + std::to_string(slot)), 17);
}

} // namespace
} // namespace game::test
