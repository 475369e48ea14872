#pragma once

#include "engine/scene/node.h"

/// Stretches and turns an image so that it joins two points, which must share a parent.
class DrawLineUseImage : public Engine::Component {
public:
    static void Describe(Engine::Type<DrawLineUseImage>& type);

    void Check(Engine::DataCheck& check) const override;
    void OnStart() override;
    void OnUpdate() override;

    float lineWidth = 15;
    Engine::Node* Point1 = nullptr;
    Engine::Node* Point2 = nullptr;
    Engine::Node* Line = nullptr;
    /// Whether the line is moved under this node at the start.
    bool SetParent = true;
};

/// Lets a button or an event hide this node.
class HidePanel : public Engine::Component {
public:
    static void Describe(Engine::Type<HidePanel>& type);

    void DeActive() { SetActive(false); }
};
