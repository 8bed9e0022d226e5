/*
 * Builds a small scene with a group, four kinds of children and an alert, advances the engine
 * once, and checks the JSON that dumpScene() makes of it. The scene is set up completely before
 * the step, and the dump is then read from the stage down to single fields.
 */
#include "engine/platform/SceneDump.hpp"

#include "tests/engine/render/RenderTestSupport.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SceneDump, DescribesEveryObjectWithItsKindsFields)
{
    testing::TempDir dir;
    Engine engine(testing::testConfig(dir, 640, 1152));
    Display& d = engine.display();
    auto group = d.newGroup();
    group->name = "homeGroup";
    group->x = 10;
    auto rect = d.newRect(group.get(), 100, 200, 50, 40);
    rect->name = "statsButtonTouch";
    rect->rotation = 15;
    rect->alpha = 0.5f;
    d.newText(group.get(), "Hello", 300, 300, font::pixel, 20)->name = "greeting";
    // Neither this file nor the sheet is written to disk; the dump is expected to give the path,
    // not the pixels.
    d.newImageRect(group.get(), "MISCimages/none.png", 64, 32);
    const SheetPtr sheet = ImageSheet::equalFrames("imageSheets/pet.png", 32, 32, 4, 128, 32);
    auto pet = d.newSprite(
        group.get(), sheet,
        {SequenceData{.name = "idle", .start = 1, .count = 2}, SequenceData{.name = "walk", .start = 3, .count = 2}});
    pet->name = "petSprite";
    pet->setSequence("walk");
    engine.alerts().show("Title", "Message", {"OK", "Cancel"});
    // One step, so the dump's frame counter must read 1.
    engine.step();

    const nlohmann::ordered_json j = dumpScene(engine);
    EXPECT_EQ(j["frame"], 1);
    EXPECT_EQ(j["content"]["width"], 640);
    EXPECT_EQ(j["content"]["height"], 1152);
    ASSERT_EQ(j["stage"]["type"], "group");
    const auto& g = j["stage"]["children"].at(0);
    EXPECT_EQ(g["name"], "homeGroup");
    // The size comes first because [] on a const JSON array does not check its index. Children
    // appear in the order they were added.
    ASSERT_EQ(g["children"].size(), 4u);

    const auto& r = g["children"][0];
    for (const char* key : {"type", "name", "x", "y", "bounds", "width", "height", "rotation", "xScale", "yScale",
                            "alpha", "isVisible"}) {
        EXPECT_TRUE(r.contains(key)) << key;
    }
    EXPECT_EQ(r["type"], "rect");
    EXPECT_EQ(r["name"], "statsButtonTouch");
    EXPECT_EQ(r["x"], 100);
    EXPECT_FLOAT_EQ(r["alpha"].get<float>(), 0.5f);
    EXPECT_FALSE(r.contains("children"));
    // Bounds are in content coordinates: the group's x shift counts.
    EXPECT_GT(r["bounds"]["xMin"].get<float>(), 100 + 10 - 40);
    EXPECT_LT(r["bounds"]["xMax"].get<float>(), 100 + 10 + 40);

    EXPECT_EQ(g["children"][1]["type"], "text");
    EXPECT_EQ(g["children"][1]["text"], "Hello");
    EXPECT_EQ(g["children"][2]["type"], "image");
    EXPECT_EQ(g["children"][2]["image"], "MISCimages/none.png");
    const auto& s = g["children"][3];
    EXPECT_EQ(s["type"], "sprite");
    EXPECT_EQ(s["image"], "imageSheets/pet.png");
    EXPECT_EQ(s["sequence"], "walk");
    // The frame counts within the sequence: walk has just begun, so it is 1 although the sheet
    // frame is 3.
    EXPECT_EQ(s["frame"], 1);

    ASSERT_EQ(j["alerts"].size(), 1u);
    // Comparing ordered_json objects also compares the order of their keys.
    EXPECT_EQ(j["alerts"][0],
              (nlohmann::ordered_json{
                  {"type", "alert"}, {"title", "Title"}, {"message", "Message"}, {"buttons", {"OK", "Cancel"}}}));
    EXPECT_EQ(j["overlay"]["type"], "group");
}

} // namespace
} // namespace engine
