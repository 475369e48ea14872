/*
 * Slides the phone's pages in and out and swaps the background music as they come and go. The page
 * operations rest on ShowPage and HidePage, which block touch, run a move and a fade side by side
 * and give touch back when the fade ends. The video page changes the tune, so leaving it, or
 * closing the phone, goes through PlayBGM to choose the right one again.
 */
#include "game/chapters/ch4/wood_phone.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/home/window_start.h"

namespace Hollowmere {
namespace {

constexpr float kPageSeconds = 0.3f;
constexpr float kHiddenY = -477;
constexpr char kVideoMusic[] = "Painofgod";
constexpr char kHomeMusic[] = "P_Room";
constexpr char kChapterMusic[] = "P4_2";

}  // namespace

REGISTER_COMPONENT(C4WoodFonix);

void C4WoodFonix::Describe(Type<C4WoodFonix>& type) {
    using Pop = C4WoodFonix;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_Chatter>()
        .Field<&Pop::m_Video>()
        .Field<&Pop::m_VideoComment>()
        .Field<&Pop::m_music>()
        .Operation("ShowChatter", &Pop::ShowChatter)
        .Operation("HideChatter", &Pop::HideChatter)
        .Operation("ShowVideo", &Pop::ShowVideo)
        .Operation("HideVideo", &Pop::HideVideo)
        .Operation("ShowVideoComment", &Pop::ShowVideoComment)
        .Operation("HideVideoComment", &Pop::HideVideoComment)
        .Operation("PlayBGM", &Pop::PlayBGM);
}

void C4WoodFonix::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Set(m_Chatter).Set(m_Video).Set(m_VideoComment).Set(m_music);
    // A null page is passed over here, as Set deals with unset fields. The group is needed because
    // ShowPage and HidePage fade it without testing for it.
    for (const Node* page : {m_Chatter, m_Video, m_VideoComment})
        data.That(m_Chatter, !page || page->Get<CanvasGroup>(), "needs a CanvasGroup on every page");
}

void C4WoodFonix::ShowPage(Node* page, Action shown) const {
    SetCanUITouch(false);
    page->SetActive(true);
    Tweens::MoveLocalY(page, 0, kPageSeconds);
    // Move and fade last equally long, so the end of the fade stands for both. Touch comes back
    // before the callback runs, which leaves the callback free to block it again.
    Tweens::Fade(page->Get<CanvasGroup>(), 1, kPageSeconds).OnComplete([shown = std::move(shown)] {
        SetCanUITouch(true);
        if (shown) shown();
    });
}

void C4WoodFonix::HidePage(Node* page, Action hidden) const {
    SetCanUITouch(false);
    Tweens::MoveLocalY(page, kHiddenY, kPageSeconds);
    // The page is switched off only after the fade, or the slide out would not be seen.
    Tweens::Fade(page->Get<CanvasGroup>(), 0, kPageSeconds).OnComplete([page, hidden = std::move(hidden)] {
        page->SetActive(false);
        SetCanUITouch(true);
        if (hidden) hidden();
    });
}

void C4WoodFonix::ShowVideo() {
    ShowPage(m_Video);
    GameBase::PlayBGM(kVideoMusic);
}

void C4WoodFonix::HideVideo() {
    HidePage(m_Video);
    PlayBGM();
}

void C4WoodFonix::ShowVideoComment() {
    SaveDo(kCommentKey);
    m_music->SetActive(false);
    ShowPage(m_VideoComment);
}

void C4WoodFonix::HideVideoComment() {
    // The music node returns as the page starts to leave, not once it has gone.
    m_music->SetActive(true);
    HidePage(m_VideoComment);
}

void C4WoodFonix::PlayBGM() const {
    // With no home window found, or one that is inactive in the tree, the chapter's tune plays.
    const Window_Start* home = Window_Start::FindWindow();
    GameBase::PlayBGM(home && home->GetNode()->IsActiveInTree() ? kHomeMusic : kChapterMusic);
}

void C4WoodFonix::Close() {
    // The phone can be closed from the video page without HideVideo, so the tune is chosen again
    // here.
    BagPopBase::Close();
    PlayBGM();
}

void C4WoodFonix::OnDisable() {
    // Only a phone that is open gives the music back: one hidden as the chapter is set up leaves the chapter's tune,
    // and one that goes with its chapter, as the player leaves it or quits, leaves the music to what comes next.
    if (IsShown() && !IsDestroyed()) PlayBGM();
}

}  // namespace Hollowmere
