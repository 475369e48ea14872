/*
 * Draws a random answer for a row of switches and paints it on the shades, leaving the rest of the
 * lock to its base. Loading notes where each shade stands; the first set-up with good data then
 * fills `m_Key`, before the base set-up runs. Later set-ups keep that draw.
 */
#include "game/chapters/ch7/ceiling.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(M7PCeilingSwitchLock);
REGISTER_BOARD(M7PCeilingSwitchLock);

void M7PCeilingSwitchLock::Describe(Type<M7PCeilingSwitchLock>& type) {
    using Lock = M7PCeilingSwitchLock;
    type.Extends<LockSpriteBase>().Field<&Lock::m_TipsImage>().Field<&Lock::m_TipsSprite>();
}

void M7PCeilingSwitchLock::Check(DataCheck& check) const {
    // With two states the middle switches could only want the one, and with one none could be drawn at all.
    FieldCheck(check, *this)
        .Length(m_TipsImage, Count(m_Key))
        .AtLeast(m_TipsSprite, kLeastStates)
        .Length(m_TipsSprite, Count(m_Sprites));
    LockSpriteBase::Check(check);
}

void M7PCeilingSwitchLock::OnLoaded() {
    LockSpriteBase::OnLoaded();
    // RandomKey moves the shades, so the scene's heights are kept here for a later draw to put
    // back.
    m_TipY.clear();
    for (const Image* tip : m_TipsImage) m_TipY.push_back(tip ? tip->GetNode()->AnchoredPosition().y : 0);
}

void M7PCeilingSwitchLock::Init(const Strings& itemName) {
    // On bad data the test stops before the exchange, so the draw is still owed.
    if (!HasBadData() && !std::exchange(m_IsDrawn, true)) RandomKey();
    LockSpriteBase::Init(itemName);
}

void M7PCeilingSwitchLock::RandomKey() {
    const int states = Count(m_TipsSprite);
    for (int at = 0; at < Count(m_Key); ++at) {
        const bool isEnd = at == 0 || at == Count(m_Key) - 1;
        // The upper bound is left out: with three states an end switch draws 0 to 2, a middle one
        // 1 or 2.
        m_Key[at] = Random::Range(isEnd ? 0 : 1, states);
        Image* tip = m_TipsImage[at];
        tip->SetSprite(m_TipsSprite[m_Key[at]]);
        tip->SetNativeSize();
        const float lift = m_Key[at] == 0 ? kShadeLift : m_Key[at] == 2 ? -kShadeLift : 0;
        Node* shade = tip->GetNode();
        shade->SetAnchoredPosition({shade->AnchoredPosition().x, lift != 0 ? lift : m_TipY[at]});
    }
}

}  // namespace Hollowmere
