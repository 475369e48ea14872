#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The lamp box's rules: three buttons over three lamps, each button working on the two lamps that are not its own.
struct LampBox {
    using Move = int;  ///< a button
    enum Change { kKeep, kOff, kToggle };
    /// By button, then by lamp. The middle button only ever puts lamps out.
    static constexpr std::array<std::array<Change, 3>, 3> kButtons{
        {{kKeep, kToggle, kToggle}, {kOff, kKeep, kOff}, {kToggle, kToggle, kKeep}}};

    std::vector<Move> Moves() const { return {0, 1, 2}; }
    /// Any other button changes nothing.
    void Play(Move button);
    bool IsSolved() const { return lamps == goal; }
    auto operator<=>(const LampBox&) const = default;

    std::vector<int> lamps, goal;  ///< 1 is lit
};

/// The yard's lamp box: three buttons that each change two of three lamps, until the lamps stand as `m_Key` asks.
class C5GRLightLock : public LockBase {
public:
    static void Describe(Type<C5GRLightLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Skipped, every lamp lights.
    void LockOpen() override;
    /// Puts the start back and every lamp out, whatever the start.
    void LockReset() override;

    LampBox Board() const { return {m_MyKey, m_Key}; }

private:
    void CloseInit() override;
    void Light(int lamp, bool isLit) const;

    std::vector<int> m_MyKey, m_InitKey, m_Key;
    std::vector<Image*> m_SpriteImage, m_MainSpriteImage;  ///< each lamp's lit picture, here and in the room
};

}  // namespace Hollowmere
