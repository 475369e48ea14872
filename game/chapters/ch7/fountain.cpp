/*
 * Players fill three basins with coloured water whose values add up, and the lock opens once the
 * values held match a shuffled order of the three mixes. Set-up draws that order into m_Key and
 * tints the swatches from it. A tap works out its result at once, plays the bottle's flight as one
 * sequence and stores the result in m_MyKey only at the end, where the two lists are compared.
 * m_IsPouring spans the whole sequence, so pours never overlap. Bottle items, sprites, tints and
 * kFountainValues share one index, so their orders must agree.
 */
#include "game/chapters/ch7/fountain.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using Ch7Layouts::kFountainMixes;
using Ch7Layouts::kFountainValues;

constexpr char kNoBottle[] = "7_515";
constexpr char kPourSound[] = "PourWater";
// Every part is zero, so a tint added to an empty basin's colour comes out unchanged.
constexpr Color kEmpty{0, 0, 0, 0};
/// Two tints whose largest difference in any part is below this look alike in a basin.
constexpr float kLeastDifference = 0.15f;

// Turns a value into the index shared by the bottles and tints, 10 giving 1. A mix or 0 is not in
// the list and gives a negative index, which callers test for.
int ColourOf(int value) {
    return IndexOf(kFountainValues, value);
}

bool IsMix(int value) {
    return std::ranges::count(kFountainMixes, value) > 0;
}

// Alpha counts like the other parts, and one part is enough to tell two tints apart: differences
// of 0.1, 0.14, 0 and 0 look alike, but 0.2 in red alone does not.
bool LookAlike(Color a, Color b) {
    const float difference =
        std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    return difference < kLeastDifference;
}

}  // namespace

REGISTER_COMPONENT(C7PFountainLock);

// The first test must come before the sum, because 0 + 10 is no mix and would empty the basin.
// Otherwise 1 + 10 = 11 is a mix and stays, while 11 + 100 = 111 and 11 + 1 = 12 are not and give
// 0.
int FountainWater::GetAddColor(int value, int poured) {
    if (value == 0 || value == poured) return poured;
    if (IsMix(value + poured)) return value + poured;
    return 0;
}

std::array<int, 2> FountainWater::Compounds(int mix) {
    switch (mix) {
        case 11: return {0, 1};
        case 101: return {2, 0};
        case 110: return {1, 2};
        // No index fits a value that is not a mix, so a caller that may pass one has to test for
        // -1 before using the pair, as TintOf does.
        default: return {-1, -1};
    }
}

Color FountainWater::Add(Color a, Color b) {
    const auto part = [](float x, float y) { return std::clamp(x + y, 0.f, 1.f); };
    return {part(a.r, b.r), part(a.g, b.g), part(a.b, b.b), part(a.a, b.a)};
}

bool FountainWater::AreDistinct(const std::vector<Color>& tints) {
    // The count is settled first because the loop below indexes tints by colour.
    if (Count(tints) != Count(kFountainValues)) return false;
    std::vector<Color> shown = tints;
    for (const int mix : kFountainMixes) {
        const auto [first, second] = Compounds(mix);
        shown.push_back(Add(tints[first], tints[second]));
    }
    // The empty colour joins the three tints and three mixes, making seven entries and 21 pairs,
    // so a tint too faint to tell from an empty basin fails as well.
    shown.push_back(kEmpty);
    for (int i = 0; i < Count(shown); ++i) {
        for (int j = i + 1; j < Count(shown); ++j) {
            if (LookAlike(shown[i], shown[j])) return false;
        }
    }
    return true;
}

void C7PFountainLock::Describe(Type<C7PFountainLock>& type) {
    using Lock = C7PFountainLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_ItemName>()
        .Field<&Lock::m_Color>()
        .Field<&Lock::m_SpriteImage>()
        .Field<&Lock::m_MainSpriteImage>()
        .Field<&Lock::m_Compound1Image>()
        .Field<&Lock::m_Compound1Image2>()
        .Field<&Lock::m_MainCompound1Image>()
        .Field<&Lock::m_MainCompound1Image2>()
        .Field<&Lock::m_MoveBottle>()
        .Field<&Lock::m_BottleImage>()
        .Field<&Lock::m_WaterImage>()
        .Field<&Lock::m_BottleSprite>()
        .Field<&Lock::m_WaterSprite>()
        .Field<&Lock::m_BottleMovePaint>()
        .Field<&Lock::m_MyKey>();
}

