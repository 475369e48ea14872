#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The hall's traffic lights: a red button (0), a green one (1) and a confirm. The code is three reds and three greens
/// in an order drawn each time the chapter opens, after whatever the scene sets as `m_Key`. The lock opens as soon as
/// the presses end in the code; the confirm clears any entry that is not the code. Presses are forgotten when the
/// close-up opens again. The box's window shows the last six presses, one lamp each, so a player can count them.
class C8TrafficLightLock : public LockBase {
public:
    static constexpr int kDigits = 6;
    static constexpr std::array<int, kDigits> kDigitSet{0, 0, 0, 1, 1, 1};

    static void Describe(Type<C8TrafficLightLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    /// A press of digit 0 or 1.
    void Btn_TriggerClick(int digit) override;
    void Btn_StartClick();
    void LockOpen() override;

    /// The presses since the close-up opened.
    const std::string& Entry() const { return m_MyKey; }

    std::vector<int> m_keyInt;              ///< the drawn digits, in order
    std::string m_Key;                      ///< the scene's prefix, then the drawn digits once set up
    std::vector<Image*> m_EntryImage;       ///< the window's lamps, left to right; none is shown without presses
    std::vector<SpriteRef> m_EntrySprites;  ///< a lamp for 0, then for 1

private:
    /// The last presses, or the code once the lock is solved, on the window's lamps.
    void ShowEntry();

    std::string m_MyKey;
};

/// The hall of traffic lights. Its "wait" button plays the traffic-light lock's code on the hall's two lights, red for
/// 0 and green for 1, with the room held still while it plays.
class C8HHomePanel : public MPanelBase {
public:
    static constexpr char kShownKey[] = "C8HTrafficLightLockButton";
    static constexpr char kLightSound[] = "Honglvdeng";
    static constexpr float kLeadIn = 1;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoldSeconds = 0.5f;

    static void Describe(Type<C8HHomePanel>& type);

    void Check(DataCheck& check) const override;
    void ShowLight();

    bool IsShowingLight() const { return m_LightSeq.IsPlaying(); }

    std::vector<Image*> m_TrafficLight;  ///< the light for 0, then for 1
    C8TrafficLightLock* m_Lock = nullptr;

private:
    Sequence m_LightSeq;
};

}  // namespace Hollowmere
