#pragma once

#include "game/chapters/ch1/tooth_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The model jaw, which shows a `ToothBoard`. Trigger i is tooth i.
class M1CToothPop : public LockBase {
public:
    static void Describe(Type<M1CToothPop>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    void LockReset() override;
    void Complete() {}
    const ToothBoard& Board() const { return m_Board; }

    std::vector<int> m_Key;  ///< each tooth's number
    std::vector<Image*> m_ToothImage;
    int m_Move = 30;  ///< how far a raised tooth leaves the bite

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void InitPoint();
    float RaisedHeight(int tooth) const;
    void Lower(int tooth) const;
    void SetComplete();

    ToothBoard m_Board;
    std::vector<Vec2> m_TouchPoint;  ///< where the teeth rest
    bool m_IsGaping = false;         ///< from the solution until the lock opens
};

}  // namespace Hollowmere
