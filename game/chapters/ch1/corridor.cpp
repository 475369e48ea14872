#include "game/chapters/ch1/corridor.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kFirstPartOver[] = "M1P1Over";
constexpr int kLights = 3;
constexpr float kFlickerSeconds = 0.1f;
constexpr float kFlickerDrawRate = 15;
constexpr float kFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M1CCorridorPanel);

void M1CCorridorPanel::Describe(Type<M1CCorridorPanel>& type) {
    using Corridor = M1CCorridorPanel;
    type.Extends<MSlidePanelBase>()
        .Field<&Corridor::m_LightImage>()
        .Field<&Corridor::m_CgAnim>()
        .Field<&Corridor::m_BooksBase>()
        .Operation("InP2", &Corridor::InP2)
        .Operation("CGEnd", &Corridor::CGEnd)
        .Operation("InBooksBase", &Corridor::InBooksBase);
}

void M1CCorridorPanel::Check(DataCheck& check) const {
    check.Require(m_CgAnim && m_BooksBase, "needs its cut scene and the room it leads to");
}

void M1CCorridorPanel::Init() {
    MSlidePanelBase::Init();
    const Action middle = [this] { Flicker(true); };
    const Action outer = [this] { Flicker(false); };
    Sequence::Create(this)
        .AppendInterval(6.1f)
        .AppendCallback(middle)
        .AppendInterval(0.1f)
        .AppendCallback(outer)
        .AppendInterval(0.2f)
        .AppendCallback(middle)
        .AppendInterval(0.1f)
        .AppendCallback(outer)
        .AppendInterval(1)
        .SetLoops(kEndless)
        .SetDrawRate(kFlickerDrawRate);
}

void M1CCorridorPanel::Flicker(bool isMiddleLit) const {
    if (Count(m_LightImage) < kLights || Has(m_LightImage, nullptr)) return;
    for (int i = 0; i < kLights; ++i)
        Extension::ShowAlpha(m_LightImage[i], kFlickerSeconds, (i == 1) == isMiddleLit ? 1 : 0)
            .SetDrawRate(kFlickerDrawRate);
}

void M1CCorridorPanel::InP2() {
    if (HasBadData()) return;
    if (IsDo(kFirstPartOver)) return InBooksBase();
    Screen().ShowBlack(kFadeSeconds, [this] {
        Screen().HideBlack(0);
        Screen().ShowUI(false);
        m_CgAnim->SetActive(true);
        HideTopText();
        PlayBGM("AnimP1_1End");
    });
}

void M1CCorridorPanel::CGEnd() {
    SaveDo(kFirstPartOver);
    InBooksBase();
    Delay(kFadeSeconds, [] { Screen().ShowUI(true); });
}

void M1CCorridorPanel::InBooksBase() {
    if (HasBadData()) return;
    m_BooksBase->Btn_Open();
    PlayBGM("P1_2");
}

}  // namespace Hollowmere
