/*
 * Deals the masks in a random arrangement that differs from the key and leaves the swapping to
 * OrderSwapLock. Init builds the list 0 to n - 1, shuffles it, keeps a copy and updates the
 * sprites.
 */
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
    type.Extends<OrderSwapLock>().Field<&M6LRMaskLock::m_Key>();
}

void M6LRMaskLock::Check(DataCheck& check) const {
    OrderSwapLock::Check(check);
    const int places = Count(m_MaskSprite);
    FieldCheck data(check, *this);
    if (!data.Length(m_Key, places)) return;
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
    // Copied after the shuffle, so that m_InitKey holds the dealt order and not 0 to n - 1.
    m_InitKey = m_MyKey;
    UpdateSprite();
}

void M6LRMaskLock::RrandomKey() {
    // Repeats until the deal differs from the key, so the lock never starts solved; to end, this
    // needs at least two masks.
    do {
        Random::Shuffle(m_MyKey);
    } while (m_MyKey == m_Key);
}

}  // namespace Hollowmere
