/*
 * Sorts a picture's blocks by alpha into opaque, clear and mixed, once, when it is built, and
 * gathers the painted ones into a few rectangles. Later questions about a part of the picture run
 * on the blocks alone, never on the pixels: the part is narrowed to whole blocks, the largest
 * rectangle of the wanted kind is searched for in them, and the answer is remembered by the exact
 * part asked about.
 */
#include "engine/render/opacity.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Blocks along the longer side of a picture.
constexpr int kMostBlocks = 64;
// Kept small because the answers are searched one by one.
constexpr std::size_t kMostAnswers = 16;
/// A picture painted in more pieces than this, or over more than this share of it, is taken as painted throughout.
constexpr std::size_t kMostPaintedParts = 24;
constexpr float kMostPaintedShare = .6f;

/// Runs of marked blocks, row by row, each carried on by the run of the next row that starts and ends alike; in block
/// units. Empty when there are too many.
std::vector<Rect> RunsOf(const std::vector<std::uint8_t>& isMarked, Int2 blocks) {
    std::vector<Rect> runs;
    std::vector<std::size_t> lastRow, thisRow;
    for (int y = 0; y < blocks.y; ++y) {
        thisRow.clear();
        const std::uint8_t* row = &isMarked[static_cast<std::size_t>(y) * blocks.x];
        for (int x = 0; x < blocks.x;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const float start = static_cast<float>(x);
            while (x < blocks.x && row[x]) ++x;
            // Only a run that reached the row just before can be carried on. Blocks 2 to 4 marked
            // in rows 0 and 1 make one rectangle from (2, 0) to (5, 2); were row 1 marked from 2
            // to 5, it would start a second.
            const auto carried = std::ranges::find_if(lastRow, [&](std::size_t i) {
                return runs[i].min.x == start && runs[i].max.x == static_cast<float>(x);
            });
            if (carried != lastRow.end()) {
                runs[*carried].max.y = static_cast<float>(y + 1);
                thisRow.push_back(*carried);
            } else {
                thisRow.push_back(runs.size());
                runs.push_back({{start, static_cast<float>(y)}, {static_cast<float>(x), static_cast<float>(y + 1)}});
            }
            if (runs.size() > kMostPaintedParts) return {};
        }
        std::swap(lastRow, thisRow);
    }
    return runs;
}

}  // namespace

Opacity::Opacity(const Bitmap& pixels) : m_Size(pixels.size) {
    if (m_Size.x <= 0 || m_Size.y <= 0) return;
    // Both divisions round up: 1000 by 300 pixels gives blocks of 16, 63 across and 19 down, the
    // last column 8 pixels wide and the last row 12 high.
    m_Block = std::max(1, (std::max(m_Size.x, m_Size.y) + kMostBlocks - 1) / kMostBlocks);
    m_Blocks = (m_Size + (m_Block - 1)) / m_Block;
    m_Kinds.assign(static_cast<std::size_t>(m_Blocks.x) * m_Blocks.y, kOpaque);
    m_IsWhole = m_HasOpaque = true;
    std::vector<std::uint8_t> isPainted(m_Kinds.size(), 0);
    for (int y = 0; y < m_Size.y; ++y) {
        std::uint8_t* row = &m_Kinds[static_cast<std::size_t>(y / m_Block) * m_Blocks.x];
        const Pixel* pixel = &pixels.At(0, y);
        std::uint8_t* painted = &isPainted[static_cast<std::size_t>(y / m_Block) * m_Blocks.x];
        for (int x = 0; x < m_Size.x; ++x, ++pixel) {
            if (pixel->a != 0) painted[x / m_Block] = 1;
            if (pixel->a == 255) continue;
            row[x / m_Block] = kMixed;
            m_IsWhole = false;
        }
    }
    // The painted parts stay empty here, which stands for painted throughout.
    if (m_IsWhole) return;
    m_HasOpaque = false;
    for (std::size_t i = 0; i < m_Kinds.size(); ++i) {
        // Mixed until now, as a clear pixel is not opaque either; only a block without a single
        // painted pixel becomes clear.
        if (!isPainted[i]) m_Kinds[i] = kClear;
        m_HasOpaque |= m_Kinds[i] == kOpaque;
        m_HasClear |= m_Kinds[i] == kClear;
    }
    const std::vector<Rect> runs = RunsOf(isPainted, m_Blocks);
    float area = 0;
    const Vec2 texel = 1.f / Vec2(m_Size);
    for (const Rect& run : runs) {
        const Vec2 from = run.min * static_cast<float>(m_Block) - 1.f, to = run.max * static_cast<float>(m_Block) + 1.f;
        const Rect part{Vec2{std::max(from.x, 0.f), std::max(from.y, 0.f)} * texel,
                        Vec2{std::min(to.x, float(m_Size.x)), std::min(to.y, float(m_Size.y))} * texel};
        // Parts that overlap by their added texels are counted twice, so the sum can only
        // overstate the share.
        area += part.Size().x * part.Size().y;
        m_Painted.push_back(part);
    }
    if (area > kMostPaintedShare) m_Painted.clear();
}

