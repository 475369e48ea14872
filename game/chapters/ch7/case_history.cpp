/*
 * Switches a second view on from its button and off again as the pop-up closes, keeping no state
 * beyond that view's own active flag.
 */
#include "game/chapters/ch7/case_history.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"

namespace Hollowmere {

REGISTER_COMPONENT(C7MRCaseHistoryPop);

void C7MRCaseHistoryPop::Describe(Type<C7MRCaseHistoryPop>& type) {
    type.Extends<BagPopBase>().Field<&C7MRCaseHistoryPop::m_ShowDetails>().Operation(
        "BtnShowDetails", &C7MRCaseHistoryPop::BtnShowDetails);
}

void C7MRCaseHistoryPop::Check(DataCheck& check) const {
    check.Require(m_ShowDetails, "needs its details view");
}

void C7MRCaseHistoryPop::BtnShowDetails() {
    if (m_ShowDetails) m_ShowDetails->SetActive(true);
}

void C7MRCaseHistoryPop::Close() {
    BagPopBase::Close();
    // Put away on closing, so the next opening finds the cover; with no view set, the pop-up just
    // closes.
    if (m_ShowDetails && m_ShowDetails->IsActive()) m_ShowDetails->SetActive(false);
}

}  // namespace Hollowmere
