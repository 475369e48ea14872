#pragma once

#include <compare>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Two tracks of pegs that share their cell 3. Across, a 0 moves to higher cells and a 1 to lower; down, a 3 moves to
/// higher cells and a 2 to lower; -1 is an empty cell. A peg steps into the free cell ahead or jumps one peg of either
/// track into the free cell beyond. Whatever enters or leaves cell 3 of one track does so on the other too.
struct CrossingTracksBoard {
    using Move = int;  ///< the trigger: i < across.size() is cell i across, the rest the cells down
    static constexpr int kCrossing = 3;
    static constexpr int kEmpty = -1;

    /// Where the peg on that trigger's cell would go, or -1.
    int TargetOf(Move trigger) const;
    std::vector<Move> Moves() const;
    void Play(Move trigger);
    bool IsSolved() const { return across == acrossKey && down == downKey; }
    auto operator<=>(const CrossingTracksBoard&) const = default;

    /// The track and the cell of a trigger.
    bool IsDown(Move trigger) const { return trigger >= static_cast<int>(across.size()); }
    int CellOf(Move trigger) const { return IsDown(trigger) ? trigger - static_cast<int>(across.size()) : trigger; }

    std::vector<int> across, down, acrossKey, downKey;
};

/// The house's door: pegs on two painted tracks that cross. Its triggers are the cells across, then those down; a
/// peg's picture is the image of its cell.
class C4NHDoorLock : public LockBase {
public:
    static void Describe(Type<C4NHDoorLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, both tracks stand as their answers.
    void LockOpen() override;
    /// Ignored while a peg moves, whose landing would otherwise write over the start.
    void LockReset() override;

    CrossingTracksBoard Board() const { return {m_MyKey, m_MyKey2, m_Key, m_Key2}; }
    bool IsMoving() const { return m_IsMove; }

private:
    void CloseInit() override;
    void InitSprite();
    void DrawCell(Image* picture, const Image* trigger, int value) const;
    Image* PictureOf(int trigger) const;

    std::vector<int> m_MyKey, m_MyKey2, m_Key, m_Key2;
    std::vector<Image*> m_spriteTrigger, m_spriteTrigger2;
    std::vector<SpriteRef> m_Sprites;

    std::vector<int> m_initKey, m_initKey2;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
