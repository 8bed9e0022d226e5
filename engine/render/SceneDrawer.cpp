/*
 * Walks the display tree depth first, multiplying transforms and alpha on the way down, and turns
 * what it meets into vertices and indices. Shapes build a mesh in local coordinates that
 * submitMesh moves to pixels; images, sprites and text lines become textured quads in
 * drawTextured. Both append to one pending batch, which holds a single texture (null for plain
 * shapes) and a single clip, so a change of either has to flush first. Pieces are queued in
 * painting order, which keeps later objects on top. What cannot be loaded is drawn as a
 * placeholder instead of stopping the frame.
 */
#include "engine/render/SceneDrawer.hpp"

#include "engine/display/Display.hpp"
#include "engine/render/Fonts.hpp"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Upper bound on the glyph size asked of the font. Larger text is stretched from this size: at 400
// pixels drawText uses 320 and a factor k of 1.25.
constexpr int maxTextPixelSize = 320;

// The object's rectangle in its own coordinates, where the origin is the anchor point. With width
// 100 and anchorX 0.5, x runs from -50 to 50; with anchorX 0 it runs from 0 to 100.
Bounds ownBox(const DisplayObject& obj)
{
    const float x0 = -obj.anchorX * obj.width;
    const float y0 = -obj.anchorY * obj.height;
    return {x0, y0, x0 + obj.width, y0 + obj.height};
}

// Pixels per local unit (the geometric mean of the two axes' scales).
float pixelScale(const Affine& m)
{
    // The determinant is the area factor, so its root is a mean length factor: scales of 2 and 8
    // give 4. The absolute value keeps mirrored objects, whose determinant is negative, from
    // yielding NaN.
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

std::uint8_t toByte(float v)
{
    // Clamping comes first because a value outside 0 to 1 would wrap in the byte. Rounding takes
    // 0.5 to 128 (127.5 rounded up).
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdl(const Color& c, float alpha)
{
    // The inherited alpha scales the colour's own alpha and leaves red, green and blue alone, as
    // the blend mode set in draw expects unmultiplied colours.
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a * alpha)};
}

} // namespace

// The texture cache is bound to this renderer, so the drawer has to be destroyed before the
// renderer is.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Fonts& fonts, Console& console)
    : m_renderer(renderer), m_fonts(fonts), m_textures(renderer, fonts, console)
{
}

void SceneDrawer::draw(Display& display)
{
    // Borrowed for the image lookups in drawImage and drawFrame, which dereference it; it must be
    // set before the first drawObject.
    m_assets = &display.assets();
    // The member mirrors SDL's clip and both are reset together; a leftover value would be
    // intersected with the first clipped group of this frame.
    m_clip.reset();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer); // the letterbox bars stay black

    const ContentArea& area = display.contentArea();
    const float s = area.scale();
    // The right-hand factor applies first: the origin is subtracted in content units, then the
    // result is scaled. With scale 2 and origin -10, x = 5 lands on pixel (5 + 10) * 2 = 30.
    const Affine view = Affine::scale(s, s) * Affine::translate(-area.screenOriginX(), -area.screenOriginY());
    drawObject(*display.stagePtr(), view, 1.0f);
    drawObject(*display.overlayPtr(), view, 1.0f);
    // No later texture change will push out the last batch, so it is sent here, ahead of the
    // cache's endFrame.
    flush();
    setClip(std::nullopt);
    m_textures.endFrame();
}

