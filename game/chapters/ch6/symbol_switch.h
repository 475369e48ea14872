#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The glass door's switches: each tap steps a switch on to the next symbol, round to the first, and the door
/// opens when every switch shows its target. A symbol image may have a child "Text", seen in every state but 0.
class C6SFSwitchLock : public LockBase {
public:
    static void Describe(Type<C6SFSwitchLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Then every symbol shows its target.
    void LockOpen() override;
    /// Back to the scene's start. The base reset, which only clears the touch count, is not run.
    void LockReset() override;

    std::vector<Image*> m_spriteTrigger, m_mainTrigger;
    std::vector<SpriteRef> m_Sprites;
    std::vector<int> m_Key, m_MyKey;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void Show(int index, int state, bool withTap);
    void FadeText(int index, bool visible) const;

    std::vector<int> m_initKey;
};

}  // namespace Hollowmere
