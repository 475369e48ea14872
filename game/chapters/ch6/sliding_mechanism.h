#pragma once

#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// Pieces on a network of positions, one of them empty (piece 0). A move names a position whose piece slides into
/// the first empty neighbour in its list of preference.
struct SlidingNetwork {
    using Move = int;

    /// The empty neighbour a piece on `position` would slide to, or -1.
    int Target(int position) const;
    std::vector<Move> Moves() const;
    void Play(Move position);
    bool IsSolved() const { return pieces == key; }
    auto operator<=>(const SlidingNetwork&) const = default;

    std::vector<int> pieces;                   ///< the piece on each position
    std::vector<std::vector<int>> neighbours;  ///< each position's neighbours, first preferred
    std::vector<int> key;                      ///< the piece each position should hold
};

/// The generator room's flywheel: cogs on stops joined by rails, one stop empty. A tapped cog glides to its empty
/// neighbour. The start is shuffled at every set-up, never the target, and a reset goes back to that same start.
class C6GMechanical2Lock : public LockBase {
public:
    static void Describe(Type<C6GMechanical2Lock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    /// Numbers the start 0 to n - 1 before the base set-up shuffles it.
    void Init(const Strings& itemName) override;
    /// Ignored while a piece glides.
    void Btn_TriggerClick(int position) override;
    /// A skip puts every piece on its target, ending a glide where it is.
    void LockOpen() override;
    /// Back to the drawn start; a glide under way ends without its swap.
    void LockReset() override;

    /// The empty neighbour a piece on `position` would slide to, or -1 for none or an empty position.
    int IsMoveIndex(int position) const { return Board().Target(position); }
    SlidingNetwork Board() const;
    /// A sample of shuffled starts, as set-up draws them.
    std::vector<std::pair<std::string, SlidingNetwork>> Deals() const;
    bool IsMoving() const { return m_IsMove; }

    std::vector<Image*> m_MoveImage;   ///< the picture standing on each position
    std::vector<SpriteRef> m_Sprites;  ///< one for each piece number; 0 is the empty position
    std::vector<CustomArrays> m_MoveArray;
    std::vector<int> m_Key, m_initKey, m_MyKey;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void RandomKey();
    void ShowImage();
    void PutBack();
    void Arrive(int from, int to);

    bool m_IsMove = false;
};

}  // namespace Hollowmere
