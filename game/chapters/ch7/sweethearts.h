#pragma once

#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// Hearts on a honeycomb of cells, some missing. A swipe moves every heart one cell that way at once, where the row
/// of hearts it stands in has a free cell in front before the edge or a missing cell. Directions are 0 up,
/// 1 right-up, 2 right-down, 3 down, 4 left-down, 5 left-up. Won when every target holds a heart.
struct HeartBoard {
    using Move = int;

    bool GetMove(int cell, int direction) const;
    std::vector<Move> Moves() const { return {0, 1, 2, 3, 4, 5}; }
    void Play(Move direction);
    bool IsSolved() const;
    auto operator<=>(const HeartBoard&) const = default;

    std::vector<std::vector<int>> next;
    std::vector<bool> exists;
    std::vector<int> hearts, targets;
};

/// The fair's sweethearts: three stages, each a layout picked from its three. Between stages two doors close over
/// the board and open on the next; after the third the lock opens with them shut. Each cell and heart has a second
/// copy on the fair's panel.
class M7HexagonLock : public LockBase, public DragHandler {
public:
    enum HexagonDirection {
        HexagonDirectionUp,
        HexagonDirectionRightUp,
        HexagonDirectionRightDown,
        HexagonDirectionDown,
        HexagonDirectionLeftDown,
        HexagonDirectionLeftUp
    };
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kDoorSeconds = 0.5f;
    static constexpr float kSwipe = 50;
    static constexpr int kStages = 3;

    static void Describe(Type<M7HexagonLock>& type);
    /// The way a swipe collected so far moves the hearts, or -1.
    static int SwipeOf(Vec2 moved);

    void Check(DataCheck& check) const override;
    void OnDrag(const PointerEvent& event) override;
    /// A swipe of that much, as a drag adds it.
    void AddSwipe(Vec2 moved);
    void MoveHexagon(int direction);
    /// A skip lays the hearts on the targets and shuts the doors.
    void LockOpen() override;
    /// The hearts back on the layout's start, any move under way ended; the stage stays.
    void LockReset() override;

    HeartBoard Board() const;
    /// Each of the nine layouts as it starts.
    std::vector<std::pair<std::string, HeartBoard>> Deals() const;
    int Stage() const { return m_CurrIndex; }
    int Layout() const { return m_RandomIndex; }
    bool IsAction() const { return m_IsAction || m_IsChanging; }

    std::vector<CustomArrays> m_HexagonMoveArrays, m_HexagonmKey, m_HexagonHeartIndex, m_HexagonmShowIndex;
    std::vector<Image*> m_HexagonImage, m_MainHexagonImage, m_HexagonHeartImage, m_MainHexagonHeartImage;
    std::vector<SpriteRef> m_HexagonSprite;
    std::vector<Image*> m_CloseDoorImage;
    std::vector<int> m_Key, m_MyKey, m_InitKey;
    Vec2 m_MoveValue{0};

protected:
    void CloseInit() override;

private:
    HeartBoard LayoutBoard(int layout) const;
    void InitKey();
    void InitHexagon();
    void PlaceHeart(int heart, int cell);
    void MoveDone();
    void CloseDoor();
    void EndMove();

    int m_CurrIndex = 0;
    int m_RandomIndex = 0;
    int m_Moving = 0;
    bool m_IsAction = false;
    bool m_IsChanging = false;
};

}  // namespace Hollowmere
