#pragma once

#include <vector>

#include "game/chapters/ch4/path_grid.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// A hole of the embroidery frame.
class C6LimitButton : public PathGridButton {
public:
    static void Describe(Type<C6LimitButton>& type);
};

/// The embroidery frame: pairs of thread ends joined by threads drawn through neighbouring holes, a thread drawn
/// across another cutting that one short. It opens once every pair is joined and no hole is left empty. Of its three
/// layouts the third is played. A thread's ends are lit once it joins them.
class C6LockDragNoCross : public PathGridLock {
public:
    static void Describe(Type<C6LockDragNoCross>& type);

    void Check(DataCheck& check) const override;
    /// Skipped, the answer's threads replace whatever was drawn.
    void LockOpen() override;

    int Colours() const { return static_cast<int>(m_InitPoint3.size()); }
    /// Both of the colour's ends (from 1) on its thread.
    bool IsJoined(int colour) const;
    bool IsConnect() const;
    /// The answer's thread of a colour (from 1), from its first end.
    const std::vector<int>& Thread(int colour) const { return m_LineKey3[colour - 1].Array; }

private:
    void CloseInit() override;
    void Redraw() override;
    /// Drawing stops where a thread reaches its other end; only then is the frame judged.
    bool IsOpenedByStroke(bool) const override { return !m_Paths.isDown && IsConnect(); }

    std::vector<CustomArrays> m_InitPoint1, m_InitPoint2, m_InitPoint3, m_LineKey1, m_LineKey2, m_LineKey3;
    std::vector<SpriteRef> m_LightSprites;
};

}  // namespace Hollowmere
