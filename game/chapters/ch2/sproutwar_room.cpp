/*
 * Brings out the sunflower once its plant has been seen to, and plays the television's sound and
 * chat while its aerial is missing. `ShowSunflower` is tried on opening, on closing and as an
 * operation of its own; it can be called repeatedly because it stops once the sunflower is done.
 */
#include "game/chapters/ch2/sproutwar_room.h"

#include "engine/scene/type.h"
#include "game/framework/hotspots/operation_item.h"

namespace Hollowmere {
namespace {

constexpr char kSwitchKey[] = "TouchSPW1TVSwitch";
constexpr char kAerialKey[] = "UseQNW_2Room2_Antenna";
constexpr char kNoAerialChat[] = "D2_046";

}  // namespace

REGISTER_COMPONENT(M2SproutwarRoom1);

void M2SproutwarRoom1::Describe(Type<M2SproutwarRoom1>& type) {
    using Room = M2SproutwarRoom1;
    type.Extends<MPanelBase>()
        .Field<&Room::m_WaterFertilizerItem>()
        .Field<&Room::m_ShowSunflowerItem>()
        .Operation("ShowSunflower", &Room::ShowSunflower)
        .Operation("PlayTVSound", &Room::PlayTVSound);
}

void M2SproutwarRoom1::Open() {
    // Comes before the base opens the room, so the sunflower's hotspot has been clicked by then.
    ShowSunflower();
    MPanelBase::Open();
}

void M2SproutwarRoom1::Close() {
    ShowSunflower();
    PanelBase::Close();
}

void M2SproutwarRoom1::ShowSunflower() {
    if (!m_WaterFertilizerItem || !m_ShowSunflowerItem) return;
    if (m_WaterFertilizerItem->IsDone() && !m_ShowSunflowerItem->IsDone())
        m_ShowSunflowerItem->OnPointerClickSave(true);
}

void M2SproutwarRoom1::PlayTVSound() {
    // Needs the switch touched and the aerial not yet used; otherwise there is neither sound nor
    // chat.
    if (!IsDo(kSwitchKey) || IsDo(kAerialKey)) return;
    PlayEffectNoSuccession("TV");
    StartChat(kNoAerialChat, {}, true);
}

}  // namespace Hollowmere
