#pragma once

#include <array>
#include <vector>

#include "engine/ui/text.h"
#include "game/framework/hotspots/scratch_surface.h"
#include "game/framework/locks/wheel_locks.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The curtain's paint: painting works as on any scratch surface, and each finished stroke is remembered, but the
/// curtain is never done, however much is painted.
class C5CRDraw : public UIDETB {
public:
    static void Describe(Type<C5CRDraw>& type);

    void OnPointerUp(const PointerEvent& data) override;
    /// Takes all the paint off.
    void ClearButton();

    static constexpr char kStrokeKey[] = "C5CRDrawBrush";
};

/// The painted curtain in room 9. It hides eleven digits, each digit once and 0 twice, shuffled afresh at every
/// set-up; the store cupboard's digit strips open on the first of them. With the brush in hand, the reset button
/// takes the paint off. Its completion (the room's curtain painted) runs at each opening and closing once a stroke
/// has been painted.
class C5CRCurtainPop : public BagPopBase {
public:
    static constexpr int kDigits = 11;
    static constexpr char kBrushKey[] = "GetQNW_5JSA_Brush";

    static void Describe(Type<C5CRCurtainPop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void Close() override;
    void DrawReset();

    const std::array<int, kDigits>& Digits() const { return m_KeyInt; }

private:
    C5CRDraw* m_Draw = nullptr;
    std::vector<Text*> m_NumberText, m_MainNumberText;  ///< the digits in the close-up and in the room
    std::array<int, kDigits> m_KeyInt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    LockSliderText* m_Lock = nullptr;
};

}  // namespace Hollowmere
