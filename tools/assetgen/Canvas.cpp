/*
 * Software drawing on a row-major array of RGBA pixels whose colour is stored unmultiplied by
 * alpha. Ellipses, polygons and rings walk a bounding box and test each pixel's centre, then write
 * through blend, while lines write through set. Both setters drop coordinates outside the canvas,
 * so callers may draw past the edges. Flat ellipses and polygons are the shaded versions with
 * three equal tones. Scaling, mirroring, cropping and tinting build a new canvas and leave the
 * source as it was.
 */
#include "tools/assetgen/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
std::uint8_t channel(double v)
{
    // Clamping has to come before the cast: 300 becomes 255 here, where a bare cast would wrap it
    // to 44. The bounds are long because std::lround returns long.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
} // namespace

Rgba mix(Rgba a, Rgba b, double t)
{
    // t is not limited to 0..1; values outside extrapolate and each channel then saturates. Within
    // range, 200 mixed towards 100 at t = 0.25 gives 175.
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t),
            channel(a.a + (b.a - a.a) * t)};
}

Rgba darker(Rgba c, double amount)
{
    // Shadows lean towards a cool purple rather than grey, which keeps colours friendly.
    const Rgba shadow = rgb(0x20103a, c.a);
    // The shadow carries c's own alpha, so mixing changes only the colour. Red 200 at amount 0.32
    // becomes 200 + (32 - 200) * 0.32, rounded to 146.
    return mix(c, shadow, amount);
}

Rgba lighter(Rgba c, double amount)
{
    const Rgba glow = rgb(0xfff8e0, c.a);
    return mix(c, glow, amount);
}

Tones tonesOf(Rgba base)
{
    return {darker(base, 0.32), base, lighter(base, 0.35)};
}

// Negative sizes become an empty canvas. The pixel count reads the clamped members, which works
// because m_width and m_height are declared before m_pixels.
Canvas::Canvas(int width, int height, Rgba fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill)
{
}

void Canvas::set(int x, int y, Rgba c)
{
    if (inside(x, y)) {
        m_pixels[index(x, y)] = c;
    }
}

void Canvas::blend(int x, int y, Rgba c)
{
    if (!inside(x, y) || c.a == 0) {
        return;
    }
    Rgba& d = m_pixels[index(x, y)];
    // An opaque source hides what is below, and an empty pixel has no colour to contribute, so
    // both cases are a plain copy.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    const double sa = c.a / 255.0;
    const double da = d.a / 255.0;
    // Source-over blending. oa is the combined coverage, and dividing by it turns the weighted sum
    // back into an unmultiplied colour. It cannot be zero, as c.a is at least 1 here. Red 200 at
    // alpha 128 over opaque red 100 gives 150.
    const double oa = sa + da * (1 - sa);
    auto ch = [&](std::uint8_t s, std::uint8_t dd) { return channel((s * sa + dd * da * (1 - sa)) / oa); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), channel(oa * 255)};
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c)
{
    // The loop bounds are clipped to the canvas up front, and a zero or negative w or h runs no
    // iterations.
    for (int j = std::max(0, y); j < std::min(m_height, y + h); ++j) {
        for (int i = std::max(0, x); i < std::min(m_width, x + w); ++i) {
            blend(i, j, c);
        }
    }
}

void Canvas::fillRoundedRect(int x, int y, int w, int h, int r, Rgba c)
{
    // Painted onto a mask first, so the overlapping pieces blend only once.
    Canvas mask(w, h);
    // The two crossing bars leave an r by r square empty at each corner, which the four discs then
    // round off.
    mask.fillRect(r, 0, w - 2 * r, h, c);
    mask.fillRect(0, r, w, h - 2 * r, c);
    for (const auto& [cx, cy] :
         {std::pair{r, r}, std::pair{w - r - 1, r}, std::pair{r, h - r - 1}, std::pair{w - r - 1, h - r - 1}}) {
        // Adding 0.5 centres the disc on a pixel. The extra 0.2 blunts its tips: with r = 9 the
        // outermost row takes three pixels instead of one.
        mask.shadedEllipse(cx + 0.5, cy + 0.5, r + 0.2, r + 0.2, {c, c, c});
    }
    draw(mask, x, y);
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Rgba c)
{
    shadedEllipse(cx, cy, rx, ry, {c, c, c});
}

