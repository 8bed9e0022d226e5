#include "engine/display/Outline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Solid cells of the coarse mask, one byte a cell, row-major.
struct CellGrid {
    int cols = 0;
    int rows = 0;
    std::vector<std::uint8_t> solid;
    [[nodiscard]] bool at(int c, int r) const
    {
        return c >= 0 && r >= 0 && c < cols && r < rows && solid[static_cast<std::size_t>(r * cols + c)] != 0;
    }
};

// Keeps only the largest 4-connected group of solid cells: the figure itself, without the
// sparkles and specks that float around it.
void keepLargestGroup(CellGrid& g)
{
    std::vector<int> group(g.solid.size(), -1);
    std::vector<int> sizes;
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(g.solid.size()); ++start) {
        if (!g.solid[static_cast<std::size_t>(start)] || group[static_cast<std::size_t>(start)] >= 0)
            continue;
        const int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        stack.assign(1, start);
        group[static_cast<std::size_t>(start)] = id;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++sizes.back();
            const int c = cell % g.cols, r = cell / g.cols;
            const int next[4][2] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
            for (const auto& n : next) {
                if (!g.at(n[0], n[1]))
                    continue;
                const int k = n[1] * g.cols + n[0];
                if (group[static_cast<std::size_t>(k)] < 0) {
                    group[static_cast<std::size_t>(k)] = id;
                    stack.push_back(k);
                }
            }
        }
    }
    const int best = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (std::size_t i = 0; i < g.solid.size(); ++i)
        g.solid[i] = group[i] == best ? 1 : 0;
}

// Walks the outer boundary of the solid cells along cell edges, solid on the right, so the
// corners come out clockwise on a y-down screen. At a corner where two cells touch only
// diagonally the walk turns right, which keeps the polygon from crossing itself.
std::vector<Point> walkBoundary(const CellGrid& g)
{
    int startC = -1, startR = -1;
    for (int r = 0; r < g.rows && startC < 0; ++r) {
        for (int c = 0; c < g.cols; ++c) {
            if (g.at(c, r)) {
                startC = c;
                startR = r;
                break;
            }
        }
    }
    if (startC < 0)
        return {};
    // Directions: 0 right, 1 down, 2 left, 3 up. Moving in direction d from corner (x, y),
    // the cell on the right of the edge is `rightCell`, the one on the left `leftCell`.
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    const auto rightCell = [&](int x, int y, int d) {
        switch (d) {
        case 0: return g.at(x, y);         // edge along the top of cell (x, y)
        case 1: return g.at(x - 1, y);     // edge along the right of cell (x - 1, y)
        case 2: return g.at(x - 1, y - 1); // edge along the bottom of cell (x - 1, y - 1)
        default: return g.at(x, y - 1);    // edge along the left of cell (x, y - 1)
        }
    };
    const auto leftCell = [&](int x, int y, int d) {
        switch (d) {
        case 0: return g.at(x, y - 1);
        case 1: return g.at(x, y);
        case 2: return g.at(x - 1, y);
        default: return g.at(x - 1, y - 1);
        }
    };
    const auto isBoundary = [&](int x, int y, int d) { return rightCell(x, y, d) && !leftCell(x, y, d); };

    std::vector<Point> corners;
    int x = startC, y = startR, d = 0;
    const std::size_t limit = static_cast<std::size_t>(4 * (g.cols + 1) * (g.rows + 1));
    do {
        corners.push_back({static_cast<float>(x), static_cast<float>(y)});
        x += dx[d];
        y += dy[d];
        // Right turn first, then straight on, then left.
        for (const int turn : {1, 0, 3}) {
            const int nd = (d + turn) % 4;
            if (isBoundary(x, y, nd)) {
                d = nd;
                break;
            }
        }
    } while ((x != startC || y != startR || d != 0) && corners.size() < limit);

    // Drop the corners that lie on a straight run.
    std::vector<Point> out;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& prev = corners[(i + corners.size() - 1) % corners.size()];
        const Point& cur = corners[i];
        const Point& next = corners[(i + 1) % corners.size()];
        const float turn = (cur.x - prev.x) * (next.y - cur.y) - (cur.y - prev.y) * (next.x - cur.x);
        if (turn != 0.0f)
            out.push_back(cur);
    }
    return out;
}

} // namespace

std::vector<Point> traceOutline(const PixelData& pixels, TexelRect rect, float coarseness, float alphaThreshold)
{
    const int x0 = std::clamp(rect.x, 0, pixels.width);
    const int y0 = std::clamp(rect.y, 0, pixels.height);
    const int x1 = std::clamp(rect.x + rect.width, 0, pixels.width);
    const int y1 = std::clamp(rect.y + rect.height, 0, pixels.height);
    if (x1 <= x0 || y1 <= y0 || pixels.rgba.size() < static_cast<std::size_t>(pixels.width * pixels.height * 4))
        return {};
    const int step = std::max(1, static_cast<int>(std::lround(coarseness)));
    const auto limit = static_cast<int>(std::clamp(alphaThreshold, 0.0f, 1.0f) * 255.0f);

    CellGrid grid;
    grid.cols = (x1 - x0 + step - 1) / step;
    grid.rows = (y1 - y0 + step - 1) / step;
    grid.solid.assign(static_cast<std::size_t>(grid.cols * grid.rows), 0);
    bool any = false;
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            const int cx = x0 + c * step, cy = y0 + r * step;
            bool solid = false;
            for (int y = cy; y < std::min(cy + step, y1) && !solid; ++y) {
                for (int x = cx; x < std::min(cx + step, x1) && !solid; ++x)
                    solid = pixels.alphaAt(x, y) > limit;
            }
            grid.solid[static_cast<std::size_t>(r * grid.cols + c)] = solid ? 1 : 0;
            any = any || solid;
        }
    }
    if (!any)
        return {};
    keepLargestGroup(grid);

    // Cell corners to texels; the last row and column of cells may be cut short by the frame.
    std::vector<Point> outline = walkBoundary(grid);
    const auto w = static_cast<float>(x1 - x0), h = static_cast<float>(y1 - y0);
    for (Point& p : outline) {
        p.x = std::min(p.x * static_cast<float>(step), w);
        p.y = std::min(p.y * static_cast<float>(step), h);
    }
    return outline;
}

} // namespace engine
