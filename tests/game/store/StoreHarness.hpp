#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Console.hpp"
#include "game/store/FlagStore.hpp"
#include "game/store/PetSaveRecord.hpp"
#include "game/store/ValueStore.hpp"

namespace game::test {

// A fresh documents folder per test, removed afterwards.
class DocumentsFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] std::string readFile(std::string_view name) const;
    [[nodiscard]] nlohmann::json readJson(std::string_view name) const;
    void writeFile(std::string_view name, std::string_view text) const;
    [[nodiscard]] bool exists(std::string_view name) const;

    std::filesystem::path m_documents;
    engine::Console m_console;
};

enum class StoreKind { flags, values, record };

// The three stores behind one face, so a behaviour they share is tested as one table.
// Keys are entry numbers for the list stores and key names for the record.
class AnyStore final {
public:
    AnyStore(StoreKind kind, const std::filesystem::path& documents, engine::Console& console);

    // Load followed by the rewrite, as start-up does it.
    void open();
    [[nodiscard]] nlohmann::json get(const nlohmann::json& key) const;
    void set(const nlohmann::json& key, nlohmann::json value);

private:
    std::variant<FlagStore, ValueStore, PetSaveRecord> m_store;
};

struct StoreFacts {
    StoreKind kind;
    std::string_view file;
    std::string_view createdLine;
    std::string_view createFailedLine;
    std::string_view saveFailedLine;
    nlohmann::json key;          // one the game uses
    nlohmann::json defaultValue; // ... and its value in a new file
    std::string_view wrongShape; // valid JSON that the store cannot hold
};

[[nodiscard]] const std::vector<StoreFacts>& allStores();

// A test run once for each of the three stores.
class EachStore : public DocumentsFolder, public ::testing::WithParamInterface<StoreFacts> {
protected:
    // The store as the next launch of the game sees it, loaded and rewritten.
    [[nodiscard]] AnyStore open();
    [[nodiscard]] std::string fileName(std::string_view suffix = "") const;
};

[[nodiscard]] std::string storeName(const ::testing::TestParamInfo<StoreFacts>& info);

// Names the store in test output instead of dumping its bytes.
inline void PrintTo(const StoreFacts& facts, std::ostream* out)
{
    *out << facts.file;
}

} // namespace game::test
