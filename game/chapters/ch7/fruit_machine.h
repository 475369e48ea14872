#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class M7KTPasswordLock;

/// The fruit machine's joystick handle, which hands its drags to the lock.
class M7KTRockerItem : public GameBase, public DragHandler {
public:
    static void Describe(Type<M7KTRockerItem>& type);

    void OnDrag(const PointerEvent& event) override;

    M7KTPasswordLock* m_M7KTPasswordLock = nullptr;
};

/// The fruit machine in the pub: five pushes of the joystick, drawn at every set-up and shown as one lit arrow in each
/// of the glass's five columns (arrow 4 x column + way). Five lamps show the push being entered; a wrong five blink the
/// lamps and start over, the right five open it. Ways: 0 up, 1 down, 2 left, 3 right; the last three are never up or
/// down.
class M7KTPasswordLock : public LockBase {
public:
    static constexpr int kPushes = 5;
    static constexpr int kWays = 4;
    static constexpr int kCentre = 4;

    static void Describe(Type<M7KTPasswordLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void OnDrag(const PointerEvent& event);
    /// The way a drag of `delta` pushes the stick: up or down before left or right, and none under 5 units.
    static std::optional<int> WayOf(Vec2 delta);
    /// One push, unless a push is being shown or the lock is done.
    void Move(int way);
    /// Clears the entry and the lamps.
    void FlickerActionOver();
    void SetLightActive(bool isActive) override;

    const std::vector<int>& Entered() const { return m_MyKey; }
    bool IsMoving() const { return m_IsMove; }

    std::vector<int> m_Key;
    std::vector<Image*> m_ArrowImage, m_TextImage, m_RockerImage;

private:
    void RandomKey();
    void ShowText(int position) const;
    void ShowmRockerImage(int picture) const;

    std::vector<int> m_MyKey;
    int m_Index = 0;
    bool m_IsMove = false;
    bool m_IsDrawn = false;
};

}  // namespace Hollowmere
