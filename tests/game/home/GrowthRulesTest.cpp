/*
 * Pins down the rules of growth: which form follows which, how stats come from level and species,
 * and what hatching changes. Each test writes creature, happiness or level into the save record,
 * calls one method of the home and reads the record or the save file back. Evolution also depends
 * on flag entry 16, the line chosen at the first pick, which can override happiness once. Nearly
 * all cases run in a fresh game, since both record and flag carry over from call to call.
 */
#include "tests/game/home/HomeTestSupport.hpp"

#include <gtest/gtest.h>

using home_test::bootedGame;

namespace {

// Writes the plain keys, which are slot 1's, so it sets the active creature only while slot 1 is
// the active one.
void setActive(testing_support::GameHarness& h, const std::string& creature, const nlohmann::json& happiness)
{
    h.game->saveRecord.setSaveArray("glimmet", creature);
    h.game->saveRecord.setSaveArray("happiness", happiness);
}

} // namespace

TEST(GrowthRules, EvolutionForksOnHappinessTwoOrLess)
{
    struct Case {
        const char* creature;
        nlohmann::json happiness;
        const char* next;
    };
    // Happiness 2 takes the low branch and 3 the high one, and null counts as low: thuvrel becomes
    // gillomar at 2 and at null, pyrondel at 3. quenlip reaches thuvrel even at 0. Keys with no
    // next form, eggs and unknown names among them, end as nocthrell, but vastrokaNe stays itself.
    const Case cases[] = {
        {"thuvrel", 3, "pyrondel"},      {"thuvrel", 2, "gillomar"},       {"thuvrel", nullptr, "gillomar"},
        {"pyrondel", 3, "brontell"},     {"pyrondel", 2, "liravonne"},     {"wispell", 0, "nocthrell"},
        {"wispell", 6, "lumavere"},      {"brontell", 2, "osserOth"},      {"quenlip", 0, "thuvrel"},
        {"vastrokaNe", 6, "vastrokaNe"}, {"kythrevan", 6, "nocthrell"},    {"quenlipEgg", 6, "nocthrell"},
        {"morthAvel", 6, "nocthrell"},   {"notACreature", 6, "nocthrell"},
    };
    for (const auto& c : cases) {
        auto h = bootedGame();
        setActive(*h, c.creature, c.happiness);
        h->game->home.setNewGlimmet();
        EXPECT_EQ(h->game->saveRecord.getSaveArray("glimmet"), c.next) << c.creature << " " << c.happiness.dump();
        // The log carries the name from before the change.
        EXPECT_TRUE(h->printed("setNewGlimmet newZentiName " + std::string(c.creature)));
    }
}

// Entry 16 holds the chosen line. When it names one of the two forms a fork can lead to, it
// decides and is then cleared to false; otherwise it is kept and happiness decides.
TEST(GrowthRules, TheChosenLineDecidesItsForkOnceThenHappinessDoes)
{
    struct Step {
        const char* creature;
        int happiness;
        const char* next;
        nlohmann::json entry16After;
    };
    struct Case {
        nlohmann::json entry16;
        std::vector<Step> steps;
    };
    // In the first row cresslo at happiness 1 still becomes verdasso, because the entry says so;
    // the entry is then false and the same fork gives pinnabel. With pyrondel the cresslo fork
    // leaves the entry alone, and it is used up later by thuvrel. rubrosk fits neither fork and is
    // never cleared.
    const Case cases[] = {
        {"verdasso", {{"cresslo", 1, "verdasso", false}, {"cresslo", 1, "pinnabel", false}}},
        {"pinnabel", {{"cresslo", 5, "pinnabel", false}}},
        {"gillomar", {{"thuvrel", 6, "gillomar", false}, {"thuvrel", 6, "pyrondel", false}}},
        {"pyrondel", {{"cresslo", 1, "pinnabel", "pyrondel"}, {"thuvrel", 1, "pyrondel", false}}},
        {"rubrosk", {{"cresslo", 5, "verdasso", "rubrosk"}, {"thuvrel", 1, "gillomar", "rubrosk"}}},
        {false, {{"thuvrel", 1, "gillomar", false}}},
    };
    for (const auto& c : cases) {
        auto h = bootedGame();
        h->game->flagStore.setNewNewSaveArray(16, c.entry16);
        for (const auto& step : c.steps) {
            // Sets the creature again before every step, so one game can pass the same fork twice
            // while entry 16 carries over.
            setActive(*h, step.creature, step.happiness);
            h->game->home.setNewGlimmet();
            EXPECT_EQ(h->game->saveRecord.getSaveArray("glimmet"), step.next) << c.entry16.dump();
            EXPECT_EQ(h->game->flagStore.getNewNewSaveArray(16), step.entry16After) << c.entry16.dump();
        }
    }
}