// Alpha multiplies down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25. A hidden or
// fully transparent object ends the walk here, which drops its whole subtree too.
void SceneDrawer::drawObject(const DisplayObject& obj, const Affine& parent, float parentAlpha)
{
    const float alpha = parentAlpha * obj.alpha;
    if (!obj.isVisible || alpha <= 0.0f)
        return;
    const Context ctx{parent * obj.localTransform(), alpha};

    // The casts below are unchecked, so kind() has to agree with the object's real class.
    switch (obj.kind()) {
    case DisplayKind::Group:
        drawGroup(static_cast<const Group&>(obj), ctx);
        break;
    case DisplayKind::Widget:
        break; // widgets draw through ordinary groups
    case DisplayKind::Rect:
    case DisplayKind::RoundedRect:
    case DisplayKind::Circle:
    case DisplayKind::Line:
    case DisplayKind::Polygon:
        drawShape(obj, ctx);
        break;
    case DisplayKind::Image:
        drawImage(static_cast<const Image&>(obj), ctx);
        break;
    case DisplayKind::Sprite:
        drawSprite(static_cast<const Sprite&>(obj), ctx);
        break;
    case DisplayKind::Text:
        drawText(static_cast<const Text&>(obj), ctx);
        break;
    }
}

void SceneDrawer::drawGroup(const Group& group, const Context& ctx)
{
    // Kept so that the enclosing clip can be put back once the children are done; clips nest
    // through the recursion.
    const std::optional<SDL_Rect> outer = m_clip;
    if (group.clip) {
        // The clip is given in the group's coordinates; SDL clips to an upright pixel box.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        // All four corners are transformed because rotation or mirroring can make any of them the
        // extreme one. A rotated clip therefore widens to the box around it: 100 by 100 pixels
        // turned 45 degrees clips to about 141 by 141.
        for (const Point& corner : shape::rectPath(*group.clip)) {
            const Point p = ctx.world.apply(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        SDL_Rect clip{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
        // The size is the difference of the rounded edges, not a rounded width, so neighbouring
        // clips that share an edge meet on the same pixel. Edges 10.4 and 20.6 become 10 and 21, a
        // width of 11.
        clip.w = std::max(0, static_cast<int>(std::lround(x1)) - clip.x);
        clip.h = std::max(0, static_cast<int>(std::lround(y1)) - clip.y);
        // A nested clip can only shrink the visible area. If the two do not overlap, the width or
        // height ends up zero or less, which the next test catches.
        if (outer)
            SDL_IntersectRect(&clip, &*outer, &clip);
        // Returning before setClip leaves the outer clip in force, so there is nothing to restore.
        if (clip.w <= 0 || clip.h <= 0)
            return; // nothing of it can show
        setClip(clip);
    }
    for (const auto& child : group.children()) {
        if (child)
            drawObject(*child, ctx.world, ctx.alpha);
    }
    // Restoring also flushes, which sends the children's vertices while the group's own clip still
    // applies.
    if (group.clip)
        setClip(outer);
}

// Builds the outline in local coordinates, then fills it and strokes it, in that order, so that
// the stroke covers the edge of the fill. Lines take a path of their own and return early.
void SceneDrawer::drawShape(const DisplayObject& obj, const Context& ctx)
{
    const Bounds box = ownBox(obj);
    // Curves are divided according to their size on screen, so an enlarged circle gets more
    // segments instead of visible corners.
    const float px = pixelScale(ctx.world);
    std::vector<Point> path;
    bool convex = true;
    switch (obj.kind()) {
    case DisplayKind::Rect:
        path = shape::rectPath(box);
        break;
    case DisplayKind::RoundedRect: {
        const float r = static_cast<const RoundedRect&>(obj).cornerRadius;
        // A corner is a quarter circle, hence a quarter of the full circle's count. A radius of 20
        // pixels gives 15 segments for the circle and, by integer division, 3 for the corner.
        path = shape::roundedRectPath(box, r, std::max(2, shape::segmentsFor(r * px) / 4));
        break;
    }
    case DisplayKind::Circle:
        // The longer axis sets the count, so a flat ellipse is still smooth along its wide side.
        path = shape::ellipsePath(box, shape::segmentsFor(std::max(obj.width, obj.height) * 0.5f * px));
        break;
    case DisplayKind::Polygon: {
        // Vertices sit around the box centre, wherever the anchor puts the box.
        const Point centre{(box.xMin + box.xMax) * 0.5f, (box.yMin + box.yMax) * 0.5f};
        for (const Point& v : static_cast<const Polygon&>(obj).vertices)
            path.push_back({v.x + centre.x, v.y + centre.y});
        // Vertices may describe a concave outline, which a triangle fan would fill wrongly; this
        // selects triangulation below.
        convex = false;
        break;
    }
    case DisplayKind::Line: {
        const auto& points = static_cast<const Line&>(obj).points;
        if (points.size() < 2 || obj.stroke.kind == Paint::Kind::None)
            return;
        // Line points are used as given, without the anchor box, so a gradient is spread over the
        // box around the points themselves.
        Bounds lineBox{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Point& p : points) {
            lineBox = {std::min(lineBox.xMin, p.x), std::min(lineBox.yMin, p.y), std::max(lineBox.xMax, p.x),
                       std::max(lineBox.yMax, p.y)};
        }
        m_mesh.clear();
        shape::strokeOpen(points, obj.strokeWidth, m_mesh);
        submitMesh(obj.stroke, lineBox, ctx);
        return;
    }
    default:
        return;
    }

    if (obj.fill.kind != Paint::Kind::None) {
        m_mesh.clear();
        if (convex) {
            shape::fillConvex(path, m_mesh);
        } else {
            shape::fillPolygon(path, m_mesh);
        }
        submitMesh(obj.fill, box, ctx);
    }
    // The stroke is centred on the outline, so half its width lies outside the box; colorAt clamps
    // there and a gradient keeps its end colour.
    if (obj.stroke.kind != Paint::Kind::None && obj.strokeWidth > 0.0f) {
        m_mesh.clear();
        shape::strokeClosed(path, obj.strokeWidth, m_mesh);
        submitMesh(obj.stroke, box, ctx);
    }
}

// A sheet takes precedence over the image's own path. A frame number out of range, or a picture
// that gives no texture, ends in the placeholder.
void SceneDrawer::drawImage(const Image& img, const Context& ctx)
{
    const Bounds box = ownBox(img);
    if (img.sheet) {
        // Frame numbers start at 1, so 0 is already out of range.
        if (img.sheetFrame < 1 || img.sheetFrame > img.sheet->frameCount()) {
            drawPlaceholder(box, ctx);
            return;
        }
        const SheetFrame& f = img.sheet->frame(img.sheetFrame);
        drawFrame(img.sheet->path(), f, img.sheet->contentWidth(), img.sheet->contentHeight(), box, f.displayWidth(),
                  f.displayHeight(), img, ctx);
        return;
    }
    // An image marked missing skips the cache lookup; the empty texture tests false and leads to
    // the placeholder.
    const CachedTexture tex = img.missing ? CachedTexture{} : m_textures.image(img.path, *m_assets);
    if (!tex) {
        drawPlaceholder(box, ctx);
        return;
    }
    drawTextured(tex, box, 0.0f, 0.0f, 1.0f, 1.0f, img.fill, box, ctx);
}

void SceneDrawer::drawSprite(const Sprite& sprite, const Context& ctx)
{
    const Bounds box = ownBox(sprite);
    const SheetPtr& sheet = sprite.sheet();
    // currentFrameRect is reached only for a sheet with at least one frame.
    if (!sheet || sheet->frameCount() == 0) {
        drawPlaceholder(box, ctx);
        return;
    }
    const SheetFrame& f = sprite.currentFrameRect();
    drawFrame(sheet->path(), f, sheet->contentWidth(), sheet->contentHeight(), box, f.displayWidth(), f.displayHeight(),
              sprite, ctx);
}

// Maps a sheet frame to texture coordinates and to the part of the box it covers, then hands both
// to drawTextured.
void SceneDrawer::drawFrame(const std::string& sheetPath, const SheetFrame& frame, float sheetW, float sheetH,
                            Bounds box, float displayW, float displayH, const DisplayObject& obj, const Context& ctx)
{
    const CachedTexture tex = m_textures.image(sheetPath, *m_assets);
    if (!tex) {
        drawPlaceholder(box, ctx);
        return;
    }
    // The sheet size is the divisor for the texture coordinates, so a size that is not positive is
    // replaced by the texture's own. Dividing by the sheet's stated size lets frame rectangles
    // stay in sheet units: x = 64 on a 256 wide sheet gives u = 0.25.
    if (sheetW <= 0.0f)
        sheetW = static_cast<float>(tex.width);
    if (sheetH <= 0.0f)
        sheetH = static_cast<float>(tex.height);
    // A trimmed frame covers only its part of the untrimmed picture the box shows.
    Bounds quad = box;
    // With an untrimmed width of 100 shown in a box 200 wide, sx is 2; a frame with sourceX 10 and
    // width 60 then starts 20 units from the left edge and is 120 wide.
    if (frame.trimmed && displayW > 0.0f && displayH > 0.0f) {
        const float sx = (box.xMax - box.xMin) / displayW;
        const float sy = (box.yMax - box.yMin) / displayH;
        quad.xMin = box.xMin + frame.sourceX * sx;
        quad.yMin = box.yMin + frame.sourceY * sy;
        quad.xMax = quad.xMin + frame.width * sx;
        quad.yMax = quad.yMin + frame.height * sy;
    }
    // The full box is passed as the paint box, so a gradient tint spans the untrimmed picture and
    // does not shift with the trimming.
    drawTextured(tex, quad, frame.x / sheetW, frame.y / sheetH, (frame.x + frame.width) / sheetW,
                 (frame.y + frame.height) / sheetH, obj.fill, box, ctx);
}

// Rasterises glyphs at their size on screen and scales the result back to local units, so that
// ctx.world can place text like anything else.
void SceneDrawer::drawText(const Text& text, const Context& ctx)
{
    if (text.fill.kind == Paint::Kind::None || text.text().empty())
        return;
    const Bounds box = ownBox(text);
    const float size = text.fontSize();
    // Size 20 under a scale of 2.5 asks for 50 pixel glyphs and makes k 0.4, so a texel covers one
    // screen pixel. The lower limit of 1 also keeps the division below from hitting zero.
    const int px = std::clamp(static_cast<int>(std::lround(size * pixelScale(ctx.world))), 1, maxTextPixelSize);
    const float k = size / static_cast<float>(px); // local units per texel
    // Wrapping uses the local font size, not px, so line breaks stay put when the view is scaled.
    const auto& lines = m_textures.lines(text.face(), size, text.text(), text.wrapWidth());
    TTF_Font* font = m_fonts.font(text.face(), px);
    const float boxW = box.xMax - box.xMin;

    if (!font) {
        // No font file: show where the text is as faint boxes of the estimated size.
        const float lineH = 1.2f * size;
        // A copy, so the object's paint keeps its alpha; both colours fade, which covers gradients
        // as well.
        Paint faint = text.fill;
        faint.color.a *= 0.35f;
        faint.color2.a *= 0.35f;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Estimates 0.6 of the font size per byte: 10 bytes at size 20 give 120 units, cut to
            // the box width.
            const float w = std::min(boxW, 0.6f * size * static_cast<float>(lines[i].size()));
            const float x0 = text.align == TextAlign::Left    ? box.xMin
                             : text.align == TextAlign::Right ? box.xMax - w
                                                              : box.xMin + (boxW - w) * 0.5f;
            const float y0 = box.yMin + static_cast<float>(i) * lineH;
            m_mesh.clear();
            // The bar is one font size tall inside a line of 1.2, which leaves a gap of 0.2
            // between lines.
            shape::fillConvex(shape::rectPath({x0, y0 + 0.1f * size, x0 + w, y0 + 1.1f * size}), m_mesh);
            submitMesh(faint, box, ctx);
        }
        return;
    }

    // The font reports its line spacing in pixels at size px; k brings it back to local units.
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * k;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CachedTexture tex = m_textures.textLine(text.face(), px, lines[i]);
        // A line without a texture still takes up its row, because y0 is computed from the index.
        if (!tex)
            continue;
        const float w = static_cast<float>(tex.width) * k;
        const float h = static_cast<float>(tex.height) * k;
        const float x0 = text.align == TextAlign::Left    ? box.xMin
                         : text.align == TextAlign::Right ? box.xMax - w
                                                          : box.xMin + (boxW - w) * 0.5f;
        const float y0 = box.yMin + static_cast<float>(i) * skip;
        drawTextured(tex, {x0, y0, x0 + w, y0 + h}, 0.0f, 0.0f, 1.0f, 1.0f, text.fill, box, ctx);
    }
}

void SceneDrawer::drawTextured(const CachedTexture& tex, Bounds quad, float u0, float v0, float u1, float v1,
                               const Paint& tint, Bounds paintBox, const Context& ctx)
{
    // A batch goes out with one texture. The flush must precede the assignment below, since it
    // sends the old pointer and then resets it to null.
    if (m_batchTexture != tex.texture)
        flush();
    m_batchTexture = tex.texture;
    const Paint& paint = tint.kind == Paint::Kind::None ? Paint{} : tint; // no tint: white

    // SDL's software renderer crashes on large textured triangles that are not axis-aligned
    // (a rotated background, say). Rotated quads are cut into cells small enough, in both
    // screen pixels and texels, for it to draw safely; upright ones go as one quad.
    int nx = 1, ny = 1;
    const Affine& m = ctx.world;
    // Off-diagonal terms mean rotation or skew. Pure scaling and mirroring leave them at zero and
    // keep the single quad.
    if (std::fabs(m.b) > 1e-4f || std::fabs(m.c) > 1e-4f) {
        const float quadW = quad.xMax - quad.xMin, quadH = quad.yMax - quad.yMin;
        const float screenW = std::hypot(m.a, m.b) * quadW, screenH = std::hypot(m.c, m.d) * quadH;
        const float texW = std::fabs(u1 - u0) * static_cast<float>(tex.width);
        const float texH = std::fabs(v1 - v0) * static_cast<float>(tex.height);
        constexpr float maxCell = 128.0f;
        constexpr int maxCells = 64;
        // The larger of screen and texel length decides: 500 pixels showing 300 texels gives 500 /
        // 128, rounded up to 4 cells. The upper limit bounds the vertex count, so beyond 64 * 128
        // = 8192 cells grow past maxCell.
        nx = std::clamp(static_cast<int>(std::ceil(std::max(screenW, texW) / maxCell)), 1, maxCells);
        ny = std::clamp(static_cast<int>(std::ceil(std::max(screenH, texH) / maxCell)), 1, maxCells);
    }
    for (int j = 0; j < ny; ++j) {
        // Edges are computed from the cell index, not accumulated, so one cell's t1 equals the
        // next cell's t0 and no seam opens between them.
        const float t0 = static_cast<float>(j) / ny, t1 = static_cast<float>(j + 1) / ny;
        const float y0 = quad.yMin + (quad.yMax - quad.yMin) * t0, y1 = quad.yMin + (quad.yMax - quad.yMin) * t1;
        const float cv0 = v0 + (v1 - v0) * t0, cv1 = v0 + (v1 - v0) * t1;
        for (int i = 0; i < nx; ++i) {
            const float s0 = static_cast<float>(i) / nx, s1 = static_cast<float>(i + 1) / nx;
            const float x0 = quad.xMin + (quad.xMax - quad.xMin) * s0, x1 = quad.xMin + (quad.xMax - quad.xMin) * s1;
            const float cu0 = u0 + (u1 - u0) * s0, cu1 = u0 + (u1 - u0) * s1;
            const Point corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            const float uv[4][2] = {{cu0, cv0}, {cu1, cv0}, {cu1, cv1}, {cu0, cv1}};
            const int base = static_cast<int>(m_vertices.size());
            for (int k = 0; k < 4; ++k) {
                const Point p = m.apply(corners[k]);
                // The colour is taken at the local corner, before the transform, so a gradient
                // turns with its object.
                m_vertices.push_back(SDL_Vertex{{p.x, p.y},
                                                toSdl(shape::colorAt(paint, paintBox, corners[k]), ctx.alpha),
                                                {uv[k][0], uv[k][1]}});
            }
            m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
}

void SceneDrawer::drawPlaceholder(Bounds box, const Context& ctx)
{
    // A magenta and black checker of the object's size: impossible to miss, never a crash.
    const float w = box.xMax - box.xMin, h = box.yMax - box.yMin;
    if (w <= 0.0f || h <= 0.0f)
        return;
    // Cells are at least 8 units and large enough for about eight along the longer side. A box of
    // 400 by 100 gets cells of 50, in 8 columns and 2 rows.
    const float cell = std::max({8.0f, w / 8.0f, h / 8.0f});
    const Paint magenta = Paint::solid(1.0f, 0.0f, 1.0f);
    const Paint black = Paint::solid(0.0f, 0.0f, 0.0f);
    // One pass per colour, so that a single mesh and paint serve all its cells: even row plus
    // column is magenta, odd is black.
    for (int pass = 0; pass < 2; ++pass) {
        m_mesh.clear();
        int row = 0;
        for (float y = box.yMin; y < box.yMax; y += cell, ++row) {
            int col = 0;
            for (float x = box.xMin; x < box.xMax; x += cell, ++col) {
                if ((row + col) % 2 != pass)
                    continue;
                // The last column and row are cut at the box edge.
                shape::fillConvex(shape::rectPath({x, y, std::min(x + cell, box.xMax), std::min(y + cell, box.yMax)}),
                                  m_mesh);
            }
        }
        submitMesh(pass == 0 ? magenta : black, box, ctx);
    }
}

// Transforms m_mesh to pixels and appends it to the pending batch. The mesh itself is left as it
// is, so callers clear it before building the next one.
void SceneDrawer::submitMesh(const Paint& paint, Bounds paintBox, const Context& ctx)
{
    if (m_mesh.indices.empty())
        return;
    // Plain shapes share the batch whose texture is null; a pending textured batch has to go out
    // first.
    if (m_batchTexture != nullptr)
        flush();
    // Mesh indices count from zero and need shifting past the vertices already queued.
    const int base = static_cast<int>(m_vertices.size());
    const bool solid = paint.kind != Paint::Kind::Gradient;
    const SDL_Color flat = toSdl(paint.color, ctx.alpha);
    for (const Point& p : m_mesh.positions) {
        const Point q = ctx.world.apply(p);
        // Sampled at the local point p, since paintBox is in local units too.
        const SDL_Color c = solid ? flat : toSdl(shape::colorAt(paint, paintBox, p), ctx.alpha);
        m_vertices.push_back(SDL_Vertex{{q.x, q.y}, c, {0.0f, 0.0f}});
    }
    for (int i : m_mesh.indices)
        m_indices.push_back(base + i);
}

// Sends the pending batch and leaves an empty, untextured one, so repeated calls do nothing.
// Clearing the vectors keeps their capacity for the next batch.
void SceneDrawer::flush()
{
    if (!m_indices.empty()) {
        SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
    }
    m_vertices.clear();
    m_indices.clear();
    m_batchTexture = nullptr;
}

void SceneDrawer::setClip(const std::optional<SDL_Rect>& clip)
{
    // SDL applies the clip in force when geometry is submitted, so vertices queued under the old
    // clip must be sent before it changes.
    flush();
    m_clip = clip;
    SDL_RenderSetClipRect(m_renderer, clip ? &*clip : nullptr);
}

} // namespace engine
