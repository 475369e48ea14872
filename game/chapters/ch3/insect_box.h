#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

class OperationItem;

/// Values in places on small circles that overlap. A move turns a circle one place on: each value goes to the next of
/// its circle's places, and the last to the first. Places that stay empty hold -1.
struct InsectCircles {
    using Move = int;  ///< the circle

    std::vector<Move> Moves() const;
    void Play(Move circle);
    bool IsSolved() const { return values == goal; }
    /// The fewest turns, from a table of every arrangement of the goal's values; nothing when they cannot reach it.
    std::optional<std::vector<Move>> Solve() const;
    /// How many arrangements of the goal's values can be turned into it.
    std::size_t CountSolvable() const;
    auto operator<=>(const InsectCircles&) const = default;

    std::vector<int> values, goal;
    std::vector<std::vector<int>> circles;  ///< the places of each, in turning order
};

/// The insect box in the lighthouse: gems with insects on them, dealt at random into the places of six circles of
/// three that share places. A tap on a circle turns its gems one place on, and the box opens when every place holds
/// the insect it asks for. The rules are `InsectCircles`.
class C3L3BoxRotateLock : public LockBase {
public:
    static void Describe(Type<C3L3BoxRotateLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// A skip sets every gem on its own place with the insect it asks for, each keeping the picture it was dealt.
    void LockOpen() override;
    void LockReset() override;
    /// Shows insect 2 on the gem that was dealt it, once it is back.
    void ShowInsect();

    bool IsMoving() const { return isMove; }
    InsectCircles Board() const;
    std::vector<std::pair<std::string, InsectCircles>> Deals() const;

private:
    void CloseInit() override;
    std::vector<int> Deal(const std::vector<int>& order) const;
    void Turn(int circle);
    void PutBack();
    void ShowLights() const;
    Image* InsectOf(int gem) const;

    std::vector<CustomArrays> m_RotateArrays;  ///< the gem at each place of each circle
    std::vector<CustomArrays> m_InitRotateArrays;
    std::vector<Node*> m_Gem, m_GemStart;
    std::vector<Vec2> m_ballPoint;  ///< where each place is: gem j starts on place j
    std::vector<int> m_MyKey, m_Key, m_initKey, m_RandomKey;
    std::vector<int> m_Dealt;  ///< the insect on each gem, by the place it starts on
    std::vector<SpriteRef> m_InsectSprite;
    std::vector<Image*> m_InsectLightImage;
    std::vector<Node*> m_CurveTect;
    OperationItem* m_InsectItem = nullptr;
    bool isMove = false;
};

}  // namespace Hollowmere
