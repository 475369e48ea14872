/*
 * Splits one list of hotspots between two clickable tools on the desk and fits the item selected
 * in the bag into the part that belongs to the clicked tool.
 */
#include "game/chapters/ch1/desk_pop.h"

#include "engine/scene/type.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"

namespace Hollowmere {
namespace {

constexpr std::size_t kMortarSlots = 3;

}  // namespace

REGISTER_COMPONENT(M1MRDesk1Pop);

void M1MRDesk1Pop::Describe(Type<M1MRDesk1Pop>& type) {
    type.Extends<BagPopBase>()
        .Field<&M1MRDesk1Pop::m_UseItemAnim>()
        .Operation("OnClickUtensil", &M1MRDesk1Pop::OnClickUtensil)
        .Operation("OnClickFunnel", &M1MRDesk1Pop::OnClickFunnel);
}

void M1MRDesk1Pop::Check(DataCheck& check) const {
    // More than three, because `first(kMortarSlots)` needs three entries to exist and
    // `subspan(kMortarSlots)` must leave at least one. With five entries, 0-2 are the mortar's and
    // 3-4 the funnel's.
    check.Require(m_UseItemAnim.size() > kMortarSlots, "needs three hotspots for the mortar, and more for the funnel");
}

void M1MRDesk1Pop::OnClickUtensil() {
    if (!HasBadData())
        FitSelectedItem(std::span(m_UseItemAnim).first(kMortarSlots), IsDo("GetQNW_AlAndFe2O3") ? "1_074" : "1_073");
}

void M1MRDesk1Pop::OnClickFunnel() {
    if (!HasBadData())
        FitSelectedItem(std::span(m_UseItemAnim).subspan(kMortarSlots),
                        IsDo("GetQNW_KClO3_And_Thermite") ? "1_076" : "1_075");
}

}  // namespace Hollowmere
