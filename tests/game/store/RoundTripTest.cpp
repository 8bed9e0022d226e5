/*
 * Checks that JSON values set in a store come back unchanged from another store opened on the same
 * folder. The RoundTrip tests run once for each store through AnyStore, taking the key and file
 * name from StoreFacts. The tests after them use ValueStore and PetSaveRecord directly, for list
 * length, nested tables, refused entries and a missing key. Where a restart matters, a second
 * store object plays the next launch and the file is the only link between the two.
 */
#include "tests/game/store/StoreHarness.hpp"

namespace game::test {
namespace {

using RoundTrip = EachStore;

TEST_P(RoundTrip, AbsentAndFalseEachSurviveARestart)
{
    const auto& facts = GetParam();
    AnyStore store = open();
    EXPECT_EQ(store.get(facts.key), facts.defaultValue);

    // False is a stored value and null means absent, so the test walks through both and then true
    // to show that they stay apart.
    store.set(facts.key, false);
    // A fresh open() loads the file and rewrites it, so the value has to survive both steps.
    EXPECT_EQ(open().get(facts.key), false);

    store.set(facts.key, nullptr);
    EXPECT_TRUE(store.get(facts.key).is_null());
    // Absent must stay absent after the restart; the default must not come back in its place.
    EXPECT_TRUE(open().get(facts.key).is_null());

    store.set(facts.key, true);
    EXPECT_EQ(open().get(facts.key), true);
}

TEST_P(RoundTrip, EverySetIsOnDiskBeforeItReturns)
{
    const auto& facts = GetParam();
    AnyStore store = open();
    // Covers a string, a number and two tables; the empty table must stay an object and not turn
    // into null or an array.
    const nlohmann::json values[] = {"DONE", 170, nlohmann::json::object(), nlohmann::json{{"location", "route1"}}};
    for (const auto& value : values) {
        store.set(facts.key, value);
        // Read through another store while the first is still alive, so a write put off until
        // destruction would be caught.
        EXPECT_EQ(open().get(facts.key), value) << value;
    }
}

TEST_P(RoundTrip, TablesTheGameDoesNotKnowAreKept)
{
    const auto& facts = GetParam();
    const bool isRecord = facts.kind == StoreKind::record;
    const nlohmann::json unknownKey = isRecord ? nlohmann::json("mystery") : nlohmann::json(75);
    const nlohmann::json unknownValue = {{"nested", {1, nullptr, "two"}}};
    nlohmann::json file = isRecord ? nlohmann::json{{"save", 2}, {"mystery", unknownValue}}
                                   : nlohmann::json::array({true, nullptr, "x"});
    if (!isRecord) {
        // Writing past the end of a JSON array pads it with nulls: the three values grow to 75,
        // with indexes 3 to 73 null. Entries 4 and 13, the keys used for the list stores, fall in
        // that gap and so read as absent.
        file[74] = unknownValue;
    }
    writeFile(facts.file, file.dump());

    AnyStore store = open();
    // The defaults are not merged in: what the file lacks reads as absent.
    EXPECT_TRUE(store.get(facts.key).is_null());
    EXPECT_EQ(store.get(unknownKey), unknownValue);

    store.set(facts.key, "changed");
    auto expected = file;
    if (isRecord) {
        expected[facts.key.get<std::string>()] = "changed";
    } else {
        // Entry numbers start at 1 and JSON indexes at 0, so entry 4 is index 3.
        expected[facts.key.get<std::size_t>() - 1] = "changed";
    }
    // Compares the whole file, so changing one entry must leave the unknown ones as they were.
    EXPECT_EQ(readJson(facts.file), expected);
}

INSTANTIATE_TEST_SUITE_P(Stores, RoundTrip, ::testing::ValuesIn(allStores()), storeName);

using ValueStoreEntries = DocumentsFolder;

TEST_F(ValueStoreEntries, LaterEntriesKeepTheirPlaceAndAbsentIsNullOnDisk)
{
    {
        ValueStore values(m_documents, m_console);
        values.openNewSaveFile();
        // Entry 32 is set first, past the thirty defaults, which leaves 31 as a gap. Entry 31 is
        // then filled and cleared again while 32 still follows it.
        values.setNewSaveArray(32, false);
        values.setNewSaveArray(31, true);
        values.setNewSaveArray(31, nullptr);
    }
    const auto onDisk = readJson("newSaveArray.1.1.txt");
    // Must stop the test on failure, because indexing a const JSON array beyond its end is
    // undefined.
    ASSERT_EQ(onDisk.size(), 32U);
    EXPECT_TRUE(onDisk[30].is_null());
    EXPECT_EQ(onDisk[31], false);

    ValueStore values(m_documents, m_console);
    values.openNewSaveFile();
    EXPECT_EQ(values.newSaveArray().size(), 32U);
    EXPECT_TRUE(values.getNewSaveArray(31).is_null());
    EXPECT_EQ(values.getNewSaveArray(32), false);

    // Absent at the end leaves the file: no trailing nulls pile up.
    values.setNewSaveArray(32, nullptr);
    // Entry 31 was already null, so clearing 32 removes both and the length drops from 32 to 30.
    EXPECT_EQ(readJson("newSaveArray.1.1.txt").size(), 30U);
    EXPECT_TRUE(values.getNewSaveArray(32).is_null());
}

TEST_F(ValueStoreEntries, TablesComeBackAsTables)
{
    const nlohmann::json locSave = {{"location", "town1Heal"}, {"x", 4}, {"y", 3}, {"lastRestCenter", "town1Heal"}};
    {
        ValueStore values(m_documents, m_console);
        values.openNewSaveFile();
        values.setNewSaveArray(21, locSave);
        values.setNewSaveArray(27, nlohmann::json::object());
    }
    ValueStore values(m_documents, m_console);
    values.openNewSaveFile();
    EXPECT_EQ(values.getNewSaveArray(21), locSave);
    EXPECT_EQ(values.getNewSaveArray2(21, "location"), "town1Heal");
    // A missing field reads as null, just as a missing entry does.
    EXPECT_TRUE(values.getNewSaveArray2(21, "nowhere").is_null());
    EXPECT_TRUE(values.getNewSaveArray(27).is_object());
    EXPECT_TRUE(values.getNewSaveArray(27).empty());
    EXPECT_TRUE(values.getNewSaveArray2(27, 39).is_null());
    // An entry that holds no table has no fields.
    EXPECT_TRUE(values.getNewSaveArray2(24, "x").is_null());
}

TEST_F(ValueStoreEntries, NumberedFieldsAreFoundEitherWayTheTableWasWritten)
{
    struct Case {
        nlohmann::json trainers;
        int trainer;
        nlohmann::json expected;
    };
    // In an object the number is matched as a text key, so 39 finds "39". In an array it is a
    // position counted from 1: for {true, false}, 1 gives true, 2 gives false and 3 gives null.
    const Case cases[] = {
        {{{"39", true}}, 39, true},
        {{{"39", true}}, 40, nullptr},
        {nlohmann::json::array({true, false}), 1, true},
        {nlohmann::json::array({true, false}), 2, false},
        {nlohmann::json::array({true, false}), 3, nullptr},
        {nlohmann::json::array(), 0, nullptr},
    };
    ValueStore values(m_documents, m_console);
    values.openNewSaveFile();
    for (const auto& [trainers, trainer, expected] : cases) {
        // Each case overwrites entry 27, so one store serves the whole table.
        values.setNewSaveArray(27, trainers);
        EXPECT_EQ(values.getNewSaveArray2(27, trainer), expected) << trainers << " " << trainer;
    }
}

TEST_F(ValueStoreEntries, EntryNumbersOutsideTheListAreRefused)
{
    ValueStore values(m_documents, m_console);
    values.openNewSaveFile();
    // Keeps the raw text rather than parsed JSON, so even a change of layout by a refused set
    // would show.
    const auto before = readFile("newSaveArray.1.1.txt");
    // Takes zero, a negative number and the first number above the upper limit.
    for (int entry : {0, -3, SaveList::maxIndex + 1}) {
        values.setNewSaveArray(entry, true);
        EXPECT_TRUE(m_console.contains("newSaveArray has no entry " + std::to_string(entry)));
    }
    EXPECT_EQ(readFile("newSaveArray.1.1.txt"), before);
}

using RecordKeys = DocumentsFolder;

TEST_F(RecordKeys, ARecordWithoutSoundReadsItAsAbsent)
{
    auto record = defaultSaveRecord();
    record.erase("sound");
    writeFile("finalSave.txt", record.dump());

    PetSaveRecord store(m_documents, m_console);
    store.openSaveFile();
    EXPECT_TRUE(store.getSaveArray("sound").is_null());
    // A caller that tests for true therefore takes a missing key as off, although a new record
    // starts with sound on.
    EXPECT_NE(store.getSaveArray("sound"), true);
}

} // namespace
} // namespace game::test