TEST(GrowthRules, EvolutionReadsAndWritesTheActiveSlotOnly)
{
    auto h = bootedGame();
    auto& record = h->game->saveRecord;
    record.setSaveArray("save", 2);
    record.setSaveArray("glimmet2", "cresslo");
    record.setSaveArray("happiness2", 4);
    // Slot 1 holds a creature that could evolve too, so a change to the wrong slot would show.
    record.setSaveArray("glimmet", "thuvrel");
    record.setSaveArray("level2", 17);
    h->game->home.setNewGlimmet();
    EXPECT_EQ(record.getSaveArray("glimmet2"), "verdasso");
    EXPECT_EQ(record.getSaveArray("glimmet"), "thuvrel");
    EXPECT_EQ(record.getSaveArray("level2"), 17);
    EXPECT_EQ(record.getSaveArray("happiness2"), 4);
}

TEST(GrowthRules, StatsAreBasePlusLevelTimesGainWithTheSharedRecords)
{
    auto h = bootedGame();
    auto& growth = h->game->home.growth;
    const auto& catalogue = h->game->home.catalogue;
    // Both helpers dereference the look-up directly, so an entry name used below must exist in the
    // catalogue.
    auto stored = [&](const char* entry) { return *catalogue.findBaseStats(entry); };
    auto gains = [&](const char* entry) { return *catalogue.findLevelGain(entry); };
    struct Case {
        const char* key;
        game::statRecord base;
        game::statRecord gain;
    };
    // Several creatures borrow records: morthAvel has its own base but iroNvaunt's gain, and
    // rubrosk uses quivlet's base. Base and gain are therefore looked up separately. Unlisted keys
    // such as "nothing" take both from nocthrell.
    const Case cases[] = {
        {"pyrondel", stored("pyrondelStats"), gains("pyrondelLevelAdd")},
        {"morthAvel", stored("morthAvelStats"), gains("iroNvauntLevelAdd")},
        {"rubrosk", stored("quivletStats"), gains("rubroskLevelAdd")},
        {"falquinEgg", stored("eggStats"), gains("eggLevelAdd")},
        {"plimsa", stored("plimsaStats"), gains("plimsaLevelAdd")},
        {"zuvai", stored("nocthrellStats"), gains("nocthrellLevelAdd")},
        {"nothing", stored("nocthrellStats"), gains("nocthrellLevelAdd")},
    };
    for (const auto& c : cases) {
        const auto base = growth.getBaseStats(c.key);
        const auto gain = growth.getLevelGain(c.key);
        EXPECT_EQ(base.speed, c.base.speed) << c.key;
        EXPECT_EQ(base.HP, c.base.HP) << c.key;
        EXPECT_EQ(gain.power, c.gain.power) << c.key;
        EXPECT_EQ(gain.defence, c.gain.defence) << c.key;

        h->game->saveRecord.setSaveArray("glimmet", c.key);
        h->game->saveRecord.setSaveArray("level", 7);
        h->game->home.updateStats();
        // Read from the file, so updateStats must save as well as compute. At level 7 a stat is
        // the base plus seven gains, with the level counted in full and not from 1.
        const auto saved = h->readJson("finalSave.txt");
        EXPECT_DOUBLE_EQ(saved.at("speed").get<double>(), c.base.speed + 7 * c.gain.speed) << c.key;
        EXPECT_DOUBLE_EQ(saved.at("power").get<double>(), c.base.power + 7 * c.gain.power) << c.key;
        EXPECT_DOUBLE_EQ(saved.at("defence").get<double>(), c.base.defence + 7 * c.gain.defence) << c.key;
        EXPECT_DOUBLE_EQ(saved.at("HP").get<double>(), c.base.HP + 7 * c.gain.HP) << c.key;
    }
}

TEST(GrowthRules, HatchingTurnsEachEggIntoItsFirstFormAndLeavesOthersAlone)
{
    struct Case {
        const char* before;
        const char* after;
        bool statsWritten;
    };
    // The last two rows are not eggs: the key stays and no stats are written.
    const Case cases[] = {{"falquinEgg", "falquin", true},
                          {"ostraVineEgg", "ostraVine", true},
                          {"smerloEgg", "smerlo", true},
                          {"falquin", "falquin", false},
                          {"nothing", "nothing", false}};
    for (const auto& c : cases) {
        auto h = bootedGame();
        h->game->saveRecord.setSaveArray("glimmet", c.before);
        h->game->saveRecord.setSaveArray("level", 5);
        h->game->home.hatchEgg();
        EXPECT_EQ(h->game->saveRecord.getSaveArray("glimmet"), c.after) << c.before;
        // Looked up for the form after hatching, since the stats must be the new creature's and
        // not the egg's.
        const auto base = h->game->home.growth.getBaseStats(c.after);
        const auto gain = h->game->home.growth.getLevelGain(c.after);
        const auto speed = h->game->saveRecord.getSaveArray("speed");
        if (c.statsWritten) {
            EXPECT_DOUBLE_EQ(speed.get<double>(), base.speed + 5 * gain.speed) << c.before;
        } else {
            // Still the 0 of a fresh record, which shows that hatchEgg returned without updating
            // the stats.
            EXPECT_EQ(speed, 0) << c.before;
        }
    }
}

TEST(GrowthRules, LevelThresholds)
{
    // Compares order and length as well as values. The outer parentheses keep the commas in the
    // braces from being read as further macro arguments.
    EXPECT_EQ(game::ZENTILEVELS, (std::array<int, 6>{3, 10, 15, 24, 33, 42}));
}
