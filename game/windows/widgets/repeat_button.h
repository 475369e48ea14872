#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

/// Reports a press, then every frame of a hold longer than `interval`, then the release.
class RepeatButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    static void Describe(Type<RepeatButton>& type);

    void RemoveAddListener();

    void Check(DataCheck& check) const override;
    void OnUpdate() override;
    /// Only a hold waits for anything: its interval, then every frame.
    double SecondsUntilDue() const override;
    void OnDisable() override { EndPress(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Of the last press or release, in screen pixels.
    Vec2 position{0};
    /// Holds back `onPress` only.
    bool interactable = true;
    bool invokeOnce = false;
    float interval = 1;
    EventTrigger onClickDown, onPress, onRelease;
    /// Whether the press goes on when the pointer slides off.
    bool isLoosen = false;
    bool isTouchImage = false;
    /// Released, then pressed.
    std::vector<SpriteRef> m_touchImage;

private:
    void EndPress() { isPointerDown = hadInvoke = false; }
    void ShowSprite(std::size_t index) const;

    bool hadInvoke = false;
    bool isPointerDown = false;
    double recordTime = 0;
};

}  // namespace Hollowmere
