#include "engine/render/opacity.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Blocks along the longer side of a picture.
constexpr int kMostBlocks = 64;
constexpr std::size_t kMostAnswers = 16;

}  // namespace

Opacity::Opacity(const Bitmap& pixels) : m_Size(pixels.size) {
    if (m_Size.x <= 0 || m_Size.y <= 0) return;
    m_Block = std::max(1, (std::max(m_Size.x, m_Size.y) + kMostBlocks - 1) / kMostBlocks);
    m_Blocks = (m_Size + (m_Block - 1)) / m_Block;
    m_IsOpaque.assign(static_cast<std::size_t>(m_Blocks.x) * m_Blocks.y, 1);
    m_IsWhole = true;
    for (int y = 0; y < m_Size.y; ++y) {
        std::uint8_t* row = &m_IsOpaque[static_cast<std::size_t>(y / m_Block) * m_Blocks.x];
        const Pixel* pixel = &pixels.At(0, y);
        for (int x = 0; x < m_Size.x; ++x, ++pixel) {
            if (pixel->a == 255) continue;
            row[x / m_Block] = 0;
            m_IsWhole = false;
        }
    }
}

Rect Opacity::OpaqueWithin(const Rect& uv) const {
    for (const auto& [asked, answer] : m_Answers) {
        if (asked == uv) return answer;
    }
    // Blocks that lie wholly within the part asked about; the last in a row or column may be short.
    const auto blockRange = [&](float low, float high, int axis) {
        const float from = std::min(low, high) * m_Size[axis], to = std::max(low, high) * m_Size[axis];
        const int first = static_cast<int>(std::ceil(from / m_Block - 1e-4f));
        int end = static_cast<int>(std::floor(to / m_Block + 1e-4f));
        if (to >= m_Size[axis] - 1e-3f) end = m_Blocks[axis];
        return std::pair{std::max(first, 0), std::min(end, m_Blocks[axis])};
    };
    const auto [x0, x1] = blockRange(uv.min.x, uv.max.x, 0);
    const auto [y0, y1] = blockRange(uv.min.y, uv.max.y, 1);

    // The largest rectangle under the skyline of opaque blocks, row by row.
    struct Best {
        long area = 0;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    } best;
    std::vector<int> heights(std::max(0, x1 - x0) + 1, 0);
    std::vector<int> stack;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            heights[x - x0] = m_IsOpaque[static_cast<std::size_t>(y) * m_Blocks.x + x] ? heights[x - x0] + 1 : 0;
        stack.clear();
        for (int i = 0; i <= x1 - x0; ++i) {
            const int height = i < x1 - x0 ? heights[i] : 0;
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
        answer = {{edge(best.x0, 0) + texel.x, edge(best.y0, 1) + texel.y},
                  {edge(best.x1, 0) - texel.x, edge(best.y1, 1) - texel.y}};
    }
    if (m_Answers.size() == kMostAnswers) m_Answers.erase(m_Answers.begin());
    m_Answers.emplace_back(uv, answer);
    return answer;
}

}  // namespace Engine