void Canvas::shadedEllipse(double cx, double cy, double rx, double ry, const Tones& tones)
{
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const int x0 = static_cast<int>(std::floor(cx - rx));
    const int x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry));
    const int y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            const double ny = (y + 0.5 - cy) / ry;
            // Squared distance scaled by the radii: 0 at the centre, 1 on the rim, whatever the
            // ellipse's proportions.
            const double d = nx * nx + ny * ny;
            if (d > 1.0) {
                continue;
            }
            // Light from the upper left: the lit cap and the shaded crescent.
            const double lightness = -(nx * 0.55 + ny * 0.85);
            // The lit cap stops at d = 0.75, so the upper left rim stays in the base tone. Shade
            // starts earlier near the rim: nx = 0.85, ny = -0.2 gives d = 0.76 and lightness
            // -0.30, which is shaded only through the second condition.
            Rgba c = tones.base;
            if (lightness > 0.45 && d < 0.75) {
                c = tones.light;
            } else if (lightness < -0.45 || (d > 0.7 && lightness < -0.1)) {
                c = tones.shade;
            }
            blend(x, y, c);
        }
    }
}

namespace {
// Even-odd test: counts the edges crossed by a ray going right from (x, y), so areas a polygon
// overlaps twice count as outside.
bool insidePolygon(const std::vector<Point>& pts, double x, double y)
{
    bool in = false;
    // j trails i and starts at the last point, which closes the polygon. With no points j wraps
    // round, but the loop never runs.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // Comparing both ends with the same strict test counts a shared vertex once and skips
        // horizontal edges, so the division never meets a zero height.
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            in = !in;
        }
    }
    return in;
}
} // namespace

void Canvas::fillPolygon(const std::vector<Point>& points, Rgba c)
{
    shadedPolygon(points, {c, c, c});
}

void Canvas::shadedPolygon(const std::vector<Point>& points, const Tones& tones)
{
    if (points.size() < 3) {
        return;
    }
    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    // The floor of 0.5 keeps the divisions below finite for a polygon with no width or height.
    const double hw = std::max(0.5, (maxX - minX) / 2), hh = std::max(0.5, (maxY - minY) / 2);
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            if (!insidePolygon(points, x + 0.5, y + 0.5)) {
                continue;
            }
            // Position within the bounding box, about -1..1 on each axis, so the light follows the
            // box and not the outline. The centre gives 0 and the base tone; the upper left corner
            // gives 1.4 and the light one.
            const double lightness = -((x + 0.5 - cx) / hw * 0.55 + (y + 0.5 - cy) / hh * 0.85);
            blend(x, y, lightness > 0.5 ? tones.light : lightness < -0.5 ? tones.shade : tones.base);
        }
    }
}

void Canvas::line(double x0, double y0, double x1, double y1, Rgba c, double thickness)
{
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two samples per pixel of length leave no gaps, and the minimum of 1 keeps t defined for a
    // zero-length line.
    const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    const double r = thickness / 2;
    for (int s = 0; s <= steps; ++s) {
        const double t = static_cast<double>(s) / steps;
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 + (y1 - y0) * t;
        // Neighbouring samples hit the same pixels, so both branches use set: blend would build up
        // a translucent colour. The line therefore replaces what is below, alpha included.
        if (thickness <= 1) {
            set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), c);
        } else {
            for (int j = static_cast<int>(std::floor(y - r)); j <= static_cast<int>(std::floor(y + r)); ++j) {
                for (int i = static_cast<int>(std::floor(x - r)); i <= static_cast<int>(std::floor(x + r)); ++i) {
                    if ((i + 0.5 - x) * (i + 0.5 - x) + (j + 0.5 - y) * (j + 0.5 - y) <= r * r + 0.25) {
                        set(i, j, c);
                    }
                }
            }
        }
    }
}

