#include "engine/display/ContentArea.hpp"

#include <gtest/gtest.h>

using namespace engine;

TEST(ContentArea, LetterboxFitsTheContentCentredAcrossAndOnTheBottom)
{
    struct Case {
        int w, h;
        float scale, actualW, actualH, originX, originY;
    };
    const Case cases[] = {
        {640, 1152, 1.0f, 640, 1152, 0, 0},                    // exact
        {1080, 1920, 1920.0f / 1152.0f, 648, 1152, -4, 0},     // a little wide: thin bars left and right
        {1080, 2400, 1.6875f, 640, 1422.2222f, 0, -270.2222f}, // tall phone: all spare height on top
        {1280, 1152, 1.0f, 1280, 1152, -320, 0},               // wide: centred across
        {1920, 1080, 0.9375f, 2048, 1152, -704, 0},            // landscape desktop
        {320, 1152, 0.5f, 640, 2304, 0, -1152},                // very tall
    };
    for (const Case& c : cases) {
        ContentArea area;
        area.setScreenSize(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(area.scale(), c.scale);
        EXPECT_NEAR(area.actualContentWidth(), c.actualW, 1e-3f);
        EXPECT_NEAR(area.actualContentHeight(), c.actualH, 1e-3f);
        EXPECT_NEAR(area.screenOriginX(), c.originX, 1e-3f);
        EXPECT_NEAR(area.screenOriginY(), c.originY, 1e-3f);
        // The content's bottom edge is the screen's bottom edge; its centre is the screen's centre line.
        EXPECT_NEAR(area.contentToScreen({320, 1152}).y, static_cast<float>(c.h), 1e-2f);
        EXPECT_NEAR(area.contentToScreen({320, 1152}).x, c.w / 2.0f, 1e-2f);
        // And back again.
        const Point p = area.screenToContent(area.contentToScreen({123, 456}));
        EXPECT_NEAR(p.x, 123, 1e-3f);
        EXPECT_NEAR(p.y, 456, 1e-3f);
    }
}

TEST(ContentArea, TheScreenCornerIsTheOriginInContentUnits)
{
    ContentArea area;
    area.setScreenSize(1080, 2400);
    const Point corner = area.screenToContent({0, 0});
    EXPECT_NEAR(corner.x, area.screenOriginX(), 1e-4f);
    EXPECT_NEAR(corner.y, area.screenOriginY(), 1e-4f);
    area.setScreenSize(0, -5); // nonsense sizes do not divide by zero
    EXPECT_GT(area.scale(), 0.0f);
}