// The fixed lengths let the other methods index these lists by basin or colour without further
// tests. Only the images in the room may be fewer or absent, and the drawing methods test the
// range of those.
void C7PFountainLock::Check(DataCheck& check) const {
    const int colours = Count(kFountainValues);
    FieldCheck data(check, *this);
    data.Length(m_Triggers, kBasins)
        .Length(m_SpriteImage, kBasins)
        .That(m_MainSpriteImage, Count(m_MainSpriteImage) <= kBasins && !Has(m_MainSpriteImage, nullptr),
              "needs at most one image a basin, with no gap")
        .Length(m_Compound1Image, kBasins)
        .Length(m_Compound1Image2, kBasins)
        .That(m_MainCompound1Image,
              m_MainCompound1Image.empty() ||
                  (Count(m_MainCompound1Image) == kBasins && !Has(m_MainCompound1Image, nullptr)),
              "needs none or one swatch a basin")
        .That(m_MainCompound1Image2,
              m_MainCompound1Image2.size() == m_MainCompound1Image.size() && !Has(m_MainCompound1Image2, nullptr),
              "needs one second swatch for each first one on the rims")
        .Length(m_BottleMovePaint, kBasins)
        .Length(m_MyKey, kBasins)
        .Length(m_ItemName, colours)
        .Length(m_BottleSprite, colours)
        .Length(m_WaterSprite, colours)
        .Length(m_Color, colours)
        .Set(m_MoveBottle)
        .Set(m_BottleImage)
        .Set(m_WaterImage)
        .That(m_MyKey, std::ranges::all_of(m_MyKey, [](int value) { return value == 0 || ColourOf(value) >= 0; }),
              "must start each basin empty (0) or with one colour (1, 10 or 100), never a mix")
        .That(m_Color, Count(m_Color) != colours || FountainWater::AreDistinct(m_Color),
              "has tints or mixes of two that look alike, or like an empty basin");
}

void C7PFountainLock::Init(const Strings& itemName) {
    // The draw indexes m_Color unchecked, so it is skipped when the data is bad. It comes before
    // the base set-up so that m_Key is filled for anything there that reads it, as OpenInit does.
    if (!HasBadData()) RrandomKey();
    LockBase::Init(itemName);
    // Each pour flies the bottle back to this place, so it is read before any pour has moved the
    // node.
    if (m_MoveBottle) m_BottleInitPaint = m_MoveBottle->AnchoredPosition();
}

// Shuffling the three mixes gives each basin a different one. If basin 0 draws 101, Compounds
// gives 2 and 0, so its first swatch takes m_Color[2] and its second m_Color[0].
void C7PFountainLock::RrandomKey() {
    m_Key.assign(kFountainMixes.begin(), kFountainMixes.end());
    Random::Shuffle(m_Key);
    m_MykeyCompound1.assign(kBasins, 0);
    m_MykeyCompound2.assign(kBasins, 0);
    for (int basin = 0; basin < kBasins; ++basin) {
        const auto [first, second] = FountainWater::Compounds(m_Key[basin]);
        m_MykeyCompound1[basin] = first;
        m_MykeyCompound2[basin] = second;
        // The rims in the room show the same two swatches, so the clue reads from there as well as up close.
        for (auto* swatches : {&m_Compound1Image, &m_MainCompound1Image}) {
            if (InRange(*swatches, basin)) (*swatches)[basin]->SetColor(m_Color[first]);
        }
        for (auto* swatches : {&m_Compound1Image2, &m_MainCompound1Image2}) {
            if (InRange(*swatches, basin)) (*swatches)[basin]->SetColor(m_Color[second]);
        }
    }
}

Color C7PFountainLock::TintOf(int value) const {
    if (value == 0) return kEmpty;
    if (const int colour = ColourOf(value); colour >= 0) return m_Color[colour];
    const auto [first, second] = FountainWater::Compounds(value);
    // A value that is neither a colour nor a mix is drawn as empty rather than used as an index.
    return first < 0 ? kEmpty : FountainWater::Add(m_Color[first], m_Color[second]);
}

