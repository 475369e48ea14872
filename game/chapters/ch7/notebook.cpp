/*
 * Fills the notebook page from the paving lock's answer and widens the rubbed area once the
 * charcoal is used. Init and the hotspot both go through ReadPage, which works from the saved key
 * and the lock's present answer, so it can be repeated.
 */
#include "game/chapters/ch7/notebook.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/chapters/ch7/mission7.h"
#include "game/chapters/ch7/paving.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kCharcoalKey[] = "UseQNW_7MFW_CharcoalSticks";

}  // namespace

REGISTER_COMPONENT(C7GCNotebookPop);

void C7GCNotebookPop::Describe(Type<C7GCNotebookPop>& type) {
    using Pop = C7GCNotebookPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_KeyImage>()
        .Field<&Pop::m_KeySprite>()
        .Field<&Pop::m_ContentTrans>()
        .Operation("ReadPage", &Pop::ReadPage);
}

void C7GCNotebookPop::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_KeyImage, 1).AtLeast(m_KeySprite, 1).Set(m_ContentTrans);
}

void C7GCNotebookPop::Init(const Strings& itemName) {
    BagPopBase::Init(itemName);
    ReadPage();
}

void C7GCNotebookPop::ReadPage() {
    if (HasBadData()) return;
    const Mission7* root = Mission7::Of(*GetNode());
    // Null when there is no root or its lock is of another type; the pictures are then left alone,
    // but the charcoal below still counts.
    const auto* paving = root ? dynamic_cast<const M7SConcealedLock*>(root->ConcealedLock()) : nullptr;
    if (paving) {
        const std::vector<int>& key = paving->m_Key;
        if (Count(key) > Count(m_KeyImage)) {
            LogError("{}: the page has {} pictures for the paving's {} tiles", GetNode()->Path(), Count(m_KeyImage),
                     Count(key));
        }
        for (int tile = 0; tile < Count(key) && tile < Count(m_KeyImage); ++tile) {
            // The answer's value picks the sprite: an answer of 2, 0 puts sprite 2 on the first
            // image and sprite 0 on the second. A value without a sprite leaves that image as it
            // was.
            if (InRange(m_KeySprite, key[tile])) m_KeyImage[tile]->SetSprite(m_KeySprite[key[tile]]);
        }
    }
    if (IsDo(kCharcoalKey)) m_ContentTrans->SetSize({kRubbedWidth, m_ContentTrans->Size().y});
}

}  // namespace Hollowmere
