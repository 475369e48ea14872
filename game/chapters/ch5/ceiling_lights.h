#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The form room's ceiling: a memory game of lamps. Once the bulbs are in, one lamp is lit; each tap on the lamp lit
/// most recently lights one more, in an order drawn at random, and the player must find the newcomer among them all.
/// The tap that finds it with every lamp lit opens the lock; a wrong tap flickers the right lamp and starts again with
/// a new order. Each lamp (a trigger) has a child image "downLight", its lamp in the game, and "upLight", its glow once
/// solved.
class M5CLightLock : public LockBase {
public:
    static constexpr char kBulbsKey[] = "UseQNW_52LZLA_LightAll";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDarkSeconds = 0.5f;
    static constexpr float kRestartSeconds = 1.5f;

    static void Describe(Type<M5CLightLock>& type);

    void Check(DataCheck& check) const override;
    /// Also lights the first lamp when the bulbs went in after the chapter was set up.
    void Open() override;
    void Btn_TriggerClick(int light) override;
    /// Every lamp lit and glowing.
    void LockOpen() override;
    void SetLightActive(bool isActive) override;

    /// Draws the order and lights its first lamp, once the bulbs are in, while the game is unsolved and not under way.
    /// The hotspot that takes the bulbs may call it too.
    void BeginLight();

    /// The lamps lit so far, in the order they came on.
    const std::vector<int>& Lit() const { return m_LightList; }
    bool IsBusy() const { return m_IsMove; }

private:
    void OpenInit() override;
    void CloseInit() override;
    Image* Lamp(int light) const;
    Image* Glow(int light) const;
    void HideAllLight() const;
    void NextLight();
    void InitLock();

    std::vector<int> m_MyKey;
    std::vector<int> m_LightList;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
