#pragma once

#include <string>
#include <vector>

#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The campsite door, held by a row of pieces that the tweezers pull out one at a time. They must come out in a
/// hidden order drawn at every set-up; a wrong pull, or a piece pulled twice, puts every piece back.
class C4CampsiteDoorLock : public LockBase {
public:
    static void Describe(Type<C4CampsiteDoorLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, every piece stands pulled first.
    void LockOpen() override;
    void LockReset() override;

    const std::string& Order() const { return m_Key; }
    const std::string& Pulled() const { return m_MyKey; }
    bool IsMoving() const { return m_IsMove; }

    int m_MaxCount = 5;
    int m_TweezersInterval = 120;

private:
    void CloseInit() override;
    void Arrive();
    /// Every piece back at rest, at once, and the tweezers home.
    void PutBack();

    std::vector<Node*> m_MoveTrans;
    std::string m_Key, m_MyKey;
    Vec2 m_Distance{0};
    std::vector<Vec2> m_RegionPos;
    Node* m_TweezersTrans = nullptr;
    Vec2 m_m_TweezersPoint{0};
    bool m_IsMove = false;
};

}  // namespace Hollowmere
