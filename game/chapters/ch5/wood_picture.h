#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The wood picture's strips as the rules see them: how far each strip's tiles have slid from home, and how many
/// tiles it has. A slide to the right takes one off, round the tile count, and the picture is whole when every strip
/// is home.
struct PictureStrips {
    using Move = int;  ///< a strip

    std::vector<Move> Moves() const;
    void Play(Move strip) { offsets[strip] = (offsets[strip] + tiles[strip] - 1) % tiles[strip]; }
    bool IsSolved() const;
    auto operator<=>(const PictureStrips&) const = default;

    std::vector<int> offsets, tiles;
};

class C5CRWoodSwitchLock;

/// One strip of the wood picture: S tiles seen through a window of S slots, and one more image waiting in slot 0 at
/// the left edge, which repeats the picture of slot S. It slides one slot to the right at a time; the image that
/// leaves the last slot comes round to slot 0 with the picture that comes in next.
class C5CRWoodSwitchCol : public Component {
public:
    static void Describe(Type<C5CRWoodSwitchCol>& type);

    void Check(DataCheck& check) const override;
    /// Lays the strip out slid on by `offset`.
    void Init(C5CRWoodSwitchLock* lock, int offset);
    /// Does nothing while the strip slides. `arrived` runs once the image that came round is in slot 0.
    void Btn_Move(bool right, Action arrived);
    /// Every slot of the window shows its own tile, 0 on the left.
    bool IsComplete() const;
    /// Back to the set-up, at once.
    void Reset();
    /// The image in the slot, or none.
    Image* GetById(int slot) const;
    /// How far the tiles are slid from home.
    int Offset() const { return m_MyKey.size() > 1 ? m_MyKey[1] : 0; }
    int Tiles() const { return static_cast<int>(m_sprite.size()); }
    const std::vector<int>& Pictures() const { return m_MyKey; }

private:
    /// Each slot takes the picture of the slot before it, and slot 0 then repeats the new last one.
    void NextKey();
    void Show(int image, int slot, int picture) const;
    float XOf(int slot) const { return m_PX + static_cast<float>(slot) * m_Width; }

    std::vector<SpriteRef> m_sprite;      ///< the strip's tiles in order
    std::vector<Image*> m_Images;         ///< one for each slot, with a `C4WoodSwitchItem`
    std::vector<int> m_MyKey, m_initKey;  ///< the tile in each slot
    float m_PX = 0;
    float m_Width = 59;
    bool isMoveOk = true;
    C5CRWoodSwitchLock* c5WoodSwitchLock = nullptr;
    int m_SpriteIndex = 0;  ///< the image that stands in slot 0
};

/// The wood picture in room 9: strips of a class photograph, each slid on by one of a stored set of offsets in a
/// shuffled order. A tap slides a strip one tile to the right, and the lock opens when the picture is whole.
class C5CRWoodSwitchLock : public LockBase {
public:
    static void Describe(Type<C5CRWoodSwitchLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Ignored while a strip slides.
    void LockReset() override;

    PictureStrips Board() const;
    void SetMoveOk(bool isOk) { isMoveOk = isOk; }
    bool IsMoveOk() const { return isMoveOk; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void Btn_Move(int column, bool right);

    std::vector<C5CRWoodSwitchCol*> m_GameCol;
    std::vector<int> m_Key;  ///< each strip's start offset
    bool isMoveOk = true;
};

}  // namespace Hollowmere
