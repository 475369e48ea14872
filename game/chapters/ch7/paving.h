#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The square's paving tiles: a picture on every tile, swapped two at a time until they lie in the order of the
/// answer (`m_Key`, one picture number a tile), which the notebook's rubbing shows through the chapter root. The first
/// tap greys its tile's trigger; a second tap on another tile swaps the two, on the tile itself only ungreys it.
///
/// The scene gives one trigger, one tile (`m_chooseImage`) and one copy of the tile on the square's panel
/// (`m_MainChooseImage`) for each entry of `m_Key`, and a picture (`m_Sprites`) for each value. The answer must hold
/// two different values or more, or no start could differ from it. With `isRandom` off the scene's `m_MyKey` is the
/// start.
class M7SConcealedLock : public LockBase {
public:
    static void Describe(Type<M7SConcealedLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int tile) override;
    /// A skip lays every tile on its answer first.
    void LockOpen() override;
    /// The start again, with no tile chosen.
    void LockReset() override;

    int ChooseIndex() const { return chooseIndex; }

    std::vector<int> m_Key, m_MyKey;
    std::vector<SpriteRef> m_Sprites;
    std::vector<Image*> m_chooseImage, m_MainChooseImage;
    bool isRandom = true;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    /// The answer's values in a new order, never the answer's own.
    void RandomKey();
    void ShowTiles(const std::vector<int>& values) const;
    void ClearChoice();

    std::vector<int> m_initKey;
    int chooseIndex = -1;
};

}  // namespace Hollowmere
