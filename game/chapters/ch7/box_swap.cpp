#include "game/chapters/ch7/box_swap.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr Color kChosen{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPlain{1, 1, 1, 1};

}  // namespace

REGISTER_COMPONENT(M7GFBoxLock);

void M7GFBoxLock::Describe(Type<M7GFBoxLock>& type) {
    using Lock = M7GFBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaskSprite>()
        .Field<&Lock::m_TipsSprite>()
        .Field<&Lock::m_MaskImage>()
        .Field<&Lock::m_TipsImage>()
        .Field<&Lock::m_MainTipsImage>()
        .Operation("UseDessert", &Lock::UseDessert);
}

void M7GFBoxLock::Check(DataCheck& check) const {
    const int places = Count(m_MaskSprite);
    FieldCheck data(check, *this);
    data.That(m_MaskSprite, places >= 2, "needs two masks or more, or no target can differ from the first order")
        .Length(m_TipsSprite, places)
        .Length(m_MaskImage, places)
        .Length(m_TipsImage, places)
        .Length(m_MainTipsImage, places)
        .Length(m_Triggers, places);
}

void M7GFBoxLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData()) return;
    m_MyKey.resize(m_MaskSprite.size());
    std::iota(m_MyKey.begin(), m_MyKey.end(), 0);
    m_Key = m_MyKey;
    RrandomKey();
    m_InitKey = m_MyKey;
    UpdateSprite();
}

void M7GFBoxLock::RrandomKey() {
    do {
        Random::Shuffle(m_Key);
    } while (m_Key == m_MyKey);
}

void M7GFBoxLock::UpdateSprite() {
    for (int place = 0; place < Count(m_MyKey); ++place) {
        m_MaskImage[place]->SetSprite(m_MaskSprite[m_MyKey[place]]);
        m_TipsImage[place]->SetSprite(m_TipsSprite[m_Key[place]]);
        m_MainTipsImage[place]->SetSprite(m_TipsSprite[m_Key[place]]);
    }
}

void M7GFBoxLock::Btn_TriggerClick(int place) {
    if (!IsPlayable() || !InRange(m_MyKey, place)) return;
    LockBase::Btn_TriggerClick(place);
    if (m_ChooseIndex < 0) {
        m_ChooseIndex = place;
        m_MaskImage[place]->SetColor(kChosen);
        return;
    }
    std::swap(m_MyKey[place], m_MyKey[m_ChooseIndex]);
    m_MaskImage[m_ChooseIndex]->SetColor(kPlain);
    UpdateSprite();
    m_ChooseIndex = -1;
    if (m_MyKey == m_Key) LockOpen();
}

void M7GFBoxLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        m_MyKey = m_Key;
        UpdateSprite();
    }
    LockBase::LockOpen();
}

void M7GFBoxLock::LockReset() {
    if (!IsPlayable() || m_MyKey.empty()) return;
    LockBase::LockReset();
    m_MyKey = m_InitKey;
    UpdateSprite();
}

}  // namespace Hollowmere
