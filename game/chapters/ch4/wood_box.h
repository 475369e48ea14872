#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Tiles of 0 and 1 on a grid `columns` wide, of which a move flips every tile of a rectangle two or more tiles each
/// way, until none is 1.
struct WoodBoxBoard {
    struct Move {
        int from = 0, to = 0;  ///< opposite corners
        auto operator<=>(const Move&) const = default;
    };

    std::vector<Move> Moves() const;
    void Play(const Move& move);
    bool IsSolved() const;
    /// Rectangles to flip once each, worked out as sums of flips.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const WoodBoxBoard&) const = default;

    /// The tiles of the rectangle, from the corner `from` row by row towards `to`.
    static std::vector<int> Rectangle(int from, int to, int columns);

    std::vector<int> tiles;
    int columns = 5;
};

/// The wooden box's lid as the scene lays it out, five tiles wide and four high: the start is these rectangles (rows
/// 0-1 by columns 0-2, rows 1-3 by columns 2-3, rows 2-3 by columns 0-1) flipped over a clear lid, so flipping them
/// again clears it.
inline const std::vector<WoodBoxBoard::Move> kWoodBoxRectangles{{0, 7}, {7, 18}, {10, 16}};
std::vector<int> WoodBoxStart();

class M4WoodBoxLock;

/// A tile of the wooden box's lid, which tells the lock of presses, entries and releases.
class M4WoodBoxItem : public Component, public PointerDownHandler, public PointerEnterHandler, public PointerUpHandler {
public:
    static void Describe(Type<M4WoodBoxItem>& type);

    void Init(int index, int state, M4WoodBoxLock* lock, const std::vector<SpriteRef>& sprites);
    void SetSprite(int state, const std::vector<SpriteRef>& sprites);
    int GetKey() const { return m_Key; }
    Node* GetTrans() const { return GetNode(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    int ID = 0;
    int m_Key = 0;
    Image* m_LockImage = nullptr;
    M4WoodBoxLock* m_Lock = nullptr;
};

/// The wooden box's lid: press a tile and drag to another, and on release every tile of the rectangle between them
/// flips, when it spans two rows and two columns or more. It opens when no tile shows 1.
class M4WoodBoxLock : public LockBase {
public:
    static void Describe(Type<M4WoodBoxLock>& type);

    void Check(DataCheck& check) const override;
    /// Taps on the triggers do nothing: the tiles are played by pressing and dragging.
    void Btn_TriggerClick(int /*index*/) override {}
    void LockOpen() override;
    void LockReset() override;

    void OnPointerDown(int tile);
    void OnPointerEnter(int tile);
    void OnPointerUp();
    /// The rectangle from the pressed tile to this one.
    std::vector<int> GetChooseIndex(int tile);
    void HideChoose() const;
    bool IsComplete() const;
    void BtnTest() { m_IsTest = !m_IsTest; }
    void RandomKey() {}

    WoodBoxBoard Board() const;
    WoodBoxBoard Puzzle() const { return {m_InitKey, Row}; }

    int Row = 5;

private:
    void OpenInit() override;
    void CloseInit() override;
    void ShowTiles(const std::vector<int>& states) const;

    std::vector<M4WoodBoxItem*> m_LockItem;
    std::vector<int> m_InitKey;
    std::vector<SpriteRef> m_LockSprite;
    std::vector<Image*> m_ChooseImage;
    int m_ChooseIndex = -1, m_ChooseIndex2 = -1;
    int m_ChooseRow = 0, m_ChooseList = 0;
    std::vector<int> m_ChooseLock;
    bool m_IsTest = false;
    int m_Flipping = 0;  ///< tiles of the release under way still to flip
};

}  // namespace Hollowmere
