/*
 * Each opening copies the chest's current code into the paper's digit images before the base class
 * opens the close-up. Nothing is kept between openings, so the paper follows the chest's m_Key.
 */
#include "game/chapters/ch7/glow_paper.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "game/chapters/ch7/digit_strips.h"
#include "game/chapters/ch7/mission7.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(QNW_7LF_PapperNightBright);

void QNW_7LF_PapperNightBright::Describe(Type<QNW_7LF_PapperNightBright>& type) {
    using Pop = QNW_7LF_PapperNightBright;
    type.Extends<BagPopBase>().Field<&Pop::m_Image>().Field<&Pop::m_Sprite>();
}

void QNW_7LF_PapperNightBright::Check(DataCheck& check) const {
    FieldCheck(check, *this).AtLeast(m_Image, 1).Length(m_Sprite, kDigits);
}

void QNW_7LF_PapperNightBright::Open() {
    const Mission7* root = Mission7::Of(*GetNode());
    // A missing root or a lock of another type both end as null, which skips the drawing but not
    // the opening.
    const auto* chest = root ? dynamic_cast<const M7MRPasswordLock*>(root->PasswordLock()) : nullptr;
    if (chest && !HasBadData()) {
        // Stops at the shorter list, so a code and a paper of different lengths stay within
        // bounds.
        for (int digit = 0; digit < Count(chest->m_Key) && digit < Count(m_Image); ++digit) {
            Image* image = m_Image[digit];
            if (!InRange(m_Sprite, chest->m_Key[digit])) continue;
            image->SetSprite(m_Sprite[chest->m_Key[digit]]);
            // The size comes from the picture, so this has to follow SetSprite.
            image->SetNativeSize();
            image->GetNode()->SetRotation(static_cast<float>(Random::Range(0, kFullTurn)));
        }
    }
    BagPopBase::Open();
}

}  // namespace Hollowmere