void Canvas::ring(double cx, double cy, double rx, double ry, double thickness, Rgba c)
{
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            // Radii of the hole. The floor of 0.5 keeps them positive when thickness reaches the
            // radius. With rx = 4 and thickness 1.2 the hole's radius is 2.8, so a pixel centre
            // 3.5 to the side is painted and one at 2.5 is not.
            const double inner = (x + 0.5 - cx) / std::max(0.5, rx - thickness);
            const double innerY = (y + 0.5 - cy) / std::max(0.5, ry - thickness);
            if (nx * nx + ny * ny <= 1 && inner * inner + innerY * innerY > 1) {
                blend(x, y, c);
            }
        }
    }
}

void Canvas::draw(const Canvas& src, int x, int y)
{
    for (int j = 0; j < src.height(); ++j) {
        for (int i = 0; i < src.width(); ++i) {
            blend(x + i, y + j, src.at(i, j));
        }
    }
}

// Unlike draw, transparent source pixels erase what they land on.
void Canvas::paste(const Canvas& src, int x, int y)
{
    for (int j = 0; j < src.height(); ++j) {
        for (int i = 0; i < src.width(); ++i) {
            set(x + i, y + j, src.at(i, j));
        }
    }
}

void Canvas::outline(Rgba c)
{
    // Neighbours are read from a snapshot; otherwise freshly written edge pixels would count as
    // opaque and the outline would spread right and down.
    const Canvas before = *this;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (before.at(x, y).opaque()) {
                continue;
            }
            // Only the four direct neighbours count, so diagonal corners stay open. Neighbours off
            // the canvas read as transparent.
            if (before.at(x - 1, y).opaque() || before.at(x + 1, y).opaque() || before.at(x, y - 1).opaque() ||
                before.at(x, y + 1).opaque()) {
                set(x, y, c);
            }
        }
    }
}

Canvas Canvas::scaledUp(int factor) const
{
    return resized(m_width * factor, m_height * factor);
}

Canvas Canvas::resized(int width, int height) const
{
    Canvas out(width, height);
    // An empty source yields a transparent canvas of the requested size; the lookups below would
    // otherwise index column or row -1.
    if (m_width == 0 || m_height == 0) {
        return out;
    }
    for (int y = 0; y < height; ++y) {
        // The product is widened to long long to avoid overflow. Scaling 4 rows to 10 maps y = 9
        // to 36 / 10 = 3, the last row.
        const int sy = std::min(m_height - 1, static_cast<int>(static_cast<long long>(y) * m_height / height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(m_width - 1, static_cast<int>(static_cast<long long>(x) * m_width / width));
            out.m_pixels[out.index(x, y)] = m_pixels[index(sx, sy)];
        }
    }
    return out;
}

Canvas Canvas::mirrored() const
{
    Canvas out(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            out.m_pixels[out.index(x, y)] = m_pixels[index(m_width - 1 - x, y)];
        }
    }
    return out;
}

Canvas Canvas::cropped(int x, int y, int w, int h) const
{
    Canvas out(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // at gives transparent pixels outside the source, so a crop larger than the picture
            // pads it.
            out.set(i, j, at(x + i, y + j));
        }
    }
    return out;
}

Canvas Canvas::tinted(Rgba c) const
{
    Canvas out = *this;
    for (Rgba& p : out.m_pixels) {
        if (p.a != 0) {
            p = {c.r, c.g, c.b, p.a};
        }
    }
    return out;
}

void Canvas::opaqueBounds(int& x, int& y, int& w, int& h) const
{
    // Starting from an inverted box lets the first visible pixel set all four limits, and maxX
    // stays -1 if there is none.
    int minX = m_width, minY = m_height, maxX = -1, maxY = -1;
    for (int j = 0; j < m_height; ++j) {
        for (int i = 0; i < m_width; ++i) {
            if (m_pixels[index(i, j)].a != 0) {
                minX = std::min(minX, i);
                maxX = std::max(maxX, i);
                minY = std::min(minY, j);
                maxY = std::max(maxY, j);
            }
        }
    }
    if (maxX < 0) {
        x = y = w = h = 0;
        return;
    }
    x = minX;
    y = minY;
    // Both limits are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
    w = maxX - minX + 1;
    h = maxY - minY + 1;
}

} // namespace assetgen
