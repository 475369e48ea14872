#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// What a basin of the fountain holds: 0 when empty, one colour's value (1, 10, 100) or the sum of two (11, 101, 110).
struct FountainWater {
    /// What a basin holding `value` holds once colour value `poured` goes in: the colour in an empty basin or over
    /// itself, the mix of two colours, or nothing (a mix poured over, a third colour into a mix).
    static int GetAddColor(int value, int poured);
    /// The two colours of a mix, first swatch first: 11 is 0 and 1, 101 is 2 and 0, 110 is 1 and 2.
    static std::array<int, 2> Compounds(int mix);
    /// Tints added part by part, each part kept within 0 and 1.
    static Color Add(Color a, Color b);
    /// Whether the three tints and their three mixes all look unlike each other.
    static bool AreDistinct(const std::vector<Color>& tints);
};

/// The pavilion's fountain: three basins, each to be filled with the mix of two of three coloured waters that the two
/// swatches on its rim show. The player chooses a bottle in the bag and taps a basin: the bottle flies over it, pours,
/// and flies back; the lock opens once every basin holds its mix and the last bottle is home. A wrong colour empties
/// the basin. The bottles are not used up, and a reset leaves the basins as they are.
///
/// The scene gives, in the close-up: three basin triggers (`m_Triggers`), the water image of each basin
/// (`m_SpriteImage`, and `m_MainSpriteImage` in the pavilion), two swatch images per basin (`m_Compound1Image`,
/// `m_Compound1Image2`, and their copies on the pavilion's rims, `m_MainCompound1Image`, `m_MainCompound1Image2`), the
/// bottle that flies (`m_MoveBottle`, a node whose anchored position is its home) with its
/// picture (`m_BottleImage`) and its stream (`m_WaterImage`, at alpha 0), a picture of each bottle and of its stream
/// (`m_BottleSprite`, `m_WaterSprite`), the bottle's anchored place over each basin (`m_BottleMovePaint`), the three
/// bottle items (`m_ItemName`, item i pours colour i), their tints (`m_Color`) and the basins' starts (`m_MyKey`, 0).
class C7PFountainLock : public LockBase {
public:
    static constexpr int kBasins = 3;
    static constexpr float kFlySeconds = 1;
    static constexpr float kTiltSeconds = 0.5f;
    static constexpr float kTiltDegrees = 135;
    static constexpr float kStreamSeconds = 0.5f;
    static constexpr float kColourSeconds = 1;
    /// From the tap to the bottle's return.
    static constexpr float kPourSeconds = kFlySeconds + kTiltSeconds + kStreamSeconds + kStreamSeconds +
                                          kStreamSeconds + kStreamSeconds + kTiltSeconds + kFlySeconds;

    static void Describe(Type<C7PFountainLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// A pour of the selected bottle into the basin, or "7_515" when no bottle is chosen.
    void Btn_TriggerClick(int basin) override;

    bool IsPouring() const { return m_IsPouring; }
    /// The tint that a basin holding `value` shows: transparent black when empty.
    Color TintOf(int value) const;

    Strings m_ItemName;
    std::vector<Color> m_Color;
    std::vector<Image*> m_SpriteImage, m_MainSpriteImage;
    std::vector<Image*> m_Compound1Image, m_Compound1Image2, m_MainCompound1Image, m_MainCompound1Image2;
    Node* m_MoveBottle = nullptr;
    Image* m_BottleImage = nullptr;
    Image* m_WaterImage = nullptr;
    std::vector<SpriteRef> m_BottleSprite, m_WaterSprite;
    std::vector<Vec2> m_BottleMovePaint;

    std::vector<int> m_Key;  ///< the mix each basin wants
    std::vector<int> m_MykeyCompound1, m_MykeyCompound2;
    std::vector<int> m_MyKey;  ///< what each basin holds
    std::vector<int> m_InitKey;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void RrandomKey();
    void ShowBasin(int basin, int value);
    void ChangeColor(int basin, int bottle, int result);
    void PourOver(int basin, int result);

    Vec2 m_BottleInitPaint{0};
    bool m_IsPouring = false;
};

}  // namespace Hollowmere
