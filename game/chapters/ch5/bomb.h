#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class M5OfficePanel;

/// The office bomb: a code of symbols, none twice, drawn at every set-up. A tap on a slot turns its symbol on; a
/// confirm spends a try and shows how many slots are right and how many are not. The last try spent on a wrong code
/// sets the bomb off. The slots may be mirrored in the office.
class M5OBombLock : public LockBase {
public:
    static void Describe(Type<M5OBombLock>& type);

    void Check(DataCheck& check) const override;
    /// Draws a code, then sets the lock up.
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(int slot) override;
    /// Spends a try. Ignored once solved, when a new code and a row of 0s would otherwise open the defused bomb again
    /// or set it off.
    void OnClickConfirm();
    /// A new code, every slot back to symbol 0 and every try restored.
    void RandomKey();
    /// Every slot back to symbol 0 and every try restored; the code stays.
    void LockReset() override;
    /// Slots that show the code's symbol, and those that do not.
    int GetBCount() const;
    int GetCCount() const;

    const std::vector<int>& Code() const { return m_Key; }
    const std::vector<int>& Shown() const { return m_MyKey; }
    int TriesLeft() const { return m_SurplusNumber; }

    std::vector<SpriteRef> m_Sprites;
    std::vector<Image*> m_SpriteImage, m_MainSpriteImage;
    std::vector<Text*> m_NumberText, m_MainNumberText;  ///< the right places, then the others
    Text* m_SurplusText = nullptr;
    int m_InitSurplusNumber = 9;
    M5OfficePanel* m_Panel = nullptr;

private:
    void OpenInit() override;
    void CloseInit() override;
    void InitSprite();
    void UpdateText() const;
    void Show(int slot, int symbol) const;

    std::vector<int> m_Key, m_MyKey;
    int m_SurplusNumber = 0;
};

}  // namespace Hollowmere
