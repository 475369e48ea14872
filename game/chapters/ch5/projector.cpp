/*
 * Lays the selected paper on one of two places and hands papers back to the bag. `OnClickUseItem`
 * looks for an accepted name among `m_ItemName`, lets a place try to take it, and then reads the
 * place's done state to decide whether the paper leaves the bag. The two Get operations go the
 * other way, each guarded by a saved key.
 */
#include "game/chapters/ch5/projector.h"

#include "engine/scene/type.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kWrongItem[] = "603";

}  // namespace

REGISTER_COMPONENT(C5CRPlatformPop);

void C5CRPlatformPop::Describe(Type<C5CRPlatformPop>& type) {
    using Pop = C5CRPlatformPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_ItemName>()
        .Field<&Pop::m_Item>()
        .Operation("OnClickUseItem", &Pop::OnClickUseItem)
        .Operation("GetQNW_5BGSA_PatternPaper", &Pop::GetQNW_5BGSA_PatternPaper)
        .Operation("GetQNW_5BGSA_DigitalPaper", &Pop::GetQNW_5BGSA_DigitalPaper);
}

void C5CRPlatformPop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    // Exactly two, since the code below picks between index 0 and index 1.
    data.AtLeast(m_ItemName, 1).Length(m_Item, 2);
}

void C5CRPlatformPop::OnClickUseItem() {
    Stage& bag = Screen();
    for (const std::string& name : m_ItemName) {
        if (!bag.IsSelected(name)) continue;
        // The places fill in order, whichever paper comes first.
        OperationItem* place = m_Item[0]->IsDone() ? m_Item[1] : m_Item[0];
        // A place that is done, or that refuses the paper, keeps it in the bag.
        if (place->IsDone()) return;
        place->OnPointerClickSave(true);
        if (place->IsDone()) bag.TakeItem(name);
        return;
    }
    // Reached when no accepted paper is selected: another item gets one message, an empty hand the
    // other.
    ShowTop(bag.HasSelection() ? kWrongItem : kNothingSelected);
}

// Without the saved key nothing is given, so a paper that was not laid down cannot be gained here.
void C5CRPlatformPop::GiveBack(const char* usedKey, const char* item) const {
    if (IsDo(usedKey)) Screen().GiveItem(item);
}

void C5CRPlatformPop::GetQNW_5BGSA_PatternPaper() const {
    // The key is the item's name with "Use" before it and "1" after it; a renamed item needs both
    // strings changed.
    GiveBack("UseQNW_5BGSA_PatternPaper1", "QNW_5BGSA_PatternPaper");
}

void C5CRPlatformPop::GetQNW_5BGSA_DigitalPaper() const {
    GiveBack("UseQNW_5BGSA_DigitalPaper1", "QNW_5BGSA_DigitalPaper");
}

}  // namespace Hollowmere
