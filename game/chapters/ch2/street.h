#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "game/framework/pop_base.h"
#include "game/framework/scenes/slide_panel.h"

// Copse Lane drawn as a game: the street itself, which plays the cut scene that ends the chapter's first part, the toy
// car key that opens its car, and the phone box full of junk that can be dragged about.

namespace Engine {
class Image;
}

namespace Hollowmere {

class OperationItem;

/// The street. On its first opening it plays the cut scene; its car door stays shut until every key hotspot is done.
class M2Street2 : public MSlidePanelBase {
public:
    static void Describe(Type<M2Street2>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    /// Hides the shut car door once every car-key hotspot has been worked.
    void SetDoorKey();
    /// The end of the cut scene: a black cut, a fade back, and part one is over.
    void CGEnd();
    /// Works the car-key hotspots that are not done yet; the key's close-up turns the key in the door.
    void UseCarKey();

    Node* m_CgAnim = nullptr;  ///< kept inactive by the scene; shown while the cut scene plays
    Node* m_CarDoorImage = nullptr;
    std::vector<OperationItem*> m_CarKeyItem;
};

/// A piece that can be dragged anywhere within a box. Its place is saved under a name of its own at every drop.
class M2StreetItemMove : public GameBase, public DragHandler {
public:
    static void Describe(Type<M2StreetItemMove>& type);

    void Check(DataCheck& check) const override;
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void SetAsLastSibling() const;
    float GetPointY() const;

    std::string m_ItemMoveName;  ///< the saved keys are this with "X" and "Y"
    Node* m_trans = nullptr;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;  ///< bounds of the anchored position
    bool m_IsBeginTouch = false;
    EventTrigger m_EndDragCall;
    std::string m_SoundName;  ///< while dragging, unless something else sounds
    /// Whether the saved place is restored. It is saved either way.
    bool m_IsSave = true;
    /// Clear pixels let touches through to what lies below.
    bool m_IsAlpha = true;
};

/// The toy car key, shown from the bag. It turns in as it opens and back as it closes.
class M2StreetKeyPop : public BagPopBase {
public:
    static void Describe(Type<M2StreetKeyPop>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;

    Image* m_KeyImage = nullptr;
};

/// The phone box. Its junk is drawn lowest in front, so what was dropped lower lies over what stands higher.
class M2StreetTelephoneBooth : public BagPopBase {
public:
    static void Describe(Type<M2StreetTelephoneBooth>& type);

    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    /// Puts the pieces in order of height, highest first, and brings them forward in that order. Pieces of the same
    /// height keep the order they were listed in.
    void UpdateItemMove();

    std::vector<M2StreetItemMove*> m_Move;
};

}  // namespace Hollowmere
