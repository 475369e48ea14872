#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Whether two ropes, each from one knot to another, cross: touching ends count, and so do two ropes on one line,
/// wherever they lie along it.
bool AreRopesCrossed(Vec2 p0, Vec2 p1, Vec2 q0, Vec2 q1);

class C4LakeRopeLock;

/// A knot of the lake's ropes, which passes its drags to the lock and stays within its box.
class C4LakeRopeItem : public Component, public DragHandler {
public:
    static void Describe(Type<C4LakeRopeItem>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int m_Index = 0;
    C4LakeRopeLock* m_Lock = nullptr;
    Vec2 m_MinPos{-240, -200}, m_MaxPos{240, 200};
};

/// A rope drawn from one knot to the other, every frame.
class C4LakeRopeDrawLine : public Component {
public:
    static void Describe(Type<C4LakeRopeDrawLine>& type);

    void OnStart() override;
    void OnLateUpdate() override;
    /// Only once a knot has moved.
    double SecondsUntilDue() const override;

    Node* Point1 = nullptr;
    Node* Point2 = nullptr;
    Image* Line = nullptr;
    float lineWidth = 15;

private:
    /// Where the knots were when the rope was last drawn; none before it first was.
    std::optional<std::array<Vec2, 2>> m_Drawn;
};

/// The lake's ropes: eight knots joined by twelve ropes as the edges of a cube. The player drags knots until no rope
/// crosses another; every rope shows whether it is crossed as the knots move, and a release with none crossed opens
/// the lock.
class C4LakeRopeLock : public LockBase {
public:
    static constexpr std::array<std::array<int, 2>, 12> kRopes{
        {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6}, {6, 7}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

    static void Describe(Engine::Type<C4LakeRopeLock>& type);

    void Check(DataCheck& check) const override;
    void OnEnable() override;
    void LockReset() override;

    void BeginDrag(C4LakeRopeItem& knot);
    void Drag(C4LakeRopeItem& knot, Vec2 pointerDelta);
    void EndDrag();
    /// Marks every rope crossed that crosses a rope with no knot in common, and shows it.
    void UpdateCrossings();
    bool IsCrossed(int rope) const { return Type1Key[rope]; }

    int Type = 1;

private:
    void CloseInit() override;

    std::vector<Node*> m_TriggerRect;
    Node* m_DragItemTrans = nullptr;
    std::vector<Vec2> m_initTriggerVector2;
    std::vector<Image*> TypeLine;
    std::vector<SpriteRef> m_Sprite;  ///< free, crossed
    std::array<bool, 12> Type1Key{};
};

}  // namespace Hollowmere
