/*
 * Checks the gallery in two ways: by looking up its widgets by name under an open alert, and, on
 * request, by rendering it to an image file. Both tests step a few frames after building.
 */
#include "tests/engine/ui/WidgetGallery.hpp"

#include "engine/render/SdlRenderer.hpp"
#include "tests/engine/ui/UiHarness.hpp"

#include <cstdlib>

namespace engine::test {
namespace {

using WidgetGalleryTest = UiTest;

TEST_F(WidgetGalleryTest, BuildsEveryWidgetUnderAnAlert)
{
    GroupPtr scene = buildWidgetGallery(engine);
    engine.run(3);
    for (const char* name : {"galleryList", "switchOff", "switchOn", "switch2x", "gallerySpinner", "fieldText",
                             "fieldPlaceholder", "galleryBox"}) {
        EXPECT_TRUE(find(*scene, name)) << name;
    }
    // The alert's button is looked up in the overlay, since the alert is not a child of the scene.
    EXPECT_TRUE(find(engine.display().overlay(), "Delete"));
    EXPECT_TRUE(engine.input().modal());
}

// For looking at the widgets: KORVEX_WIDGET_GALLERY_PNG=/tmp/widgets.png test_engine_ui
TEST_F(WidgetGalleryTest, ScreenshotWhenAsked)
{
    const char* out = std::getenv("KORVEX_WIDGET_GALLERY_PNG");
    // An unset and an empty variable both skip the test, so an ordinary run writes no image.
    if (!out || !*out) {
        GTEST_SKIP() << "set KORVEX_WIDGET_GALLERY_PNG to a file name to render the gallery";
    }
    auto renderer = SdlRenderer::createOffscreen(engine.fonts(), engine.console());
    ASSERT_TRUE(renderer);
    // Ownership moves to the engine here, so the screenshot below reaches the renderer through the
    // engine.
    engine.setRenderer(std::move(renderer));
    buildWidgetGallery(engine);
    engine.run(2);
    EXPECT_TRUE(engine.renderer()->saveScreenshot(out));
}

} // namespace
} // namespace engine::test
