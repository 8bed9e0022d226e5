/*
 * Damages files, blocks writes and takes files or folders away, for every kind of store, and
 * checks what the store then holds, writes and prints. Two rules run through the tests: a value
 * that was set stays readable in memory even when it cannot be saved, and a damaged file is moved
 * aside or left alone, never overwritten. The facts of each kind, such as its file, a key and the
 * expected messages, arrive as the test parameter.
 */
#include "tests/game/store/StoreHarness.hpp"

namespace game::test {
namespace {

class Failure : public EachStore {
protected:
    // fileName puts the store's file name before the given text, so the line names the file and
    // then its copy.
    [[nodiscard]] std::string keptLine(std::string_view copy) const
    {
        return fileName(" could not be read; kept as ") + fileName(copy);
    }
};

TEST_P(Failure, ADamagedFileIsKeptAsideAndTheStoreStartsFresh)
{
    const auto& facts = GetParam();
    // Four kinds of damage: empty, cut off in the middle, valid JSON that is a lone number, and
    // the wrong shape for this store.
    for (const std::string_view damaged : {std::string_view(""), std::string_view("{\"save\": 2, \"lev"),
                                           std::string_view("42"), facts.wrongShape}) {
        SCOPED_TRACE(damaged);
        // Frees the first copy name, or the second round would be kept as ".corrupt2".
        std::filesystem::remove(m_documents / fileName(".corrupt"));
        writeFile(facts.file, damaged);
        m_console.clear();

        const AnyStore store = open();
        EXPECT_EQ(readFile(fileName(".corrupt")), damaged);
        EXPECT_EQ(m_console.lines(), (std::vector<std::string>{keptLine(".corrupt"), std::string(facts.createdLine)}));
        EXPECT_EQ(store.get(facts.key), facts.defaultValue);
        // A second open proves that the fresh file on disk can be read.
        EXPECT_EQ(open().get(facts.key), facts.defaultValue);
    }
}

TEST_P(Failure, ASecondDamagedFileDoesNotReplaceTheFirst)
{
    const auto& facts = GetParam();
    writeFile(facts.file, "first");
    (void)open();
    writeFile(facts.file, "second");
    (void)open();

    EXPECT_EQ(readFile(fileName(".corrupt")), "first");
    EXPECT_EQ(readFile(fileName(".corrupt2")), "second");
    EXPECT_TRUE(m_console.contains(keptLine(".corrupt2")));
}

TEST_P(Failure, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    const auto& facts = GetParam();
    writeFile(facts.file, "{damaged");
    writeFile(fileName(".corrupt"), "taken");
    // With ".corrupt" and ".corrupt2" to ".corrupt100" taken, all 100 names are used up and the
    // store can only leave the file in place.
    for (int copy = 2; copy <= 100; ++copy) {
        writeFile(fileName(".corrupt") + std::to_string(copy), "taken");
    }

    AnyStore store = open();
    EXPECT_TRUE(m_console.contains(fileName(" could not be read or moved aside; changes will not be saved")));
    store.set(facts.key, "kept in memory");
    EXPECT_EQ(store.get(facts.key), "kept in memory");
    EXPECT_EQ(readFile(facts.file), "{damaged");
}

TEST_P(Failure, AFailedRewriteKeepsTheOldFileAndTheNewValue)
{
    const auto& facts = GetParam();
    AnyStore store = open();
    const auto before = readFile(facts.file);
    m_console.clear();

    // A folder squatting on the temporary file's name makes the write fail.
    std::filesystem::create_directory(m_documents / fileName(".tmp"));
    store.set(facts.key, "new");

    EXPECT_EQ(m_console.lines(), std::vector<std::string>{std::string(facts.saveFailedLine)});
    EXPECT_EQ(readFile(facts.file), before);
    EXPECT_EQ(store.get(facts.key), "new");

    // Once the disk lets it, the next set saves everything held in memory.
    std::filesystem::remove(m_documents / fileName(".tmp"));
    store.set(facts.key, "newer");
    EXPECT_EQ(open().get(facts.key), "newer");
}

TEST_P(Failure, AFolderThatCannotBeWrittenRunsOnTheDefaultsInMemory)
{
    const auto& facts = GetParam();
    const auto missing = m_documents / "not-there";
    AnyStore store(facts.kind, missing, m_console);
    store.open();

    EXPECT_EQ(m_console.lines(), std::vector<std::string>{std::string(facts.createFailedLine)});
    EXPECT_EQ(store.get(facts.key), facts.defaultValue);
    // The file was never made, so a set stays in memory and says nothing more.
    store.set(facts.key, "in memory");
    EXPECT_EQ(store.get(facts.key), "in memory");
    EXPECT_EQ(m_console.lines().size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_P(Failure, AFileRemovedDuringTheRunIsNotMadeAgain)
{
    const auto& facts = GetParam();
    AnyStore store = open();
    std::filesystem::remove(m_documents / facts.file);
    // Memory takes the value although the file is gone; only the write is skipped.
    store.set(facts.key, "unsaved");
    EXPECT_FALSE(exists(facts.file));
    EXPECT_EQ(store.get(facts.key), "unsaved");
}

TEST_P(Failure, ALeftoverTemporaryFileIsIgnored)
{
    const auto& facts = GetParam();
    AnyStore first = open();
    first.set(facts.key, "saved");
    writeFile(fileName(".tmp"), "half a wri");

    AnyStore store = open();
    EXPECT_EQ(store.get(facts.key), "saved");
    store.set(facts.key, "again");
    // Saving goes through the temporary name, so a good save replaces the leftover and leaves no
    // ".tmp" behind.
    EXPECT_FALSE(exists(fileName(".tmp")));
    EXPECT_EQ(open().get(facts.key), "again");
}

INSTANTIATE_TEST_SUITE_P(Stores, Failure, ::testing::ValuesIn(allStores()), storeName);

} // namespace
} // namespace game::test
