#include "game/chapters/ch8/cassette_rack.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
REGISTER_COMPONENT(M8ICassetteLock);

void M8ICassetteLock::Describe(Type<M8ICassetteLock>& type) {
    using Lock = M8ICassetteLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaskSprite>()
        .Field<&Lock::m_TipsSprite>()
        .Field<&Lock::m_MaskImage>()
        .Field<&Lock::m_TipsImage>()
        .Operation("UseDessert", &Lock::UseDessert);
}

void M8ICassetteLock::Check(DataCheck& check) const {
    const int places = Count(m_MaskSprite);
    FieldCheck(check, *this)
        .That(m_MaskSprite, places >= 2, "needs two tapes or more, or no target can differ from the first order")
        .Length(m_TipsSprite, places)
        .Length(m_MaskImage, places)
        .Length(m_TipsImage, places)
        .Length(m_Triggers, places);
}

void M8ICassetteLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData() || !m_MyKey.empty()) return;
    m_MyKey.resize(m_MaskSprite.size());
    std::iota(m_MyKey.begin(), m_MyKey.end(), 0);
    m_Key = m_MyKey;
    RrandomKey();
    m_InitKey = m_MyKey;
    UpdateSprite();
}

void M8ICassetteLock::RrandomKey() {
    do {
        Random::Shuffle(m_Key);
    } while (m_Key == m_MyKey);
}

void M8ICassetteLock::UpdateSprite() {
    for (int place = 0; place < Count(m_MyKey); ++place) {
        m_MaskImage[place]->SetSprite(m_MaskSprite[m_MyKey[place]]);
        m_TipsImage[place]->SetSprite(m_TipsSprite[m_Key[place]]);
    }
}

}  // namespace Hollowmere
