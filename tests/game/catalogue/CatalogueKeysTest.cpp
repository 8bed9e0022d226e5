/*
 * Builds a sheet registry and a creature catalogue for each test and checks the catalogue's keys
 * against one another. The growth order is the hub: adding the six eggs to it must give the full
 * creature list, and the stage ranges must cover its positions without a gap. The last two tests
 * follow a creature key to its sheet source and from there to the module or options entry and the
 * sequence list that it names.
 */
#include "game/home/CreatureCatalogue.hpp"
#include "game/home/GrowthStages.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Eggs count as creatures but have no place in the growth order, which is why 63 growth keys and
// these 6 make 69 creatures.
const std::set<std::string> kEggs = {"ostraVineEgg", "quenlipEgg", "dravolleEgg",
                                     "tobriskEgg",   "smerloEgg",  "falquinEgg"};

class CatalogueKeys : public ::testing::Test {
protected:
    // Must stay above m_catalogue: members are initialised in declaration order, and building the
    // catalogue takes the registry.
    game::SheetRegistry m_sheets;
    game::CreatureCatalogue m_catalogue = game::buildCreatureCatalogue(m_sheets);
};

TEST_F(CatalogueKeys, AllCreaturesAreTheEggsAndTheGrowthOrder)
{
    const auto& all = m_catalogue.allCreatures;
    EXPECT_EQ(all.size(), 69U);
    // A set drops repeats, so 69 here as well means no key is listed twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 69U);
    std::set<std::string> expected(kEggs);
    expected.insert(m_catalogue.creaturesByGrowth.begin(), m_catalogue.creaturesByGrowth.end());
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), expected);

    EXPECT_FALSE(m_catalogue.isCreature("nothing"));
    // Keys are case-sensitive: "pyrondel" is in the growth order, its capitalised form is no
    // creature.
    EXPECT_FALSE(m_catalogue.isCreature("Pyrondel"));
    EXPECT_FALSE(m_catalogue.isCreature(""));
    for (const auto& egg : kEggs) {
        EXPECT_TRUE(m_catalogue.isCreature(egg)) << egg;
    }
    // The set comparison above ignores order; the two ends of the list pin it.
    EXPECT_EQ(all.front(), "shadeWick");
    EXPECT_EQ(all.back(), "tholgaran");
}

TEST_F(CatalogueKeys, GrowthOrderKeepsEveryIndex)
{
    EXPECT_EQ(m_catalogue.creaturesByGrowth.size(), 63U);
    // Indexes 27 and 28, and 46 and 47, straddle the ends of the stage that runs from 28 to 46, so
    // a key slipping across either border shows up here.
    const std::pair<int, const char*> spots[] = {
        {1, "falquin"},     {6, "smerlo"},     {7, "cresslo"},    {12, "shadeWick"},
        {13, "pyrondel"},   {27, "wulfrane"},  {28, "brontell"},  {41, "voltreska"},
        {46, "skyvarren"},  {47, "sorvelith"}, {56, "tenebRaxis"}, {57, "iroNvaunt"},
        {63, "kythrevan"}};
    for (const auto& [index, key] : spots) {
        EXPECT_EQ(m_catalogue.creatureByGrowth(index), key) << index;
    }
    // Growth indexes start at 1, so 0 and 64 are the nearest values outside the range and give no
    // key.
    EXPECT_EQ(m_catalogue.creatureByGrowth(0), std::nullopt);
    EXPECT_EQ(m_catalogue.creatureByGrowth(64), std::nullopt);
    for (const auto& key : m_catalogue.creaturesByGrowth) {
        EXPECT_EQ(kEggs.count(key), 0U) << key;
    }
}