void C7PFountainLock::ShowBasin(int basin, int value) {
    for (const auto* images : {&m_SpriteImage, &m_MainSpriteImage}) {
        if (InRange(*images, basin)) (*images)[basin]->SetColor(TintOf(value));
    }
}

// An opened lock shows the wanted mixes from m_Key rather than what was poured, so the basins look
// right even if the player never filled them.
void C7PFountainLock::OpenInit() {
    for (int basin = 0; basin < Count(m_Key); ++basin) ShowBasin(basin, m_Key[basin]);
    LockBase::OpenInit();
}

void C7PFountainLock::CloseInit() {
    m_InitKey = m_MyKey;
    // The water is drawn from what each basin holds, so an empty basin shows none whatever the scene's tint.
    for (int basin = 0; basin < Count(m_MyKey); ++basin) ShowBasin(basin, m_MyKey[basin]);
    LockBase::CloseInit();
}

void C7PFountainLock::Btn_TriggerClick(int basin) {
    // A second tap during a pour must be refused: the basin's new value is stored only at the end,
    // so the result would be worked out from the old one.
    if (!IsPlayable() || m_IsPouring || !InRange(m_MyKey, basin)) return;
    const int bottle = SelectedOf(m_ItemName);
    if (bottle < 0) return ShowTop(kNoBottle);
    LockBase::Btn_TriggerClick(basin);
    SetCanTouch(false);
    m_IsPouring = true;
    m_BottleImage->SetSprite(m_BottleSprite[bottle]);
    m_WaterImage->SetSprite(m_WaterSprite[bottle]);
    const int result = FountainWater::GetAddColor(m_MyKey[basin], kFountainValues[bottle]);
    // The steps run one after another: the water changes 2.5 seconds after the tap, its one-second
    // recolouring ends as the stream has faded at 3.5, and the bottle is home at 5, which is
    // kPourSeconds. The second turn undoes the first, so the bottle ends upright; a change to one
    // step needs the same change in its partner and in that sum.
    Sequence::Create(this)
        .Append(Tweens::Move(m_MoveBottle, m_BottleMovePaint[basin], kFlySeconds))
        .Append(Tweens::RotateBy(m_MoveBottle, kTiltDegrees, kTiltSeconds))
        .AppendCallback([this] { PlayEffect(kPourSound); })
        .Append(Tweens::Fade(m_WaterImage, 1, kStreamSeconds))
        .AppendInterval(kStreamSeconds)
        .AppendCallback([this, basin, bottle, result] { ChangeColor(basin, bottle, result); })
        .AppendInterval(kStreamSeconds)
        .Append(Tweens::Fade(m_WaterImage, 0, kStreamSeconds))
        .Append(Tweens::RotateBy(m_MoveBottle, -kTiltDegrees, kTiltSeconds))
        .Append(Tweens::Move(m_MoveBottle, m_BottleInitPaint, kFlySeconds))
        .AppendCallback([this, basin, result] { PourOver(basin, result); });
}

void C7PFountainLock::ChangeColor(int basin, int bottle, int result) {
    for (const auto* images : {&m_SpriteImage, &m_MainSpriteImage}) {
        if (!InRange(*images, basin)) continue;
        Image* water = (*images)[basin];
        // A recolouring still under way is brought to its end first, because the new tint is added
        // to the colour the image has at this moment.
        Tweens::Complete(water);
        const Color to = result == 0 ? kEmpty : FountainWater::Add(water->GetColor(), m_Color[bottle]);
        Tweens::Recolor(water, to, kColourSeconds);
    }
}

// The pour is closed and its value stored before the comparison, so the last basin counts. With
// m_Key at 101, 11, 110 and basins at 101, 11, 10, pouring 100 into basin 2 makes 110 and opens
// the lock. The same mixes in other basins do not.
void C7PFountainLock::PourOver(int basin, int result) {
    SetCanTouch(true);
    m_IsPouring = false;
    m_MyKey[basin] = result;
    if (m_MyKey == m_Key) LockOpen();
}

}  // namespace Hollowmere
