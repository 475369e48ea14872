#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The pavilion's hanging decorations: four paper pieces of two kinds, each upright or upside down, to be hung as
/// their shadows on the floor show. A tap chooses a piece, which greys; a second tap on it turns it over, and it stays
/// chosen; a tap on another swaps the two, and each shows the turn of the value it takes. The wanted hanging is drawn
/// at every set-up, and the start is two upright pieces of each kind. Once a turn has brought the hanging to the
/// answer, nothing more is taken until the turn ends and the lock opens.
///
/// A value is a kind and a turn: 0 and 1 the first kind, 2 and 3 the second, odd ones upside down. Scene: the four
/// pieces' triggers (`m_Triggers`) and images (`m_chooseImage`, and `m_MainChooseImage` in the pavilion), their two
/// pictures (`m_Sprites`, first kind first), the shadows' images (`m_TipsImage`, `m_MainTipsImage`) and pictures
/// (`m_TipsSprite`). Each picture must look different upside down (a bell that becomes a cup, an arrow that points
/// the other way). `CancelChoose` is for a tap beside the pieces.
class M7PHangDecorationsLock : public LockBase {
public:
    static constexpr int kKinds = 2;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kUpsideDown = 180;

    static void Describe(Type<M7PHangDecorationsLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(int piece) override;
    /// The chosen piece, if any, is white again and no longer chosen.
    void CancelChoose();
    /// Opens the lock when the hanging is the answer.
    void Complete();
    /// Back to the start, any turn under way ended, and nothing chosen.
    void LockReset() override;

    /// The picture of a value: 1 for the second kind, else 0.
    static int GetSpriteIndex(int value) { return value > 1 ? 1 : 0; }
    /// The value of a piece turned over: upright and upside down alternate within the kind.
    static int Turned(int value) { return value % 2 == 0 ? value + 1 : value - 1; }
    int ChooseIndex() const { return chooseIndex; }

    std::vector<SpriteRef> m_Sprites, m_TipsSprite;
    std::vector<Image*> m_chooseImage, m_MainChooseImage, m_TipsImage, m_MainTipsImage;
    std::vector<int> m_Key, m_MyKey, m_initKey;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void RandomKey();
    /// Both copies of the piece, picture and turn, at once.
    void ShowPiece(int piece, int value);
    void ShowHanging(const std::vector<int>& values);
    /// The hanging is the answer, and the turn that made it has yet to end.
    bool IsSolving() const { return m_MyKey == m_Key; }
    void StopTurns(int piece) const;

    int chooseIndex = -1;
};

}  // namespace Hollowmere
