#pragma once

#include <compare>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/locks/swap_lock.h"

namespace Hollowmere {

/// Twelve places on three scales: scale 0 weighs place 0 against 1, scale 1 places 2 + 3 against 4 + 5, scale 2
/// places 6 + 7 + 8 against 9 + 10 + 11. A move swaps two places.
struct DessertScales {
    using Move = std::pair<int, int>;
    static constexpr int kPlaces = 12;
    static constexpr int kScales = 3;
    static constexpr int kLeftHeavier = 0, kRightHeavier = 1, kLevel = 2;

    /// 0 when the left pan is heavier, 1 when the right one is, 2 when they are level or for no such scale.
    int State(int scale) const;
    bool IsAnyLevel() const;
    std::vector<Move> Moves() const;
    void Play(const Move& move) { std::swap(weights[move.first], weights[move.second]); }
    bool IsSolved() const;
    auto operator<=>(const DessertScales&) const = default;

    std::vector<int> weights;  ///< the weight on each place
};

/// The tea trolley's scales: twelve desserts of hidden weights, shuffled at every set-up until no scale is level.
/// Two taps swap two places' desserts, and each scale's lamp then says which pan is heavier or that it is level.
/// Dessert 2 is shown only once it has been put back on its plate, but weighs all along.
class M6LRDessertLock : public SwapLock {
public:
    static void Describe(Type<M6LRDessertLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// A skip lights every scale's level lamp.
    void LockOpen() override;
    /// Shows the pictures again, once the missing dessert is on its plate.
    void UseDessert() { UpdateSprite(); }

    int IsComplete(int scale) const { return Board().State(scale); }
    DessertScales Board() const { return {m_WeightKey}; }

    std::vector<SpriteRef> m_DessertSprite;
    std::vector<Image*> m_DessertImage, m_MainDessertImage;
    std::vector<int> m_WeightKey;
    std::vector<Image*> m_LightImage, m_LeftLight, m_RightLight;  ///< per scale: level, left heavier, right heavier

protected:
    void CloseInit() override;
    Image* PlaceImage(int place) const override { return m_DessertImage[place]; }
    /// Each dessert goes with its own weight.
    void SwapPlaces(int place, int other) override;
    void UpdateSprite() override;
    void Swapped() override { ShowLight(true); }
    /// Back to the start drawn at set-up, each dessert with its own weight.
    void ResetPlaces() override;

private:
    void RrandomKey();
    /// Fades each scale's lamp of its state in and the others out; with `open`, all three level opens the lock. The
    /// scene's light switch calls it, so that the lamps come on with the switch and not only at the next set-up.
    void ShowLight(bool open);

    std::vector<int> m_InitWeightKey;
};

}  // namespace Hollowmere