TEST_F(CatalogueKeys, StagesCoverTheGrowthOrderInTurn)
{
    // Each stage must begin one past the end of the stage before it: the one ending at 46 sets
    // next to 47. Ending on 64 means the last stage closes at 63, the size of the growth order.
    int next = 1;
    for (const auto& stage : game::kGrowthStages) {
        EXPECT_EQ(stage.firstIndex, next) << stage.stageKey;
        EXPECT_GE(stage.lastIndex, stage.firstIndex);
        next = stage.lastIndex + 1;
    }
    EXPECT_EQ(next, 64);
    EXPECT_EQ(game::kGrowthStages[3].stageKey, "harnaval");
    EXPECT_EQ(game::kGrowthStages[3].firstIndex, 28);
    EXPECT_EQ(game::kGrowthStages[3].lastIndex, 46);
}

TEST_F(CatalogueKeys, EveryBuildYieldsTheSameContents)
{
    const auto again = game::buildCreatureCatalogue(m_sheets);
    EXPECT_EQ(again.allCreatures, m_catalogue.allCreatures);
    EXPECT_EQ(again.creaturesByGrowth, m_catalogue.creaturesByGrowth);
    EXPECT_EQ(again.sequenceDataByName.size(), m_catalogue.sequenceDataByName.size());
    EXPECT_EQ(again.creatureByGrowth(41), "voltreska");
}

TEST_F(CatalogueKeys, EveryCreatureHasALayoutAndASequenceList)
{
    int withModule = 0;
    int withOptions = 0;
    for (const auto& key : m_catalogue.allCreatures) {
        SCOPED_TRACE(key);
        const auto* source = m_catalogue.findSheetSource(key);
        ASSERT_NE(source, nullptr);
        // Two bools differ when exactly one is true, so a creature takes its frames from a module
        // or from an options entry, not from both or neither.
        EXPECT_NE(source->module.empty(), source->options.empty());
        if (!source->module.empty()) {
            EXPECT_NE(m_sheets.moduleOf(source->module), nullptr);
            ++withModule;
        } else {
            EXPECT_NE(m_catalogue.findSheetOptions(source->options), nullptr);
            ++withOptions;
        }
        EXPECT_NE(m_catalogue.findSequenceData(source->sequences), nullptr);
    }
    // 42 and 27 add up to the 69 creatures.
    EXPECT_EQ(withModule, 42);
    EXPECT_EQ(withOptions, 27);
    EXPECT_EQ(m_catalogue.findSheetSource("nothing"), nullptr);
}

TEST_F(CatalogueKeys, VariantsAndEggsBorrowTheRightLayouts)
{
    struct Case {
        const char* key;
        const char* module;
        const char* options;
        const char* sequences;
    };
    // A layout may be borrowed: duskoRven uses brontell's module and sequences, while morthAvel
    // has its own. Of the eggs here, falquinEgg has its own entry and the other two share one.
    const Case cases[] = {
        {"duskoRven", "brontell", "", "brontellSequenceData"},
        {"tenebRaxis", "ferroBrand", "", "ferroBrandSequenceData"},
        {"morthAvel", "morthAvel", "", "morthAvelSequenceData"},
        {"cindrAlow", "", "pyrondelSpriteOptions", "pyrondelSequenceData"},
        {"ostraVine", "", "quenlipSpriteOptions", "quenlipSequenceData"},
        {"shadeWick", "", "thuvrelSpriteOptions", "thuvrelSequenceData"},
        {"smerloEgg", "", "eggSpriteOptions", "eggSequenceData"},
        {"ostraVineEgg", "", "eggSpriteOptions", "eggSequenceData"},
        {"falquinEgg", "", "falquinEggSpriteOptions", "falquinEggSequenceData"},
        {"lumavere", "lumavere", "", "lumavereSequenceData"},
        {"brontell", "brontell", "", "brontellSequenceData"},
        {"brinDoval", "", "brinDovalSpriteOptions", "brinDovalSequenceData"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto* source = m_catalogue.findSheetSource(c.key);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->module, c.module);
        EXPECT_EQ(source->options, c.options);
        EXPECT_EQ(source->sequences, c.sequences);
    }
}

} // namespace
