/*
 * Checks how a creature key is turned into an image, a sheet layout and a list of sequences, and
 * what happens when the key is not in the catalogue. Look-ups by name are tested directly,
 * look-ups through the active slot by writing the save record first, and the sprites by reading
 * back their sheet. The last tests cover the repair of a saved key: an unknown one is replaced,
 * written to disk and announced by one alert, while a known one leaves the file untouched.
 * Expected layouts come from the game's own modules and catalogue, so the tests follow the data
 * when it changes.
 */
#include "tests/game/home/HomeTestSupport.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using home_test::bootedGame;
using home_test::homeWith;

namespace {

// Reads the whole file at once so two states can be compared as strings. A file that cannot be
// opened gives an empty string.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(CreatureSprites, SourcesFollowTheKeyWithSharedLayoutsAndOwnImages)
{
    auto h = bootedGame();
    auto& sprites = h->game->home.sprites;
    const auto& catalogue = h->game->home.catalogue;
    const auto& sheets = h->game->sheets;
    // Each row fills either module or options, never both, and that choice decides which half of
    // the sheet options the loop checks. The image follows the key even where the layout is
    // borrowed: duskoRven is cut by brontell's module but drawn from
    // imageSheets/duskoRvenSprite.png.
    struct Case {
        const char* key;
        const char* module;  // whose module cuts it, or ""
        const char* options; // sheetOptions entry, or ""
        const char* sequences;
    };
    const Case cases[] = {
        {"brontell", "brontell", "", "brontellSequenceData"},
        {"duskoRven", "brontell", "", "brontellSequenceData"},
        {"tenebRaxis", "ferroBrand", "", "ferroBrandSequenceData"},
        {"morthAvel", "morthAvel", "", "morthAvelSequenceData"},
        {"lumavere", "lumavere", "", "lumavereSequenceData"},
        {"cindrAlow", "", "pyrondelSpriteOptions", "pyrondelSequenceData"},
        {"falquinEgg", "", "falquinEggSpriteOptions", "falquinEggSequenceData"},
        {"dravolleEgg", "", "eggSpriteOptions", "eggSequenceData"},
        {"ostraVineEgg", "", "eggSpriteOptions", "eggSequenceData"},
        {"nothing", "nocthrell", "", "nocthrellSequenceData"},
        {"Pyrondel", "nocthrell", "", "nocthrellSequenceData"},
    };
    for (const auto& c : cases) {
        // Keys are case sensitive, so "Pyrondel" is unknown and falls back to nocthrell just as
        // "nothing" does.
        const std::string own = catalogue.isCreature(c.key) ? c.key : "nocthrell";
        EXPECT_EQ(sprites.getSheetImageByName(c.key), "imageSheets/" + own + "Sprite.png") << c.key;
        const auto options = sprites.getSheetOptionsByName(c.key);
        if (*c.module != '\0') {
            // Compares addresses, so the look-up must hand out the module's own sheet and not an
            // equal copy.
            EXPECT_EQ(options.sheet, &sheets.moduleOf(c.module)->getSheet()) << c.key;
            EXPECT_FALSE(options.options) << c.key;
        } else {
            // ASSERT rather than EXPECT, because the next lines dereference the options.
            ASSERT_TRUE(options.options) << c.key;
            EXPECT_EQ(options.options->numFrames, catalogue.findSheetOptions(c.options)->numFrames) << c.key;
            EXPECT_EQ(options.options->height, catalogue.findSheetOptions(c.options)->height) << c.key;
        }
        EXPECT_EQ(sprites.getSequencesByName(c.key).size(), catalogue.findSequenceData(c.sequences)->size()) << c.key;
    }
}

TEST(CreatureSprites, UnknownKeysAreDrawnAsNocthrellPlayingStanding)
{
    auto h = bootedGame();
    // "brontellX" starts with a known key, which shows that the look-up needs an exact match and
    // not a prefix.
    for (const char* key : {"nothing", "", "Pyrondel", "brontellX"}) {
        auto sprite = h->game->home.newCreatureSprite(key, 10, 20, 1.5f, 2.0f);
        EXPECT_EQ(sprite->sheet()->path(), "imageSheets/nocthrellSprite.png") << key;
        EXPECT_EQ(sprite->sequence(), "standing");
        EXPECT_TRUE(sprite->isPlaying());
        EXPECT_FLOAT_EQ(sprite->x, 10.0f);
        EXPECT_FLOAT_EQ(sprite->yScale, 2.0f);
    }
}

TEST(CreatureSprites, ActiveSlotLookUpsGiveOneCreatureEvenForAnUnlistedKey)
{
    auto h = bootedGame();
    auto& sprites = h->game->home.sprites;
    // Stored straight into the record without checkSavedCreature, so the unknown key stays there
    // and the look-ups themselves have to fall back. Image, layout and sequences must all fall
    // back to the same creature, or the frames would be cut wrongly from the image.
    h->game->saveRecord.setSaveArray("glimmet", "notInTheCatalogue");
    EXPECT_EQ(sprites.getPetSheetImage(), "imageSheets/nocthrellSprite.png");
    EXPECT_EQ(sprites.getPetSheetOptions().sheet, &h->game->sheets.moduleOf("nocthrell")->getSheet());
    EXPECT_EQ(sprites.getSequenceData().size(), sprites.getSequencesByName("nocthrell").size());
    auto pet = h->game->home.newPetSprite(320, 500, 1, 1);
    EXPECT_EQ(pet->sheet()->path(), "imageSheets/nocthrellSprite.png");
    EXPECT_EQ(pet->sheet()->frameCount(), h->game->sheets.moduleOf("nocthrell")->numFrames());

    // Changing the record is enough to redirect the look-ups, with no reload in between.
    h->game->saveRecord.setSaveArray("glimmet", "falquinEgg");
    EXPECT_EQ(sprites.getPetSheetImage(), "imageSheets/falquinEggSprite.png");
    // The log line stems from the pet sprite made above, before the key changed, hence nocthrell
    // and that sheet's frame count.
    EXPECT_TRUE(h->printed("imageSheet created = imageSheets/nocthrellSprite.png (" +
                           std::to_string(pet->sheet()->frameCount()) + " frames)"));
}

TEST(CreatureSprites, SequencesKeepTheirLoopsAndSheetsAreSharedPerImage)
{
    auto h = bootedGame();
    auto a = h->game->home.newCreatureSprite("pyrondel", 0, 0, 1, 1);
    // cindrAlow plays pyrondel's sequences from an image of its own, so it must get a separate
    // sheet although the sequences are the same.
    auto b = h->game->home.newCreatureSprite("cindrAlow", 0, 0, 1, 1);
    auto c = h->game->home.newCreatureSprite("pyrondel", 0, 0, 1, 1);
    // Pointer equality: two sprites of one key use a single sheet object.
    EXPECT_EQ(a->sheet(), c->sheet());
    EXPECT_NE(a->sheet(), b->sheet());
    const auto list = h->game->home.sprites.getSequencesByName("pyrondel");
    const auto engineList = game::CreatureSprites::toSequenceData(list);
    ASSERT_EQ(engineList.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(engineList[i].name, list[i].name);
        EXPECT_EQ(engineList[i].frames, list[i].frames);
        // A sequence without a loop count reaches the engine as 0, and a stated count passes
        // unchanged.
        EXPECT_EQ(engineList[i].loopCount, list[i].loopCount.value_or(0)) << list[i].name;
    }
}

TEST(CreatureSprites, SavedCreatureCheckReplacesUnknownKeysWithOneAlertAndKeepsTheLevel)
{
    // The number and the null stand for entries that are not strings at all, which must be
    // replaced in the same way as an unknown name.
    const nlohmann::json unknown[] = {"nothing", "Pyrondel", "glimmetOfAnotherBuild", 12, nullptr};
    for (const auto& saved : unknown) {
        // A fresh game per value, so that the single alert expected below cannot come from an
        // earlier round.
        auto h = bootedGame();
        auto& record = h->game->saveRecord;
        record.setSaveArray("glimmet", saved);
        record.setSaveArray("level", 20);
        record.setSaveArray("hunger", 3);
        h->game->home.sprites.checkSavedCreature();
        EXPECT_EQ(record.getSaveArray("glimmet"), "pyrondel") << saved.dump();
        // Read from disk, which shows that the replacement is saved at once and does not wait for
        // a later save.
        EXPECT_EQ(h->readJson("finalSave.txt").at("glimmet"), "pyrondel");
        EXPECT_EQ(record.getSaveArray("level"), 20);
        EXPECT_EQ(record.getSaveArray("hunger"), 3);
        const auto alerts = h->engine->alerts().open();
        // Stops the test here when the count is off, since alerts[0] is read next.
        ASSERT_EQ(alerts.size(), 1u) << saved.dump();
        EXPECT_EQ(alerts[0].title, "KORVEX");
        EXPECT_EQ(alerts[0].message, "SAVE ERROR! Switching to default glimmet");
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"OK"});
    }
}

