#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    [[nodiscard]] bool opaque() const { return a != 0; }
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba rgb(int hex, int alpha = 255)
{
    return {static_cast<std::uint8_t>((hex >> 16) & 0xff), static_cast<std::uint8_t>((hex >> 8) & 0xff),
            static_cast<std::uint8_t>(hex & 0xff), static_cast<std::uint8_t>(alpha)};
}

// Mix of two colours, t = 0 gives a, 1 gives b.
Rgba mix(Rgba a, Rgba b, double t);
Rgba darker(Rgba c, double amount);
Rgba lighter(Rgba c, double amount);

// Three tones of one material: light from the upper left.
struct Tones {
    Rgba shade, base, light;
};
Tones tonesOf(Rgba base);

struct Point {
    double x = 0, y = 0;
};

// An RGBA picture drawn pixel by pixel. Art is drawn small and scaled up by whole factors,
// so every shape snaps to the pixel grid and edges stay hard.
class Canvas final {
  public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {});

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    [[nodiscard]] Rgba at(int x, int y) const { return inside(x, y) ? m_pixels[index(x, y)] : Rgba{}; }
    void set(int x, int y, Rgba c);
    // Alpha-blends c over what is there.
    void blend(int x, int y, Rgba c);
    [[nodiscard]] const std::vector<Rgba>& pixels() const { return m_pixels; }

    void fillRect(int x, int y, int w, int h, Rgba c);
    void fillRoundedRect(int x, int y, int w, int h, int radius, Rgba c);
    void fillEllipse(double cx, double cy, double rx, double ry, Rgba c);
    // Ellipse lit from the upper left in three tones.
    void shadedEllipse(double cx, double cy, double rx, double ry, const Tones& tones);
    void fillPolygon(const std::vector<Point>& points, Rgba c);
    void shadedPolygon(const std::vector<Point>& points, const Tones& tones);
    void line(double x0, double y0, double x1, double y1, Rgba c, double thickness = 1);
    void ring(double cx, double cy, double rx, double ry, double thickness, Rgba c);

    // Copies src with its top-left at (x, y), blending alpha.
    void draw(const Canvas& src, int x, int y);
    // Writes src over this one at (x, y), alpha included.
    void paste(const Canvas& src, int x, int y);
    // A dark edge around every opaque area (transparent pixels that touch one).
    void outline(Rgba c);
    [[nodiscard]] Canvas scaledUp(int factor) const;
    // Nearest-neighbour scale to any size.
    [[nodiscard]] Canvas resized(int width, int height) const;
    [[nodiscard]] Canvas mirrored() const;
    [[nodiscard]] Canvas cropped(int x, int y, int w, int h) const;
    // Every opaque pixel becomes c (alpha kept).
    [[nodiscard]] Canvas tinted(Rgba c) const;
    // Smallest rectangle holding every opaque pixel; w = 0 when empty.
    void opaqueBounds(int& x, int& y, int& w, int& h) const;

  private:
    [[nodiscard]] std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
};

} // namespace assetgen
