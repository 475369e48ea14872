#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// Where a picture hides what lies beneath it, and where it shows at all: it is cut into blocks of a few pixels, and
/// knows which of them are opaque throughout and which are clear throughout.
class Opacity {
public:
    Opacity() = default;
    explicit Opacity(const Bitmap& pixels);

    bool IsWhole() const { return m_IsWhole; }
    /// The largest rectangle of opaque blocks within that part of the picture (uv), less a texel all round so that
    /// smooth sampling stays opaque in it; empty when there is none.
    Rect OpaqueWithin(const Rect& uv) const;
    /// The largest rectangle of clear blocks within that part of the picture (uv), less a texel all round so that
    /// smooth sampling stays clear in it; empty when there is none.
    Rect ClearWithin(const Rect& uv) const;
    /// The parts of the picture (uv) that hold its blocks with anything in them, a texel larger all round; empty when
    /// that is not known, or when they are so many or cover so much of it that its bounds do as well.
    const std::vector<Rect>& Painted() const { return m_Painted; }

private:
    /// Of the blocks of that kind.
    Rect LargestWithin(const Rect& uv, std::uint8_t kind, std::vector<std::pair<Rect, Rect>>& answers) const;

    static constexpr std::uint8_t kMixed = 0, kOpaque = 1, kClear = 2;

    Int2 m_Size{0};
    int m_Block = 1;
    Int2 m_Blocks{0};
    std::vector<std::uint8_t> m_Kinds;  ///< by block, in rows from the bottom
    bool m_IsWhole = false;
    /// Whether any block is opaque, or clear.
    bool m_HasOpaque = false, m_HasClear = false;
    std::vector<Rect> m_Painted;
    /// The last answers: a picture is asked about the same few parts, frame after frame.
    mutable std::vector<std::pair<Rect, Rect>> m_OpaqueAnswers, m_ClearAnswers;
};

}  // namespace Engine