TEST(CreatureSprites, AKnownKeyCausesNoAlertAndNoRewrite)
{
    auto h = bootedGame();
    h->game->saveRecord.setSaveArray("glimmet", "ferroBrand");
    const auto file = h->documents() / "finalSave.txt";
    const auto before = fileText(file);
    // Equal contents alone would miss a rewrite with the same bytes, so the modification time is
    // compared as well.
    const auto stamp = std::filesystem::last_write_time(file);
    h->game->home.sprites.checkSavedCreature();
    EXPECT_EQ(fileText(file), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
    EXPECT_FALSE(h->engine->alerts().isOpen());
}

TEST(CreatureSprites, TheBuildShowsTheReplacementAtOnceWithItsStats)
{
    // The all-capitals key is unknown, so the check runs during the build and the pet sprite must
    // already show the replacement.
    auto h = homeWith({{"glimmet", "PYRONDEL"}, {"level", 20}});
    auto& home = h->game->home;
    EXPECT_EQ(home.petSprite->sheet()->path(), "imageSheets/pyrondelSprite.png");
    EXPECT_EQ(h->engine->alerts().open().size(), 1u);
    // Stats belong to the replacement while the level is the saved one: HP is pyrondel's base plus
    // 20 times its gain.
    const auto base = home.growth.getBaseStats("pyrondel");
    const auto gain = home.growth.getLevelGain("pyrondel");
    EXPECT_DOUBLE_EQ(h->game->saveRecord.getSaveArray("HP").get<double>(), base.HP + 20 * gain.HP);
    EXPECT_EQ(h->game->saveRecord.getSaveArray("level"), 20);
}
