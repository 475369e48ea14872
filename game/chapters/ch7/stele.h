#pragma once

#include <compare>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Stones that each stand at one of `maxKey` heights, wrapping round. A tap on a stone moves it and, by the coupling,
/// some of the first four; a stone past the fourth moves only itself.
struct SteleBoard {
    using Move = int;  ///< the stone tapped

    /// How far a tap on each of the first four stones moves each of them.
    static constexpr int kCoupling[4][4] = {{1, 1, -1, 0}, {-2, 1, 0, -1}, {1, -2, 1, 0}, {-1, -2, 0, 1}};
    /// The draw that makes the wanted heights.
    static constexpr int kDrawTaps = 5;

    /// One tap on `stone`; stones past the end of `heights` are left out.
    static void Tap(std::vector<int>& heights, int stone, int maxKey);
    /// Whether some draw of `kDrawTaps` taps on `stones` stones leaves them not all at 0, so that a draw repeated
    /// until it does so ends.
    static bool CanDraw(int stones, int maxKey);

    std::vector<Move> Moves() const;
    void Play(Move stone) { Tap(heights, stone, maxKey); }
    bool IsSolved() const { return heights == goal; }
    auto operator<=>(const SteleBoard&) const = default;

    std::vector<int> heights, goal;
    int maxKey = 1;
};

/// The memorial room's stele: four coupled stones to be brought to the heights of the rubbing taken from it. The
/// wanted heights are drawn at every chapter set-up by five taps from all 0, and are never all 0, so the same taps
/// always lead back. A tapped stone rises over 0.3 s in the close-up and at once in the room.
///
/// Scene: `m_Triggers` the stones' buttons, `m_MoveTrans` the stones (mirrored in the room by `m_MainMoveTrans`),
/// `m_Key` as many entries as there are stones, `m_MaxKey` the heights, two or more, and `m_MoveY` the anchored y of
/// each height, the same for both copies: the plan's -60 to 60 wants stones' parents 120 plus a stone high. The root
/// names it in `m_C7MRSteleLock` for the rubbing.
class C7MRSteleLock : public LockBase {
public:
    static constexpr float kMoveSeconds = 0.3f;

    static void Describe(Type<C7MRSteleLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    /// Draws the wanted heights, once, before the lock is set up.
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(int stone) override;
    /// Every stone back at height 0, any rise under way ended.
    void LockReset() override;

    /// Draws new wanted heights.
    void RandomKey();
    void SetKey(int stone, std::vector<int>& heights) const { SteleBoard::Tap(heights, stone, m_MaxKey); }
    SteleBoard Board() const { return {.heights = m_MyKey, .goal = m_Key, .maxKey = m_MaxKey}; }

    int m_MaxKey = 0;
    std::vector<int> m_Key, m_MyKey;
    std::vector<int> m_MoveY;
    std::vector<Node*> m_MoveTrans, m_MainMoveTrans;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    /// Both copies of every stone at once at their heights in `heights`.
    void PlaceStones(const std::vector<int>& heights) const;

    std::vector<Vec2> m_RegionPos, m_MainRegionPos;
    bool m_IsDrawn = false;
};

/// The rubbing taken from the stele: a picture per stone of the height it is wanted at, as the stele in the chapter
/// root has drawn them. Outside such a chapter it shows what the scene gives it.
///
/// Scene: `m_Image` a picture per stone and `m_Sprite` a picture per height, as many as the stele has; each shown at
/// its own size.
class QNW_7ZT__Screed : public BagPopBase {
public:
    static void Describe(Type<QNW_7ZT__Screed>& type);

    void Open() override;

    std::vector<Image*> m_Image;
    std::vector<SpriteRef> m_Sprite;
};

}  // namespace Hollowmere
