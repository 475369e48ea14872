#pragma once

#include <array>
#include <compare>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// A figure of dots and segments drawn in one stroke: the stroke starts on any dot, then goes from dot to dot along
/// segments not yet drawn, and the figure is done when every segment is.
struct OneStroke {
    struct Move {
        int segment = 0;
        int dot = 0;  ///< where the stroke then is
        auto operator<=>(const Move&) const = default;
    };

    /// The first segment between the two dots, in either order, or -1.
    int SegmentBetween(int a, int b) const;
    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const;
    auto operator<=>(const OneStroke&) const = default;

    int dots = 0;
    std::vector<std::array<int, 2>> segments;
    int at = -1;              ///< the stroke's dot; -1 before it starts
    std::vector<bool> drawn;  ///< by segment
};

/// The roof's stars: a figure joined in one stroke of the finger, each segment once. A dot counts as touched within 20
/// units of it on both axes. Lifting the finger wipes the stroke, so the solved picture comes from the solved look.
class C6PDrawLineLock : public LockBase, public DragHandler {
public:
    static constexpr float kReach = 20;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kShowSeconds = 1;
    static constexpr char kDrawSound[] = "Put";

    static void Describe(Type<C6PDrawLineLock>& type);

    void Check(DataCheck& check) const override;
    /// Skipped, the whole figure lights.
    void LockOpen() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The dot under a pointer, or -1.
    int GetPosIndex(const PointerEvent& event) const;
    int IsConnectLineIndex(int a, int b) const;
    void ShowLight(int dot);
    void HideAllLight();

    /// The figure with nothing drawn.
    OneStroke Board() const;
    /// Where the dots are in the drawing area.
    Vec2 DotPlace(int dot) const { return m_LightImage[dot]->GetNode()->AnchoredPosition(); }
    /// The dots' lights, each standing on its dot.
    const std::vector<Image*>& Lights() const { return m_LightImage; }
    const std::vector<int>& Drawn() const { return LineList; }
    int StrokeDot() const { return m_MoveIndex; }

private:
    void FadeAll(float alpha, float seconds) const;
    void EndStroke();

    Node* m_Trans = nullptr;
    std::vector<Image*> m_LightImage, m_LinesImage;
    std::vector<CustomArrays> m_MoveArray;

    std::vector<int> LineList;
    int m_MoveIndex = -1;
    bool m_StartDraw = false;
};

}  // namespace Hollowmere
