/*
 * Sets a graphic's colour, opacity or anchored position for callers whose values come in other
 * forms than the engine's. Byte channels go through Color::FromBytes, hex text through the SDK's
 * colour parser, and positions through the graphic's node. Nothing is stored here and the pointers
 * are used untested, so each graphic must be non-null.
 */
#include "core/ui/graphic_extensions.h"

#include <array>

#include "core/sdk/text_tools.h"
#include "engine/base/random.h"

using Engine::Color;
using Engine::Graphic;

namespace EngineExtensions {

void SetAlpha(Graphic* graphic, int alpha) {
    // Clamping comes before the division: 300 gives 1, -5 gives 0 and 51 gives 0.2.
    graphic->SetAlpha(static_cast<float>(std::clamp(alpha, 0, 255)) / 255);
}
void SetColor(Graphic* graphic, float r, float g, float b, float a) {
    graphic->SetColor({r, g, b, a});
}
void SetColor255(Graphic* graphic, int r, int g, int b, int a) {
    graphic->SetColor(Color::FromBytes(r, g, b, a));
}
void SetColorHex(Graphic* graphic, std::string_view color) {
    graphic->SetColor(ToColorHex(color));
}
Color ToColorHex(std::string_view color) {
    return V_SDK::Tools::GetColorHex(color);
}

Color SetRandomColor(Graphic* image) {
    constexpr float kDarkest = 200.f / 255;
    // One channel is full, one sits at the lower limit of about 0.78 and one lies between, so the
    // result is pale in whatever order the shuffle puts them.
    std::array channels{Engine::Random::Range(kDarkest, 1.f), 1.f, kDarkest};
    Engine::Random::Shuffle(channels);
    image->SetColor({channels[0], channels[1], channels[2], 1});
    return image->GetColor();
}

}  // namespace EngineExtensions

namespace ExtendClass {

void SetColor(Graphic* text, int r, int g, int b, int a) {
    text->SetColor(Color::FromBytes(r, g, b, a));
}
void SetAlpha(Graphic* image, float value) {
    image->SetAlpha(value / 255);
}

void SetUIPositionAn(const Graphic* graphic, Engine::Vec2 position) {
    graphic->GetNode()->SetAnchoredPosition(position);
}
Engine::Vec2 GetUIPositionAn(const Graphic* graphic) {
    return graphic->GetNode()->AnchoredPosition();
}

void SwapUIPositionAn(const Graphic* first, const Graphic* second) {
    // Kept in a copy, because the next line overwrites it.
    const Engine::Vec2 position = GetUIPositionAn(first);
    SetUIPositionAn(first, GetUIPositionAn(second));
    SetUIPositionAn(second, position);
}

}  // namespace ExtendClass
