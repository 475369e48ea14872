#pragma once

#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A keypad. Triggers 0 to 9 are its digits; a wrong entry flashes red and is cleared.
class LockInputBase : public LockBase {
public:
    static constexpr int kDelete = 10, kClear = 11, kConfirm = 12;

    static void Describe(Type<LockInputBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void Complete();
    bool IsComplete() const;

    Strings stringList;  ///< the entry
    std::string needString;
    Text* displayText = nullptr;
    std::vector<Text*> displayTexts;  ///< one for each position

protected:
    void CloseInit() override;

private:
    void Reject();
    void ClearEntry();
    void EnableButtons(bool enabled) const;
    void UpdataShow() const;

    Color textDefaultColor;
};

}  // namespace Hollowmere
