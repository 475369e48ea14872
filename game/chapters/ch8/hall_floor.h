#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch8/two_colour_grid.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// The hall floor at Garrick's: 6 by 6 tiles, some set fast in red or green, the rest loose. A tap turns a loose tile
/// from bare to red to green and back; once no tile is bare the floor is judged by `TwoColourGrid`'s checks. A floor
/// that passes opens the lock, whatever the stored solution; one that fails lights the lines of the first check that
/// failed and flickers the lamp, which stays lit afterwards. A layout is drawn anew at each chapter opening; the skip
/// lays its solution, fixed, and a reset after it shows the solution again.
///
/// Cells count row by row: cell (r, c) is r * `m_Row` + c. The scene gives one trigger, one picture (`m_SpriteImage`)
/// and one backing (`m_BackImage`, under a set tile) a cell, a sprite a value, six row and six column highlights
/// (`m_ErrorImage`) and the lamp. `m_MainSpriteImage` mirrors the first cells in the room behind, and may be shorter.
/// The layouts and solutions are the shipped ones unless the scene gives its own.
class C8OthelloLock : public LockBase {
public:
    static constexpr int kLayouts = Ch8Layouts::kFloorLayouts;

    static void Describe(Type<C8OthelloLock>& type);
    static std::vector<CustomArrays> ShippedLayouts(const std::array<Ch8Layouts::Floor, kLayouts>& floors);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int cell) override;
    /// A skip makes the layout its solution, every tile set fast.
    void LockOpen() override;
    /// Back to the layout, while unsolved.
    void LockReset() override;
    void SetLightActive(bool isActive) override;
    /// The flicker's end: input again, and no line lit.
    void FlickerActionOver();
    /// The lines that the board breaks, as `TwoColourGrid::Errors` finds them.
    std::vector<int> GetErrorIndex() const { return TwoColourGrid::Errors(m_MyKey, m_Row, m_List); }

    /// The floor as it stands, its set tiles those of the layout in use.
    TwoColourGrid Board() const;
    /// Each of the layouts that an opening can draw.
    std::vector<std::pair<std::string, TwoColourGrid>> Deals() const;
    int CurrentLayout() const { return m_CurrIndex; }

    int m_Row = Ch8Layouts::kFloorSide;   ///< cells in a row
    int m_List = Ch8Layouts::kFloorSide;  ///< rows
    std::vector<int> m_MyKey;
    std::vector<CustomArrays> m_InitKeys = ShippedLayouts(Ch8Layouts::kFloorStarts);
    std::vector<CustomArrays> m_Keys = ShippedLayouts(Ch8Layouts::kFloorSolutions);
    std::vector<SpriteRef> m_Sprites;
    std::vector<Image*> m_SpriteImage, m_MainSpriteImage, m_BackImage, m_ErrorImage;
    Node* m_ErrorLight = nullptr;

protected:
    void CloseInit() override;

private:
    void InitSprite();
    void ShowCell(int cell) const;
    void ShowErrors(const std::vector<int>& lines) const;

    int m_CurrIndex = 0;
};

}  // namespace Hollowmere
