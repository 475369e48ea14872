#pragma once

#include <string_view>

#include "core/util/conversions.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace EngineExtensions {

/// From 0 to 255, clamped.
void SetAlpha(Engine::Graphic* graphic, int alpha);
void SetColor(Engine::Graphic* graphic, float r, float g, float b, float a = 1);
void SetColor255(Engine::Graphic* graphic, int r, int g, int b, int a = 255);
void SetColorHex(Engine::Graphic* graphic, std::string_view color);
Engine::Color ToColorHex(std::string_view color);
/// Gives the image a random pale colour.
Engine::Color SetRandomColor(Engine::Graphic* image);

}  // namespace EngineExtensions

namespace ExtendClass {

/// Channels from 0 to 255, not clamped.
void SetColor(Engine::Graphic* text, int r, int g, int b, int a = 255);
void SetAlpha(Engine::Graphic* image, float value);

/// The anchored position of a graphic's node.
void SetUIPositionAn(const Engine::Graphic* graphic, Engine::Vec2 position);
Engine::Vec2 GetUIPositionAn(const Engine::Graphic* graphic);
void SwapUIPositionAn(const Engine::Graphic* first, const Engine::Graphic* second);

template <class T>
T* GetComponent(const Engine::Node* node, std::string_view path) {
    return node->Find<T>(path);
}

}  // namespace ExtendClass
