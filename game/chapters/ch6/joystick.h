#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class C6PRockerLock;

/// Reads flicks of the telescope's knob: once the pointer has moved more than 20 units along an axis since the last
/// flick, that way is one flick. The longer axis wins, and equal ones count as vertical.
class C6PRockerHandler : public Component, public PointerDownHandler, public DragHandler {
public:
    /// As the handler reports them; the lock enters each as its value + 1.
    enum Flick { kUp, kDown, kLeft, kRight };
    static constexpr int kReach = 20;

    static void Describe(Type<C6PRockerHandler>& type);

    /// The flick that a movement makes, or -1.
    static int FlickOf(Vec2 moved);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Btn_TouchTriggerClick(int direction);

    C6PRockerLock* m_rocker = nullptr;
    bool canMove = false;
    Vec2 m_MoveValue{0};
    Vec2 beginPos{0};
};

/// The telescope's joystick: each flick swings the knob out 70 units and back, and enters its way as a digit (1 up,
/// 2 down, 3 left, 4 right). The lock opens once the digits entered contain the code anywhere. A flick while the knob
/// swings is ignored.
class C6PRockerLock : public LockBase {
public:
    enum RockerDirection {
        RockerDirectionNone,
        RockerDirectionUp,
        RockerDirectionDown,
        RockerDirectionLeft,
        RockerDirectionRight
    };
    static constexpr float kSwing = 70;
    static constexpr float kSwingSeconds = 0.3f;

    static void Describe(Type<C6PRockerLock>& type);

    void Check(DataCheck& check) const override;
    /// A flick, as the handler numbers it.
    void Btn_TriggerClick(int direction) override;
    /// Clears the digits entered and puts the knob back at rest.
    void LockReset() override;
    void AddArrows(int digit);

    const std::string& Entered() const { return m_MyKey; }
    bool IsSwinging() const { return !canClick; }

private:
    void CloseInit() override;
    C6PRockerHandler* Handler() const;

    Image* m_RockerImage = nullptr;
    std::string m_Key, m_MyKey;
    bool canClick = true;
    Vec2 beginPos{0};
};

}  // namespace Hollowmere
