/*
 * Shows the trailer with its own music, which Open starts and Close swaps back for the room's. The
 * link buttons share Visit, which plays the tap and opens a link by its key, while the rating has
 * its own call.
 */
#include "game/windows/ending/window_advance.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/outside_links.h"

namespace Hollowmere {
namespace {

constexpr char kTapSound[] = "TouchButton";

}  // namespace

REGISTER_COMPONENT(Window_Advance);

void Window_Advance::Describe(Type<Window_Advance>& type) {
    using Trailer = Window_Advance;
    type.Extends<WindowBase>()
        .Field<&Trailer::m_recommendButton>()
        .Operation("Btn_Like", &Trailer::Btn_Like)
        .Operation("OnClickSina", &Trailer::OnClickSina)
        .Operation("OnClickTapTap", &Trailer::OnClickTapTap)
        .Operation("ONClickRecommend", &Trailer::ONClickRecommend)
        .Operation("Btn_MoveRecommend", &Trailer::Btn_MoveRecommend)
        .Operation("OnClickGameOver", &Trailer::OnClickGameOver);
}

void Window_Advance::Open() {
    WindowBase::Open();
    PlayBGM("ForeshowBg");
}

void Window_Advance::Close() {
    WindowBase::Close();
    PlayBGM("P_Room");
}

void Window_Advance::Btn_Like() {
    PlayEffect(kTapSound);
    OutsideLinks::OpenRating();
}

void Window_Advance::Visit(std::string_view link) const {
    PlayEffect(kTapSound);
    OutsideLinks::Open(link);
}

void Window_Advance::OnClickGameOver() {
    PlayEffect(kTapSound);
    // Closing inside the callback keeps the change of music and the return to the start together
    // behind the black screen, which is lifted only after both.
    UIRoot::Instance().ShowBlack(1, [this] {
        Close();
        GameManager::Instance().BackToStart();
        UIRoot::Instance().HideBlack(0.5f);
    });
}

}  // namespace Hollowmere
