#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch3/insect_box.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

class OperationItem;

/// The house board as the scene lays it out: places numbered row by row, each circle's places in turning order, and
/// the colours asked for, which a clue in the house must show.
inline constexpr std::array<std::array<int, 4>, 4> kHouseCircles{
    {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}}};
inline constexpr std::array<int, 9> kHouseTarget{0, 0, 1, 2, 1, 0, 2, 2, 1};

/// Colours on places that circles turn, as `InsectCircles`, where a colour may stand on several places: the search
/// solves it.
struct HouseGems {
    using Move = InsectCircles::Move;

    std::vector<Move> Moves() const { return circles.Moves(); }
    void Play(Move circle) { circles.Play(circle); }
    bool IsSolved() const { return circles.IsSolved(); }
    auto operator<=>(const HouseGems&) const = default;

    InsectCircles circles;
};

/// The house's gem board: nine gems of three colours on a three by three board, whose four squares of two by two each
/// turn their gems one place on. It opens when every place shows its colour. The colours are dealt at every set-up,
/// and the groove of the gem still missing lies under a gem of colour 2.
class C4HouseRotateLock : public LockBase {
public:
    static void Describe(Type<C4HouseRotateLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// A skip sets every gem on its own place with the target colours; the gems keep the pictures they were dealt.
    void LockOpen() override;
    /// Ignored while a turn runs, whose gems would otherwise end on places the values no longer tell.
    void LockReset() override;

    bool IsMoving() const { return isMove; }
    HouseGems Board() const;
    std::vector<std::pair<std::string, HouseGems>> Deals() const;

private:
    void CloseInit() override;
    void Turn(int circle);
    void PutBack();
    HouseGems Laid(std::vector<int> values) const;

    std::vector<CustomArrays> m_RotateArrays;  ///< the gem at each place of each circle
    std::vector<CustomArrays> m_InitRotateArrays;
    std::vector<Node*> m_Gem, m_GemStart;
    std::vector<Vec2> m_ballPoint;
    std::vector<int> m_MyKey, m_Key, m_initKey, m_RandomKey;
    std::vector<SpriteRef> m_InsectSprite;  ///< one picture for each colour
    OperationItem* m_InsectItem = nullptr;
    Image* m_GrooveImage = nullptr;
    bool isMove = false;
};

}  // namespace Hollowmere
