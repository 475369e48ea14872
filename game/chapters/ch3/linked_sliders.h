#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Upright sliders, each dragged with others along or against it, that run between -`maxY` and `maxY` and come in at
/// one end when they leave by the other. They are level when the first lies within `alignment` of 0 and every other
/// within `excursion` of the first.
struct LinkedSliders {
    struct Move {
        int slider = 0;
        float by = 0;
        auto operator<=>(const Move&) const = default;
    };
    /// Drags that `Solve` makes at the most.
    static constexpr float kLongestDrag = 5;

    /// Any slider, a step either way.
    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const;
    /// Drags of up to `kLongestDrag` that bring every slider to 0, where the links allow it.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const LinkedSliders&) const = default;

    /// How a drag of 1 on `slider` moves each of them.
    std::vector<float> Effect(int slider) const;

    std::vector<float> heights;
    /// Each slider's link: with 0 the second goes against it; with 1 the third; with 2 the first goes along and the
    /// second against; any other moves it alone.
    std::vector<int> links;
    float maxY = 240, alignment = 240, excursion = 10;
};

class M3PharmacyPosItem;

/// The pharmacy's linked sliders, which open when they lie level. The rules are `LinkedSliders`.
class M3PharmacyPosLock : public LockBase {
public:
    static void Describe(Type<M3PharmacyPosLock>& type);

    void Check(DataCheck& check) const override;
    /// The sliders slide to 0, which is how a skip leaves them too.
    void LockOpen() override;
    void LockReset() override;

    void OnDrag(const M3PharmacyPosItem& item, float by);
    void EndDrag();
    LinkedSliders Board() const;
    /// The sliders, in the order of `Board`'s heights.
    const std::vector<M3PharmacyPosItem*>& Items() const { return m_PosItems; }

private:
    void CloseInit() override;
    void InitPos();
    LinkedSliders Sliders(std::vector<float> heights) const;

    std::vector<M3PharmacyPosItem*> m_PosItems;
    std::vector<float> m_InitY;
    int m_MoveMaxY = 240;
    int m_Alignment = 240;
    float m_Excursion = 10;
};

/// A slider, which hands its drags to its lock. A press that strays too little to start a drag is a nudge by what it
/// strayed, so that a slider can be set finer than the shortest drag.
class M3PharmacyPosItem : public Component, public DragHandler, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Type<M3PharmacyPosItem>& type);

    void OnLoaded() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Takes the press, so that its release comes here.
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

    Node* m_trans = nullptr;
    bool m_IsBeginTouch = false;
    M3PharmacyPosLock* m_PosLock = nullptr;
    int ID = 0;
};

}  // namespace Hollowmere
