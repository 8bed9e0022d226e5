/*
 * Builds display objects and hangs them in the scene tree. The factory methods size or fill a new
 * object and pass it to place(), which positions it and inserts it under its parent; newGroup()
 * instead leaves the parenting to Group::create(). Image paths go through findImage() first, so a
 * missing file yields a flagged object instead of a failure. Sprites are also recorded by weak
 * reference, which lets advanceSprites() step them each frame without keeping them alive.
 * newOutline() stands apart: it reads pixels and returns numbers, and leaves the tree untouched.
 */
#include "engine/display/Display.hpp"

#include "engine/display/ImageInfo.hpp"
#include "engine/display/Outline.hpp"
#include "engine/platform/AssetPaths.hpp"
#include "engine/platform/Console.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The size of a placeholder when a missing image gives none of its own.
constexpr float placeholderSize = 64.0f;
} // namespace

// `images` may be null: newImage() then falls back to the placeholder size and newOutline()
// returns an empty list. The two references are kept as they are, so assets and console must
// outlive this object.
Display::Display(AssetPaths& assets, Console& console, TextMeasure measure, std::shared_ptr<ImageInfo> images)
    : m_assets(assets), m_console(console), m_measure(std::move(measure)), m_images(std::move(images)),
      m_stage(Group::create()), m_overlay(Group::create())
{
    m_stage->name = "stage";
    m_overlay->name = "overlay";
}

template <class T> std::shared_ptr<T> Display::place(Group* parent, std::shared_ptr<T> obj, float x, float y)
{
    obj->x = x;
    obj->y = y;
    (parent ? *parent : *m_stage).insert(obj);
    return obj;
}

GroupPtr Display::newGroup(Group* parent)
{
    return Group::create(parent ? parent : m_stage.get());
}

std::shared_ptr<Rect> Display::newRect(Group* parent, float x, float y, float w, float h)
{
    auto r = std::make_shared<Rect>();
    r->width = w;
    r->height = h;
    return place(parent, std::move(r), x, y);
}

std::shared_ptr<RoundedRect> Display::newRoundedRect(Group* parent, float x, float y, float w, float h, float radius)
{
    auto r = std::make_shared<RoundedRect>();
    r->width = w;
    r->height = h;
    r->cornerRadius = radius;
    return place(parent, std::move(r), x, y);
}

std::shared_ptr<Circle> Display::newCircle(Group* parent, float x, float y, float radius)
{
    auto c = std::make_shared<Circle>();
    c->setRadius(radius);
    return place(parent, std::move(c), x, y);
}

std::shared_ptr<Line> Display::newLine(Group* parent, float x1, float y1, float x2, float y2)
{
    auto l = std::make_shared<Line>();
    // Points are stored relative to the first one, which becomes the position: a line from (10,
    // 20) to (50, 80) sits at (10, 20) and gets the point (40, 60).
    l->append({x2 - x1, y2 - y1});
    return place(parent, std::move(l), x1, y1);
}

std::shared_ptr<Polygon> Display::newPolygon(Group* parent, float x, float y, const std::vector<float>& vertices)
{
    std::vector<Point> pts;
    pts.reserve(vertices.size() / 2);
    // Testing i + 1 drops an unpaired last value, so five numbers give two points, and an empty
    // list gives none without unsigned wrap-around.
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2)
        pts.push_back({vertices[i], vertices[i + 1]});
    auto p = std::make_shared<Polygon>();
    p->setVertices(std::move(pts));
    return place(parent, std::move(p), x, y);
}

bool Display::findImage(const std::string& path)
{
    if (m_assets.resolve(path))
        return true;
    // Only the message is held back on a repeat; resolve() is still asked on every call.
    if (std::find(m_reportedMissing.begin(), m_reportedMissing.end(), path) == m_reportedMissing.end()) {
        m_reportedMissing.push_back(path);
        m_console.print("WARNING: image not found: " + path);
    }
    return false;
}

std::shared_ptr<Image> Display::newImageRect(Group* parent, const std::string& path, float w, float h)
{
    auto img = std::make_shared<Image>();
    img->path = path;
    img->width = w;
    img->height = h;
    // The requested size stays even when the file is missing, so the placeholder takes the same
    // room in a layout.
    img->missing = !findImage(path);
    return place(parent, std::move(img), 0.0f, 0.0f);
}

std::shared_ptr<Image> Display::newImage(Group* parent, const std::string& path)
{
    auto img = std::make_shared<Image>();
    img->path = path;
    img->missing = !findImage(path);
    // The order of the tests matters: pixels() is called only when the file was found and an
    // ImageInfo exists. A null result leads to the placeholder size but leaves `missing` as set
    // above.
    const auto px = img->missing || !m_images ? nullptr : m_images->pixels(path);
    img->width = px ? static_cast<float>(px->width) : placeholderSize;
    img->height = px ? static_cast<float>(px->height) : placeholderSize;
    return place(parent, std::move(img), 0.0f, 0.0f);
}

