#include "game/chapters/ch5/curtain.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/ui/mask.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

/// A code of fewer digits could be the strips' all-0 start, and one of more than the curtain's could not be read.
constexpr int kShortestCode = 3;
constexpr int kDigitFaces = 10;

}  // namespace

REGISTER_COMPONENT(C5CRDraw);
REGISTER_COMPONENT(C5CRCurtainPop);

void C5CRDraw::Describe(Type<C5CRDraw>& type) {
    type.Extends<UIDETB>().Operation("ClearButton", &C5CRDraw::ClearButton);
}

void C5CRDraw::OnPointerUp(const PointerEvent&) {
    if (EndStroke()) SaveDo(kStrokeKey);
}

void C5CRDraw::ClearButton() {
    EndStroke();
    m_isInitedTex = false;
    InitTex();
}

void C5CRCurtainPop::Describe(Type<C5CRCurtainPop>& type) {
    using Pop = C5CRCurtainPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_Draw>()
        .Field<&Pop::m_NumberText>()
        .Field<&Pop::m_MainNumberText>()
        .Field<&Pop::m_Lock>()
        .Operation("DrawReset", &Pop::DrawReset);
}

void C5CRCurtainPop::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_Draw).Set(m_Lock).Length(m_NumberText, kDigits);
    if (!m_MainNumberText.empty()) data.Length(m_MainNumberText, kDigits);
    if (!data) return;
    data.That(m_Lock, Count(m_Lock->m_Key) >= kShortestCode && Count(m_Lock->m_Key) <= kDigits,
              "needs a code of 3 to 11 digits, which the curtain sets");
    data.That(m_Lock, m_Lock->m_MaxKey >= kDigitFaces, "needs strips of all ten digits");
    // Wax on the cloth: the digits are seen only where the paint lies, which its mask lets through.
    const Node* paint = m_Draw->GetNode();
    const bool masks = paint->Get<Mask>() != nullptr;
    data.That(m_NumberText,
              masks && std::ranges::all_of(m_NumberText,
                                           [paint](const Text* digit) { return digit->GetNode()->Parent() == paint; }),
              "must lie under the paint, which masks them");
}

void C5CRCurtainPop::Init(const Strings& itemName) {
    BagPopBase::Init(itemName);
    Random::Shuffle(m_KeyInt);
    if (HasBadData()) return;
    for (int digit = 0; digit < Count(m_Lock->m_Key); ++digit) m_Lock->m_Key[digit] = m_KeyInt[digit];
    for (int digit = 0; digit < kDigits; ++digit) {
        const std::string shown = std::to_string(m_KeyInt[digit]);
        m_NumberText[digit]->SetText(shown);
        if (!m_MainNumberText.empty()) m_MainNumberText[digit]->SetText(shown);
    }
}

void C5CRCurtainPop::Open() {
    PopBase::Open();
    if (IsShown() && IsDo(kBrushKey)) Screen().ShowReset(true, Guard([this] { DrawReset(); }));
}

void C5CRCurtainPop::Close() {
    // The room's curtain shows the paint as soon as the close-up is left, not only at the next look.
    m_CompletePopBase.RunIfDue(*this);
    BagPopBase::Close();
    Screen().HideReset(true);
}

void C5CRCurtainPop::DrawReset() {
    if (m_Draw) m_Draw->ClearButton();
}

}  // namespace Hollowmere
