/*
 * Steps a mirror's shadow through a ring of pictures, one for each tap, saving under a key
 * numbered by the picture that the tap replaces.
 */
#include "game/chapters/ch6/hall_table.h"

#include <fmt/format.h>

#include "engine/scene/type.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {

REGISTER_COMPONENT(M6DFDeskPop);

void M6DFDeskPop::Describe(Type<M6DFDeskPop>& type) {
    using Pop = M6DFDeskPop;
    type.Extends<BagPopBase>().Field<&Pop::m_ShadowImage>().Field<&Pop::m_ShadowSprite>().Operation("TouchMirror",
                                                                                                    &Pop::TouchMirror);
}

void M6DFDeskPop::Check(DataCheck& check) const {
    FieldCheck(check, *this).Set(m_ShadowImage).Length(m_ShadowSprite, kShadows);
}

void M6DFDeskPop::TouchMirror() {
    PlayEffect("switch2");
    // Written as a pattern, so that the content check sees the keys it saves.
    SaveDo(fmt::format("TouchQNW_6ML_Mirror{}", index));
    // Moves on only after the save: a tap on picture 2 saves Mirror2, then wraps round to show
    // picture 0.
    index = (index + 1) % kShadows;
    m_ShadowImage->SetSprite(m_ShadowSprite[index]);
    m_ShadowImage->SetNativeSize();
}

}  // namespace Hollowmere