std::shared_ptr<Image> Display::newImageFromSheet(Group* parent, const SheetPtr& sheet, int frame)
{
    auto img = std::make_shared<Image>();
    img->sheet = sheet;
    img->sheetFrame = frame;
    // With no sheet the image keeps the size and path it was constructed with, and is still placed
    // and returned.
    if (sheet) {
        img->path = sheet->path();
        const SheetFrame& f = sheet->frame(frame);
        img->width = f.displayWidth();
        img->height = f.displayHeight();
    }
    return place(parent, std::move(img), 0.0f, 0.0f);
}

std::shared_ptr<Text> Display::newText(Group* parent, const std::string& text, float x, float y,
                                       const std::string& face, float size)
{
    auto t = std::make_shared<Text>(m_measure);
    t->setFont(face, size);
    t->setText(text);
    return place(parent, std::move(t), x, y);
}

std::shared_ptr<Text> Display::newTextBox(Group* parent, const std::string& text, float x, float y, float boxWidth,
                                          float boxHeight, const std::string& face, float size, TextAlign align)
{
    auto t = std::make_shared<Text>(m_measure);
    t->align = align;
    t->setWrapWidth(boxWidth);
    t->setBoxHeight(boxHeight);
    t->setFont(face, size);
    t->setText(text);
    return place(parent, std::move(t), x, y);
}

std::shared_ptr<Sprite> Display::newSprite(Group* parent, const SheetPtr& sheet, std::vector<SequenceData> sequences)
{
    auto s = std::make_shared<Sprite>(sheet, std::move(sequences));
    // Recorded before the next line moves `s` away, as a weak reference made from the emptied
    // pointer would never lock.
    m_sprites.push_back(s);
    return place(parent, std::move(s), 0.0f, 0.0f);
}

void Display::advanceSprites(double dtMs)
{
    // Sprite events may create sprites; those join from the next frame.
    const std::size_t n = m_sprites.size();
    // Expired entries are only noted here and erased after the loop, so the indexes stay valid.
    // Indexing also survives a reallocation when a sprite event appends to the list, and the
    // locked pointer keeps a sprite alive until its advance() returns.
    bool expired = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto s = m_sprites[i].lock()) {
            s->advance(dtMs);
        } else {
            expired = true;
        }
    }
    if (expired)
        std::erase_if(m_sprites, [](const std::weak_ptr<Sprite>& w) { return w.expired(); });
}

std::vector<float> Display::newOutline(float coarseness, const std::string& path, int sheetFrame, const SheetPtr& sheet,
                                       float alphaThreshold)
{
    // A sheet takes precedence: `path` is used only without one, and `sheetFrame` only with one.
    const std::string& file = sheet ? sheet->path() : path;
    const auto px = m_images ? m_images->pixels(file) : nullptr;
    if (!px)
        return {};

    // Texels per content unit of the sheet (1 for a plain image).
    float tx = 1.0f, ty = 1.0f;
    TexelRect rect{0, 0, px->width, px->height};
    float boxW = static_cast<float>(px->width), boxH = static_cast<float>(px->height);
    float offX = 0.0f, offY = 0.0f;
    // A sheet without frames is traced as one whole image, like a plain file.
    if (sheet && sheet->frameCount() > 0) {
        if (sheet->contentWidth() > 0.0f)
            tx = static_cast<float>(px->width) / sheet->contentWidth();
        if (sheet->contentHeight() > 0.0f)
            ty = static_cast<float>(px->height) / sheet->contentHeight();
        // Frames count from 1 here, so the default argument 0 selects the first. With a 2048 texel
        // wide image and a sheet content width of 1024, tx is 2, and a frame at x 10 with width 50
        // becomes the texel span starting at 20 with width 100.
        const SheetFrame& f = sheet->frame(std::max(1, sheetFrame));
        rect = {static_cast<int>(std::lround(f.x * tx)), static_cast<int>(std::lround(f.y * ty)),
                static_cast<int>(std::lround(f.width * tx)), static_cast<int>(std::lround(f.height * ty))};
        boxW = f.displayWidth();
        boxH = f.displayHeight();
        if (f.trimmed) {
            offX = f.sourceX;
            offY = f.sourceY;
        }
    } else {
        tx = ty = 1.0f;
    }
    const std::vector<Point> outline = traceOutline(*px, rect, coarseness, alphaThreshold);
    // Back to content units, centred on the (untrimmed) frame.
    std::vector<float> out;
    out.reserve(outline.size() * 2);
    for (const Point& p : outline) {
        // Traced points are taken as measured from the corner of `rect`. With tx 2, a trim offset
        // of 4 and a frame 40 wide, texel 30 becomes 30 / 2 + 4 - 20 = -1, just left of the
        // centre.
        out.push_back(p.x / tx + offX - boxW * 0.5f);
        out.push_back(p.y / ty + offY - boxH * 0.5f);
    }
    return out;
}

} // namespace engine
