#pragma once

#include <array>

#include "engine/assets/sprite.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// Coloured dots on three rings, of which the third shares two places with each of the others. Colours are numbered
/// by `dotSprite`, of which there are three or more.
/// Trigger n turns ring n + 1. Dots are numbered by the place where they start.
class LockRotateCircle : public LockBase {
public:
    static void Describe(Type<LockRotateCircle>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    /// For a lock that no chapter root has set up.
    void OnStart() override { Init(Strings{}); }
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    /// Gives every dot its colour in `FirstKey`, which is right only while the dots are at their starts.
    void SetSprite() const;
    Rules::RingBoard Board() const { return {FirstKey, TrueKey, {circleDot1, circleDot2, circleDot3}}; }

    std::vector<Image*> dot;
    std::vector<SpriteRef> dotSprite;
    std::vector<int> FirstKey;  ///< the colour now at each place
    std::vector<int> ResetKey;  ///< the start, unless given
    std::vector<int> TrueKey;
    /// Each ring's place numbers, against the way it turns.
    std::vector<int> circleDot1, circleDot2, circleDot3;
    /// Each ring's dots at the start, the way it turns.
    std::vector<Node*> circleDotRotate1, circleDotRotate2, circleDotRotate3;

private:
    static constexpr int kRings = 3;

    const std::vector<int>& Ring(int index) const { return *std::array{&circleDot1, &circleDot2, &circleDot3}[index]; }
    void CheckRing(DataCheck& check, int index, const std::vector<Node*>& nodes) const;
    void PlaceDots();

    std::vector<Vec2> m_Places;
    std::vector<int> m_DotAt;  ///< the dot now at each place
};

}  // namespace Hollowmere
