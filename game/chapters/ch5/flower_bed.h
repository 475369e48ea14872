#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch4/house_rotate.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// The beds' insects as the rules see them. Kinds repeat, as the house's gem colours do, so the search solves them.
using FlowerBeds = HouseGems;

/// The flower bed by the gate: rings of six beds that overlap, with an insect token in each bed. A tap turns a ring a
/// sixth of a turn clockwise, taking its tokens round with it, and the tokens in the beds that two rings share change
/// rings as they go. It opens when every bed holds the kind of insect that `m_Key` asks for. The kinds are dealt as
/// bed mod K and shuffled at every set-up, so that none of the first K beds starts with its own kind.
class C5ParterreRotateLock : public LockBase {
public:
    static void Describe(Type<C5ParterreRotateLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// A skip ends a turn that is running, then shows every bed with its wanted kind.
    void LockOpen() override;
    /// Ignored while a ring turns. Shows the dealt kinds again on the tokens where they now lie.
    void LockReset() override;

    bool IsMoving() const { return isMove; }
    const std::vector<int>& Kinds() const { return m_MyKey; }
    /// The token that lies in each bed.
    const std::vector<Image*>& Tokens() const { return m_Gem; }
    FlowerBeds Board() const { return Laid(m_MyKey); }
    std::vector<std::pair<std::string, FlowerBeds>> Deals() const;

private:
    void CloseInit() override;
    std::vector<int> Deal() const;
    void RotateCircle(int circle);
    /// The end of a turn: the tokens go back to the beds' parent, one bed on, and the kinds with them.
    void EndTurn(int circle);
    void ShowKinds() const;
    FlowerBeds Laid(std::vector<int> kinds) const;
    int KindCount() const { return static_cast<int>(m_InsectSprite.size()); }

    std::vector<Node*> m_RotateTrans;          ///< the rings
    std::vector<CustomArrays> m_RotateArrays;  ///< each ring's beds, clockwise
    std::vector<Image*> m_Gem;                 ///< the token in each bed
    Node* m_gemObject = nullptr;               ///< the tokens' parent between turns
    std::vector<SpriteRef> m_InsectSprite;     ///< one for each kind
    std::vector<int> m_MyKey, m_Key, m_initKey;
    float m_RotateEuler = 60;
    bool isMove = false;
    int m_TurningCircle = -1;
    float Eulers = 0;               ///< where the running turn ends
    std::vector<Vec2> m_ballPoint;  ///< each bed's place, as set up
};

}  // namespace Hollowmere
