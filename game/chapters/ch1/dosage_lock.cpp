/*
 * Pours the bottle selected in the bag into the clicked glass, and opens the lock when every glass
 * holds its right bottle. A bottle is known by its index in `m_itemName`, which also picks its
 * colour and is what `m_myKey` and `m_key` store.
 */
#include "game/chapters/ch1/dosage_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kFillSeconds = 1;
constexpr char kNothingToPour[] = "1_065";

}  // namespace

REGISTER_COMPONENT(M1L2DosageLock);

void M1L2DosageLock::Describe(Type<M1L2DosageLock>& type) {
    using Dose = M1L2DosageLock;
    type.Extends<LockBase>()
        .Field<&Dose::m_vesselImage>()
        .Field<&Dose::m_myKey>()
        .Field<&Dose::m_key>()
        .Field<&Dose::m_colorValue>()
        .Field<&Dose::m_itemName>();
}

void M1L2DosageLock::Check(DataCheck& check) const {
    const int glasses = Count(m_key);
    FieldCheck(check, *this)
        .Length(m_vesselImage, glasses)
        .Length(m_Triggers, glasses)
        .Length(m_myKey, glasses)
        .Length(m_colorValue, Count(m_itemName))
        .Below(m_key, Count(m_itemName))
        .Unsolved(m_key, m_myKey);
}

void M1L2DosageLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    const int bottle = SelectedOf(m_itemName);
    // A negative index means that none of the bottles is selected, so the glass keeps what it has.
    if (bottle < 0) return ShowMissingItemTip(kNothingToPour);
    ChangeColor(index, bottle);
}

void M1L2DosageLock::ChangeColor(int vessel, int bottle) {
    PlayEffect("PourWater");
    Image* liquid = m_vesselImage[vessel];
    liquid->SetColor(m_colorValue[bottle]);
    m_myKey[vessel] = bottle;
    Tweens::Complete(liquid);
    // Must follow `Complete`, which leaves an unfinished fill at its end, with the glass full.
    liquid->SetFillAmount(0);
    Tweens::FillAmount(liquid, 1, kFillSeconds).OnComplete([this] {
        // Compares all glasses, so the order of pouring is free. With `m_key` {2, 0}, {2, 1} stays
        // shut until bottle 0 goes into glass 1.
        if (m_myKey == m_key) LockOpen();
    });
}

void M1L2DosageLock::LockOpen() {
    if (!CanOpen()) return;
    LockBase::LockOpen();
    for (const std::string& name : m_itemName) Screen().TakeItem(name);
}

}  // namespace Hollowmere