Rect Opacity::OpaqueWithin(const Rect& uv) const {
    return m_HasOpaque ? LargestWithin(uv, kOpaque, m_OpaqueAnswers) : Rect{};
}

Rect Opacity::ClearWithin(const Rect& uv) const {
    return m_HasClear ? LargestWithin(uv, kClear, m_ClearAnswers) : Rect{};
}

Rect Opacity::LargestWithin(const Rect& uv, std::uint8_t kind, std::vector<std::pair<Rect, Rect>>& answers) const {
    if (m_Kinds.empty()) return {};
    for (const auto& [asked, answer] : answers) {
        if (asked == uv) return answer;
    }
    // Blocks that lie wholly within the part asked about; the last in a row or column may be short.
    const auto blockRange = [&](float low, float high, int axis) {
        // A mirrored part has its ends swapped, so they are put in order first.
        const float from = std::min(low, high) * m_Size[axis], to = std::max(low, high) * m_Size[axis];
        // The small allowance keeps a block whose edge meets the part's but for rounding: an edge
        // at 2.00003 blocks still starts at block 2, not 3.
        const int first = static_cast<int>(std::ceil(from / m_Block - 1e-4f));
        int end = static_cast<int>(std::floor(to / m_Block + 1e-4f));
        // A short last block would be lost to the rounding down: 1000 pixels in blocks of 16 end
        // at 62.5, yet block 62 lies wholly within.
        if (to >= m_Size[axis] - 1e-3f) end = m_Blocks[axis];
        return std::pair{std::max(first, 0), std::min(end, m_Blocks[axis])};
    };
    const auto [x0, x1] = blockRange(uv.min.x, uv.max.x, 0);
    const auto [y0, y1] = blockRange(uv.min.y, uv.max.y, 1);

    // The largest rectangle under the skyline of marked blocks, row by row.
    struct Best {
        long area = 0;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    } best;
    std::vector<int> heights(std::max(0, x1 - x0) + 1, 0);
    std::vector<int> stack;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            heights[x - x0] = m_Kinds[static_cast<std::size_t>(y) * m_Blocks.x + x] == kind ? heights[x - x0] + 1 : 0;
        stack.clear();
        for (int i = 0; i <= x1 - x0; ++i) {
            // The extra column of height 0 past the end empties the stack, so that rectangles
            // reaching the right edge are measured too.
            const int height = i < x1 - x0 ? heights[i] : 0;
            // The stack holds columns of rising height. For heights 2, 3, 3, 1 the second 3
            // replaces the first but still reaches back to column 1, so the 1 closes a rectangle
            // of 3 by 2, area 6.
            while (!stack.empty() && heights[stack.back()] >= height) {
                const int top = heights[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                if (const long area = static_cast<long>(top) * (i - left); area > best.area)
                    best = {area, x0 + left, x0 + i, y + 1 - top, y + 1};
            }
            if (i < x1 - x0) stack.push_back(i);
        }
    }

    Rect answer;
    if (best.area > 0) {
        const Vec2 texel = 1.f / Vec2(m_Size);
        const auto edge = [&](int block, int axis) { return std::min(block * m_Block, m_Size[axis]) * texel[axis]; };
        // The texel is taken off at the picture's own border as well; a rectangle two texels wide
        // is left with no width.
        answer = {{edge(best.x0, 0) + texel.x, edge(best.y0, 1) + texel.y},
                  {edge(best.x1, 0) - texel.x, edge(best.y1, 1) - texel.y}};
    }
    // The oldest answer goes first, however often it was used; empty answers are kept too, which
    // spares a repeated search.
    if (answers.size() == kMostAnswers) answers.erase(answers.begin());
    answers.emplace_back(uv, answer);
    return answer;
}

}  // namespace Engine
