#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The parcel locker's keypad of digits and letters, in either case. Keys 0-9 are digits and keys from 10 letters;
/// the case key shows each letter key's other case, `m_BigCount` labels further on. The code is a row of label
/// indices, so a letter in the wrong case does not match. When the last place is typed the code is tried: right it
/// opens, wrong it blinks and starts the row again.
class C5TBODeliveryLockerPassWordLock : public LockBase {
public:
    static void Describe(Type<C5TBODeliveryLockerPassWordLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void OnClickDelete();
    void OnClickTransform();
    /// Empties the row and starts it again.
    void KeyClear();

    const std::vector<int>& Typed() const { return m_MyKey; }
    bool IsOtherCase() const { return m_IsBigSmall; }

private:
    void CloseInit() override;
    void ShowLabels() const;
    void ShowTyped(int place, const std::string& label) const;

    Strings m_contentStr;  ///< the digits, then the letters, then the letters in the other case
    int m_BigCount = 26;
    bool m_IsBigSmall = false;
    std::vector<int> m_Key, m_MyKey;
    std::vector<Text*> m_text, m_mainText;
    int m_KeyIndex = 0;
};

}  // namespace Hollowmere
