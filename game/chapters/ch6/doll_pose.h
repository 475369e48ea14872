#pragma once

#include <compare>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The doll's rules: each tap steps one part on to its next state, wrapping to 0 after the last, until every part
/// stands in its target state.
struct DollPose {
    using Move = int;  ///< a part

    std::vector<Move> Moves() const;
    void Play(Move part);
    bool IsSolved() const { return states == target; }
    auto operator<=>(const DollPose&) const = default;

    std::vector<int> states, target, counts;
};

/// The jointed doll in the penthouse window. Its first part is shown in every state but 0 and its second only in
/// state 0; every further part is a limb that turns `m_Value` degrees a state. Each tap fades or turns its part, and
/// the pose is judged as that ends. The close-up's other button turns the room over, where the room allows it.
class C6PDollLock : public LockBase {
public:
    static constexpr int kShownParts = 2;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr char kCannotTurnChat[] = "D6_606";

    static void Describe(Type<C6PDollLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Back to the start, with no fade or turn left running.
    void LockReset() override;
    /// Closes the close-up and turns the room over, or says why it cannot.
    void ChildMove();

    DollPose Board() const { return {m_MyKey, m_Key, m_MaxKey}; }
    /// Whether part `part` shows in that state, for the two parts that are shown or hidden.
    static bool IsShown(int part, int state) { return part == 0 ? state != 0 : state == 0; }

private:
    void CloseInit() override;
    void InitSprite();
    void GameOver();
    float AngleOf(int state) const { return m_Value * static_cast<float>(state); }

    std::vector<int> m_MyKey, m_Key, m_MaxKey, m_InitKey;
    int m_Value = -10;
};

}  // namespace Hollowmere
