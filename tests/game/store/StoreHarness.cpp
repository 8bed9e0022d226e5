/*
 * Gives the store tests a folder of their own on disk, and one wrapper that drives whichever store
 * a test is run for. EachStore::open builds an AnyStore from the current StoreFacts, loads and
 * rewrites it, and hands it to the test, which then gets and sets by JSON key. AnyStore keeps the
 * concrete store in a variant and picks the matching call on each use. The table in allStores
 * supplies the parameters.
 */
#include "tests/game/store/StoreHarness.hpp"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace game::test {

// The folder name joins suite, test and process id, so tests running side by side do not share
// files.
void DocumentsFolder::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("korvex-store-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    // Parameterized suites and tests have slashes in their names, which would make nested folders
    // and leave the outer ones behind after TearDown.
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    m_documents = std::filesystem::temp_directory_path() / name;
    // Clears what an interrupted run may have left under the same name.
    std::filesystem::remove_all(m_documents);
    std::filesystem::create_directories(m_documents);
}

void DocumentsFolder::TearDown()
{
    // With an error code, a failed removal is ignored instead of throwing out of the clean-up.
    std::error_code error;
    std::filesystem::remove_all(m_documents, error);
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string DocumentsFolder::readFile(std::string_view name) const
{
    std::ifstream in(m_documents / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json DocumentsFolder::readJson(std::string_view name) const
{
    // With exceptions off, missing or malformed JSON gives a discarded value, so the test fails on
    // its comparison rather than on a throw.
    return nlohmann::json::parse(readFile(name), nullptr, false);
}

void DocumentsFolder::writeFile(std::string_view name, std::string_view text) const
{
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // store opens the file.
    std::ofstream(m_documents / name, std::ios::binary) << text;
}

bool DocumentsFolder::exists(std::string_view name) const
{
    return std::filesystem::exists(m_documents / name);
}

namespace {

std::variant<FlagStore, ValueStore, PetSaveRecord> makeStore(StoreKind kind, const std::filesystem::path& documents,
                                                             engine::Console& console)
{
    switch (kind) {
    case StoreKind::flags:
        return FlagStore(documents, console);
    case StoreKind::values:
        return ValueStore(documents, console);
    // Leaves the switch for the last return, so the function returns a store on every path without
    // needing a default case.
    case StoreKind::record:
        break;
    }
    return PetSaveRecord(documents, console);
}

} // namespace

AnyStore::AnyStore(StoreKind kind, const std::filesystem::path& documents, engine::Console& console)
    : m_store(makeStore(kind, documents, console))
{
}

void AnyStore::open()
{
    if (auto* flags = std::get_if<FlagStore>(&m_store)) {
        flags->openNewNewSaveFile();
        flags->saveNewNewArray();
    } else if (auto* values = std::get_if<ValueStore>(&m_store)) {
        values->openNewSaveFile();
        values->saveNewArray();
    } else {
        auto& record = std::get<PetSaveRecord>(m_store);
        record.openSaveFile();
        record.saveSaveArray();
    }
}

// The key must suit the store: a number for the list stores, a string for the record. The JSON
// library throws on the wrong type.
nlohmann::json AnyStore::get(const nlohmann::json& key) const
{
    if (const auto* flags = std::get_if<FlagStore>(&m_store)) {
        return flags->getNewNewSaveArray(key.get<int>());
    }
    if (const auto* values = std::get_if<ValueStore>(&m_store)) {
        return values->getNewSaveArray(key.get<int>());
    }
    return std::get<PetSaveRecord>(m_store).getSaveArray(key.get<std::string>());
}

void AnyStore::set(const nlohmann::json& key, nlohmann::json value)
{
    if (auto* flags = std::get_if<FlagStore>(&m_store)) {
        flags->setNewNewSaveArray(key.get<int>(), std::move(value));
    } else if (auto* values = std::get_if<ValueStore>(&m_store)) {
        values->setNewSaveArray(key.get<int>(), std::move(value));
    } else {
        std::get<PetSaveRecord>(m_store).setSaveArray(key.get<std::string>(), std::move(value));
    }
}

AnyStore EachStore::open()
{
    // Every call makes a separate store on the same folder and console, so a test can hold several
    // at once.
    AnyStore store(GetParam().kind, m_documents, m_console);
    store.open();
    return store;
}

std::string EachStore::fileName(std::string_view suffix) const
{
    return std::string(GetParam().file) + std::string(suffix);
}

std::string storeName(const ::testing::TestParamInfo<StoreFacts>& info)
{
    // Test names may not contain dots, so the file name is cut at the first one:
    // "newSaveArray.1.1.txt" becomes "newSaveArray". The shortened names must stay distinct.
    return std::string(info.param.file.substr(0, info.param.file.find('.')));
}

const std::vector<StoreFacts>& allStores()
{
    // Rows are filled by position and must follow the member order of StoreFacts. The last value
    // has the wrong outer type for its store: an object for the lists, an array for the record.
    static const std::vector<StoreFacts> stores{
        {StoreKind::flags, "newNewSaveArra.txt", "Created iroNvaunt Save File", "Create iroNvaunt save File failed",
         "newSaveArray save failed", 4, false, "{}"},
        {StoreKind::values, "newSaveArray.1.1.txt", "Created iroNvaunt Save File",
         "Create iroNvaunt save File failed", "newSaveArray save failed", 13, false, "{\"13\": \"ge\"}"},
        {StoreKind::record, "finalSave.txt", "Created File", "Create File failed", "finalSave save failed", "sound",
         true, "[1, 2, 3]"},
    };
    return stores;
}

} // namespace game::test
