/*
 * Swaps the pieces of two tapped places and opens the ordered kind of lock once they stand in the
 * order drawn for it. The base class runs the taps and calls back into the kind for its drawing
 * and its test of a solve. `DealTarget` has to fill the lists first: while `m_MyKey` is empty,
 * taps and resets do nothing.
 */
#include "game/framework/locks/swap_lock.h"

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

void SwapLock::Btn_TriggerClick(int place) {
    if (!IsPlayable() || !InRange(m_MyKey, place)) return;
    LockBase::Btn_TriggerClick(place);
    if (m_ChooseIndex < 0) {
        m_ChooseIndex = place;
        PlaceImage(place)->SetColor(kChosen);
        return;
    }
    SwapPlaces(place, m_ChooseIndex);
    PlaceImage(m_ChooseIndex)->SetColor(kPlain);
    UpdateSprite();
    // Let go only now, since the lines above still need the chosen place, and before `Swapped`,
    // which may open the lock.
    m_ChooseIndex = -1;
    Swapped();
}

void SwapLock::LockReset() {
    if (!IsPlayable() || m_MyKey.empty()) return;
    LockBase::LockReset();
    m_MyKey = m_InitKey;
    ResetPlaces();
    UpdateSprite();
}

void OrderSwapLock::Describe(Type<OrderSwapLock>& type) {
    using Lock = OrderSwapLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaskSprite>()
        .Field<&Lock::m_TipsSprite>()
        .Field<&Lock::m_MaskImage>()
        .Field<&Lock::m_TipsImage>()
        .Field<&Lock::m_MainMaskImage>()
        .Field<&Lock::m_MainTipsImage>()
        .Operation("UseDessert", &Lock::UseDessert);
}

void OrderSwapLock::Check(DataCheck& check) const {
    const int places = Count(m_MaskSprite);
    const auto emptyOrEvery = [places](const auto& copies) { return copies.empty() || Count(copies) == places; };
    // `UpdateSprite` indexes by place each list that isn't empty, so a list that is given must
    // cover every place.
    FieldCheck(check, *this)
        .That(m_MaskSprite, places >= 2, "needs two pieces or more, or no order can differ from another")
        .Length(m_MaskImage, places)
        .Length(m_Triggers, places)
        .That(m_MainMaskImage, emptyOrEvery(m_MainMaskImage), "has a copy for some places but not for every one")
        .That(m_TipsSprite, emptyOrEvery(m_TipsSprite), "has a picture for some pieces but not for every one")
        .Length(m_TipsImage, Count(m_TipsSprite))
        .That(m_MainTipsImage, m_MainTipsImage.empty() || Count(m_MainTipsImage) == Count(m_TipsImage),
              "has a copy for some of the card's pictures but not for every one");
}

// The pieces start as 0, 1, 2 and so on, and `m_Key` is shuffled until it differs: of three
// pieces, 0 1 2 is drawn again while 2 0 1 stays. With fewer than two pieces the loop could not
// end, hence the minimum in `Check`.
void OrderSwapLock::DealTarget() {
    if (!m_MyKey.empty()) return;
    m_MyKey.resize(m_MaskSprite.size());
    std::iota(m_MyKey.begin(), m_MyKey.end(), 0);
    m_Key = m_MyKey;
    do {
        Random::Shuffle(m_Key);
    } while (m_Key == m_MyKey);
    m_InitKey = m_MyKey;
    UpdateSprite();
}

void OrderSwapLock::UpdateSprite() {
    const auto draw = [](const std::vector<Image*>& images, int place, const SpriteRef& sprite) {
        if (!images.empty()) images[place]->SetSprite(sprite);
    };
    // With `m_MyKey` at 2 0 1, place 0 shows picture 2. The card reads `m_Key` instead, so swaps
    // don't change it.
    for (int place = 0; place < Count(m_MyKey); ++place) {
        draw(m_MaskImage, place, m_MaskSprite[m_MyKey[place]]);
        draw(m_MainMaskImage, place, m_MaskSprite[m_MyKey[place]]);
        if (m_TipsSprite.empty()) continue;
        draw(m_TipsImage, place, m_TipsSprite[m_Key[place]]);
        draw(m_MainTipsImage, place, m_TipsSprite[m_Key[place]]);
    }
}

void OrderSwapLock::Swapped() {
    if (m_MyKey == m_Key) LockOpen();
}

void OrderSwapLock::LockOpen() {
    if (!CanOpen()) return;
    // After a solve by hand the two orders are already equal; only a skip has pieces left to hang.
    if (m_IsSkip) {
        m_MyKey = m_Key;
        UpdateSprite();
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
