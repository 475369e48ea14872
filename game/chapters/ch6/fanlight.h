#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class M6DFDoorHeadLock;

/// The fanlight's drag area on its disc, which hands its drags to the lock.
class M6DFDoorHeadCircleItem : public GameBase, public DragHandler {
public:
    static void Describe(Type<M6DFDoorHeadCircleItem>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int ID = 0;
    M6DFDoorHeadLock* m_Lock = nullptr;
};

/// The fanlight over the door: a brass disc that a drag turns, and lamps that each wait for a hidden angle, drawn at
/// every opening of the chapter. The lamp in turn lights while the disc stands within `m_Excursion` of its angle and
/// stays lit when the disc is let go there; the last one opens it.
class M6DFDoorHeadLock : public LockBase {
public:
    static void Describe(Type<M6DFDoorHeadLock>& type);

    void Check(DataCheck& check) const override;
    void OnBeginDrag();
    void OnDrag(int id, const PointerEvent& event);
    void OnEndDrag();
    void LockOpen() override;
    /// The disc back at rest; fixed lamps stay fixed and the angles are kept.
    void LockReset() override;

    /// Turns the disc a further `amount` degrees.
    void CircleRotate(float amount);
    /// Whether the disc stands within the tolerance of the current lamp's angle.
    bool IsLightRight() const;

    const std::vector<int>& Targets() const { return m_initKey; }
    int LightsFixed() const { return m_LightIndex; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void RandomKey();
    void InitRotate();
    void Light(int light, bool isLit) const;
    float DiscAngle() const;

    Node* m_moveTrans = nullptr;
    std::vector<Image*> m_LightImages, m_MainLightImages;
    std::vector<SpriteRef> m_LightSprite;  ///< lit, then unlit
    int m_Excursion = 0;
    std::vector<int> m_initKey;
    int m_LightIndex = 0;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
