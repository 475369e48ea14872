#include "game/chapters/ch6/mask_order.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
REGISTER_COMPONENT(M6LRMaskLock);

void M6LRMaskLock::Describe(Type<M6LRMaskLock>& type) {
    using Lock = M6LRMaskLock;
    type.Extends<LockBase>().Field<&Lock::m_MaskSprite>().Field<&Lock::m_MaskImage>().Field<&Lock::m_Key>().Operation(
        "UseDessert", &Lock::UseDessert);
}

void M6LRMaskLock::Check(DataCheck& check) const {
    const int places = Count(m_MaskSprite);
    FieldCheck data(check, *this);
    data.That(m_MaskSprite, places >= 2, "needs two masks or more, or no start can differ from the target")
        .Length(m_MaskImage, places)
        .Length(m_Triggers, places)
        .Length(m_Key, places);
    if (!data) return;
    std::vector<int> masks(places);
    std::iota(masks.begin(), masks.end(), 0);
    data.That(m_Key, std::ranges::is_permutation(m_Key, masks), "is no arrangement of the masks 0 to n - 1");
}

void M6LRMaskLock::Init(const Strings& itemName) {
    LockBase::Init(itemName);
    if (HasBadData()) return;
    m_MyKey.resize(m_Key.size());
    std::iota(m_MyKey.begin(), m_MyKey.end(), 0);
    RrandomKey();
    m_InitKey = m_MyKey;
    UpdateSprite();
}

void M6LRMaskLock::RrandomKey() {
    do {
        Random::Shuffle(m_MyKey);
    } while (m_MyKey == m_Key);
}

void M6LRMaskLock::UpdateSprite() {
    for (int place = 0; place < Count(m_MyKey); ++place) m_MaskImage[place]->SetSprite(m_MaskSprite[m_MyKey[place]]);
}

}  // namespace Hollowmere
