#include "game/chapters/ch1/cabinet_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr int kGroups = 3;
constexpr int kGroupSize = 5;
constexpr char kPieceTaken[] = "GetQNW_1SYSA_Inlay2a";

}  // namespace

REGISTER_COMPONENT(M1L2CabinetDownLock);

void M1L2CabinetDownLock::Describe(Type<M1L2CabinetDownLock>& type) {
    using Cabinet = M1L2CabinetDownLock;
    type.Extends<LockBase>()
        .Field<&Cabinet::m_lightImage>()
        .Field<&Cabinet::m_MyKey>()
        .Field<&Cabinet::m_numberText>()
        .Field<&Cabinet::m_dropItem>();
}

void M1L2CabinetDownLock::Check(DataCheck& check) const {
    FieldCheck fields(check, *this);
    fields.AtLeast(m_MyKey, kGroups * kGroupSize)
        .Length(m_lightImage, Count(m_MyKey))
        .Length(m_Triggers, Count(m_MyKey))
        .Length(m_numberText, kGroups)
        .Set(m_dropItem);
    for (int i = 0; fields && i < Count(m_MyKey); ++i) {
        const int group = m_MyKey[i];
        fields.That(i < kGroups * kGroupSize ? group == i / kGroupSize + 1
                                             : group > kGroups && std::ranges::count(m_MyKey, group) < kGroupSize,
                    "m_MyKey must be five each of 1, 2 and 3, then decoys in higher groups of fewer than five");
    }
}

void M1L2CabinetDownLock::Open() {
    LockBase::Open();
    if (HasBadData()) return;
    for (int group = 1; group <= kGroups; ++group) {
        if (IsDo(GroupKey(group))) SetLightColour(group);
    }
    ShowNumbers();
}

void M1L2CabinetDownLock::Close() {
    LockBase::Close();
    if (!HasBadData() && Value() && !m_dropItem->IsDone() && IsDo(kPieceTaken)) m_dropItem->OnPointerClickSave(true);
}

void M1L2CabinetDownLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (Has(m_Lit, index)) return;
    const int group = m_MyKey[index];
    if (group != m_CurrKey) ClearLight(std::exchange(m_CurrKey, group));
    m_Lit.push_back(index);
    Extension::Show(m_lightImage[index]);
    ShowNumbers();
    if (GetLight(group) < kGroupSize) return;

    SetLightColour(group);
    m_CurrKey = 0;
    SaveDo(GroupKey(group));
    if (Count(m_Lit) == kGroups * kGroupSize) LockOpen();
}

void M1L2CabinetDownLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    ClearLight(std::exchange(m_CurrKey, 0));
    ShowNumbers();
}

int M1L2CabinetDownLock::GetLight(int group) const {
    return static_cast<int>(std::ranges::count(m_Lit, group, [this](int light) { return m_MyKey[light]; }));
}

void M1L2CabinetDownLock::SetLightColour(int group) {
    for (int i = 0; i < Count(m_MyKey); ++i) {
        if (m_MyKey[i] != group) continue;
        if (!Has(m_Lit, i)) m_Lit.push_back(i);
        StopPiece(m_lightImage[i]);
        m_lightImage[i]->SetColor(kBlack);
    }
}

void M1L2CabinetDownLock::ClearLight(int group) {
    const auto isOfGroup = [&](int light) { return m_MyKey[light] == group; };
    for (const int light : m_Lit) {
        if (isOfGroup(light)) Extension::Hide(m_lightImage[light]);
    }
    std::erase_if(m_Lit, isOfGroup);
}

void M1L2CabinetDownLock::ShowNumbers() const {
    for (int group = 1; group <= kGroups; ++group)
        m_numberText[group - 1]->SetText(std::to_string(kGroupSize - GetLight(group)));
}

}  // namespace Hollowmere
