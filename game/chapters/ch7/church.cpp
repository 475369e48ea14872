/*
 * Runs a picture sequence over a room. PlayCg starts it behind a fade to black and CGEnd takes it
 * down, both switching the views in the fade's callback, while the screen is black. Touches
 * blocked by the first come back only through the second, so a sequence that starts must reach
 * CGEnd.
 */
#include "game/chapters/ch7/church.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "game/chapters/ch7/mission7.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr float kFadeSeconds = 1;
constexpr char kSequenceMusic[] = "7P2OP";
constexpr char kAfterWords[] = "D7_062";

}  // namespace

REGISTER_COMPONENT(M7CChurch);

void M7CChurch::Describe(Type<M7CChurch>& type) {
    using Panel = M7CChurch;
    type.Extends<MPanelBase>()
        .Field<&Panel::m_CgAnim>()
        .Field<&Panel::m_CgSeenName>()
        .Operation("PlayCg", &Panel::PlayCg)
        .Operation("CGEnd", &Panel::CGEnd);
}

void M7CChurch::Check(DataCheck& check) const {
    check.Require(m_CgAnim, "needs its picture sequence");
}

void M7CChurch::PlayCg() {
    // With no name set the saved mark is not asked for.
    if (HasBadData() || (!m_CgSeenName.empty() && IsDo(m_CgSeenName))) return;
    // Blocked before the fade, not in its callback, so the bag and the HUD are already dead while
    // the screen darkens.
    SetCanUITouch(false);
    Screen().ShowBlack(kFadeSeconds, [this] {
        PlayBGM(kSequenceMusic);
        Screen().ShowUI(false);
        m_CgAnim->SetActive(true);
        HideTopText();
        Screen().HideBlack(kFadeSeconds);
    });
}

void M7CChurch::CGEnd() {
    if (HasBadData()) return;
    // Zero seconds makes this a cut; only the way back to the room fades.
    Screen().ShowBlack(0, [this] {
        m_CgAnim->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            SetCanUITouch(true);
            if (!m_CgSeenName.empty()) SaveDo(m_CgSeenName);
            // The sequence hands the room back to its part's tune, which then plays on through that part's rooms.
            const Mission7* root = Mission7::Of(*GetNode());
            PlayBGM(root ? root->PartMusic(Name()) : Mission7::SecondPartMusic());
            Screen().ShowUI(true);
            StartChat(kAfterWords, {}, true);
        });
    });
}

}  // namespace Hollowmere
