#pragma once

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/CreatureLook.hpp"
#include "tools/assetgen/Pose.hpp"

namespace assetgen {

// What every body plan draws with: the layer, the creature, its pose and the place and size
// it has on the art grid. Creatures face left.
struct BodyContext {
    Canvas& layer;
    const CreatureLook& look;
    const Pose& pose;
    double groundX = 0; // centre of the feet
    double groundY = 0; // the floor line
    double height = 0;  // standing height in art pixels
    double width = 0;   // room across
    Tones skin;
    Tones belly;
    Tones accent;
    Rgba line;

    // A shaded ellipse with its own dark edge, so parts read apart from those behind them.
    void part(double cx, double cy, double rx, double ry, const Tones& tones) const;
    void partPolygon(const std::vector<Point>& points, const Tones& tones) const;
};

// A face centred on (cx, cy) on a head of radius r; `profile` draws one eye only.
void drawFace(const BodyContext& body, double cx, double cy, double r, bool profile);
// Small horns, ears, crest, crown and flame on a head of radius r at (cx, cy).
void drawHeadgear(const BodyContext& body, double cx, double cy, double r);
// A pair of wings behind a body centred at (cx, cy), span s.
void drawWings(const BodyContext& body, double cx, double cy, double span, bool raised);
// A tapered tail from (x, y) backwards (to the right).
void drawTail(const BodyContext& body, double x, double y, double length, double thickness);
// Triangles along an arc of the back.
void drawSpikes(const BodyContext& body, double cx, double cy, double rx, double ry, int count);

void drawBlob(const BodyContext& body);
void drawBiped(const BodyContext& body);
void drawQuadruped(const BodyContext& body);
void drawBird(const BodyContext& body);
void drawFloater(const BodyContext& body);
void drawBug(const BodyContext& body);
void drawFish(const BodyContext& body);
void drawEgg(const BodyContext& body);

} // namespace assetgen
