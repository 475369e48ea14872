#pragma once

#include <compare>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The tree house's sliding box: ten slots in two rows of five, 0 empty or a piece number. A piece slides into the
/// free slot beside it in its row; the disc in the middle column carries its pocket, slot 2 in orientation 0 and slot
/// 7 in orientation 1, and a half turn takes the piece in the pocket to the other row. The disc's other slot cannot be
/// entered. Only a slide is judged, so the last move is a slide.
struct TreeBoxBoard {
    struct Move {
        int slot = 0;
        int way = 0;  ///< -1 left, +1 right, 0 a turn of the disc
        auto operator<=>(const Move&) const = default;
    };
    static constexpr int kSlots = 10, kRow = 5;

    /// Whether the piece in `slot` may slide one slot `way`; an empty slot may not.
    bool CanSlide(int slot, int way) const;
    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const { return !isTurned && slots == key; }
    auto operator<=>(const TreeBoxBoard&) const = default;

    std::vector<int> slots;
    int direction = 0;
    std::vector<int> key;
    bool isTurned = false;  ///< the last move was a turn
};

class C4TreeHBoxLock;

/// A piece of the sliding box, swiped sideways.
class C4TreeHGraphItem : public Component, public DragHandler {
public:
    static void Describe(Type<C4TreeHGraphItem>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A slide has ended: with the finger still down the swipe goes on.
    void SetBeginTouch(Vec2 point);

    C4TreeHBoxLock* gameLock = nullptr;
    Vec2 m_itemPoint{0};
    int m_itemIndex = 0;  ///< its slot
    int m_index = 0;      ///< its picture's number
    int m_Key = 0;        ///< its piece number
    Vec2 m_touchPoint{0};
    bool m_isBeginTouch = false;
    bool m_IsEndTouch = false;
};

/// The sliding box in the tree house. Any trigger turns the disc; the pieces are swiped.
class C4TreeHBoxLock : public LockBase {
public:
    static void Describe(Type<C4TreeHBoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Slides piece picture `index` from slot `value` one slot left (`upDown`) or right.
    void GraphSlide(int index, int value, bool upDown);
    /// The pieces take no more swipes, and a skip shows the solved look.
    void LockOpen() override;
    /// Ignored while the disc turns or a piece slides.
    void LockReset() override;

    TreeBoxBoard Board() const { return {m_MyKey, m_direction, m_Key}; }
    bool IsBusy() const { return m_isGearAction || m_isSliding; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void GearAction();
    void ShowSolved();
    /// The pieces of `slots`, in slot order, on their start points with their own pictures.
    void PlacePieces(const std::vector<int>& slots, float rotation) const;
    void SetPiecesTouch(bool takesTouches) const;
    void SetDiscTouch(bool takesTouches) const;
    /// Ends a slide or a turn where it stands, the carried piece back in the box.
    void StopMoves();

    std::vector<int> m_MyKey, m_Key;
    std::vector<SpriteRef> m_Sprites;
    std::vector<Image*> m_graphImage;
    Image* m_graphActionImage = nullptr;
    Image* m_bgImage = nullptr;
    float m_ExcursionX = 102;

    std::vector<int> m_initKey;
    bool m_isGearAction = false;
    bool m_isSliding = false;
    int m_direction = 0;
    Node* m_Carried = nullptr;
};

}  // namespace Hollowmere
