#include "game/chapters/ch7/box_swap.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
REGISTER_COMPONENT(M7GFBoxLock);

void M7GFBoxLock::Describe(Type<M7GFBoxLock>& type) {
    using Lock = M7GFBoxLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaskSprite>()
        .Field<&Lock::m_TipsSprite>()
        .Field<&Lock::m_MaskImage>()
        .Field<&Lock::m_TipsImage>()
        .Field<&Lock::m_MainTipsImage>()
        .Field<&Lock::m_MainMaskImage>()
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
        .Length(m_Triggers, places)
        .That(m_MainMaskImage, m_MainMaskImage.empty() || Count(m_MainMaskImage) == places,
              "has a copy for some masks but not for every one");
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
        if (!m_MainMaskImage.empty()) m_MainMaskImage[place]->SetSprite(m_MaskSprite[m_MyKey[place]]);
        m_TipsImage[place]->SetSprite(m_TipsSprite[m_Key[place]]);
        m_MainTipsImage[place]->SetSprite(m_TipsSprite[m_Key[place]]);
    }
}

}  // namespace Hollowmere
