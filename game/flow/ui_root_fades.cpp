// The UI root's black covers.

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/ui_root.h"

namespace Hollowmere {
namespace {

// Runs two black covers and the loading sign. The main cover also blocks input through its touch
// flag, and fades, loading and reset all share it. ShowBlack and ShowBlackEx meet in FadeCoverIn,
// which may hand on to PlayLoadText before the caller's callback runs. Calls that take the main
// cover over clear m_IsCoverOrphaned, which tells the delayed check in ResetFades to leave it
// alone.
constexpr float kTextFadeSeconds = 0.5f;
constexpr float kTextHoldSeconds = 1;
constexpr float kSpinSeconds = 2;
constexpr float kLoadingAlpha = 0.4f;

}  // namespace

void UIRoot::InitFades() {
    // Built once and left paused. ShowLoading restarts it and HideLoading pauses it again.
    m_LoadingSignTweener =
        Tweens::RotateFull(m_LoadingSign, -360, kSpinSeconds).SetEase(Ease::Linear).SetLoops(kEndless).Pause();
}

void UIRoot::ResetFades() {
    for (const Object* cover : std::initializer_list<const Object*>{m_LoadingBg, m_LoadText, BlackMask2})
        Tweens::Kill(cover);
    ClearLoadText();
    BlackMask2->SetAlpha(0);

    // Whoever leaves a chapter in the dark lifts the cover at a pace of their own. If nobody does, it lifts by itself.
    m_IsCoverOrphaned = true;
    DelayFrames(1, [this] {
        if (m_IsCoverOrphaned && (m_LoadingBg->TakesTouches() || m_LoadingBg->Alpha() > 0))
            HideBlack(m_LoadingBg->Alpha());
    });
}

void UIRoot::ShowBlack(float t, Action FinishCallBack, std::string strText) {
    // Starts from clear even if the screen is already dark, which ShowBlackEx does not do.
    m_LoadingBg->SetColor(kClear);
    m_LoadingBg->SetActive(true);
    FadeCoverIn(t, [this, then = std::move(FinishCallBack), text = std::move(strText)] {
        if (text.empty()) {
            Run(then);
        } else {
            PlayLoadText(text, then);
        }
    });
}

void UIRoot::ShowBlackEx(float t, Action FinishCallBack) {
    // Ends a running fade first, so that a HideBlack cut short releases touches before FadeCoverIn
    // claims them, not after.
    Tweens::Complete(m_LoadingBg);
    FadeCoverIn(t, std::move(FinishCallBack));
}

void UIRoot::FadeCoverIn(float t, Action whenBlack) {
    m_IsCoverOrphaned = false;
    m_LoadingBg->SetTakesTouches(true);
    m_LoadText->SetActive(true);
    m_LoadText->SetAlpha(0);
    Tweens::Fade(m_LoadText, 1, t);

    const Action finish = [this, whenBlack = std::move(whenBlack)] {
        m_LoadingBg->SetColor(kBlack);
        Run(whenBlack);
    };
    if (t > 0) {
        Tweens::Fade(m_LoadingBg, 1, t).SetEase(Ease::Linear).OnComplete(finish);
    } else {
        // With no duration the callback runs before this method returns.
        finish();
    }
}

void UIRoot::PlayLoadText(const std::string& text, Action then) {
    // FadeCoverIn's own fade of the text may still be running and would compete for its alpha.
    Tweens::Kill(m_LoadText);
    m_LoadText->SetText(text);
    m_LoadText->SetAlpha(0);
    // Takes 0.5 + 1 + 0.5 = 2 seconds, and the cover stays black when the callback runs.
    Sequence::Create(m_LoadText)
        .Append(Tweens::Fade(m_LoadText, 1, kTextFadeSeconds))
        .AppendInterval(kTextHoldSeconds)
        .Append(Tweens::Fade(m_LoadText, 0, kTextFadeSeconds))
        .OnComplete([this, then = std::move(then)] {
            ClearLoadText();
            Run(then);
        });
}

void UIRoot::ClearLoadText() {
    m_LoadText->SetText("");
    m_LoadText->SetActive(false);
    m_LoadText->SetAlpha(0);
}

void UIRoot::HideBlack(float t, Action FinishCallBack) {
    m_IsCoverOrphaned = false;
    Tweens::Fade(m_LoadingBg, 0, t).SetEase(Ease::Linear).OnComplete([this, then = std::move(FinishCallBack)] {
        // Input stays blocked until the cover is clear, whereas HideBlackEx releases it at the
        // start.
        m_LoadingBg->SetTakesTouches(false);
        Run(then);
    });
}

void UIRoot::HideBlackEx(float t, Action FinishCallBack) {
    m_IsCoverOrphaned = false;
    m_LoadingBg->SetTakesTouches(false);
    Tweens::Fade(m_LoadText, 0, t).OnComplete([this] { ClearLoadText(); });
    Tweens::Fade(m_LoadingBg, 0, t).OnComplete(std::move(FinishCallBack));
}

void UIRoot::OnCoverTapped() {
    if (m_CoverTap && m_LoadingBg->TakesTouches()) Run(m_CoverTap);
}

void UIRoot::ShowBlack2(float t, Action FinishCallBack) {
    Tweens::Fade(BlackMask2, 1, t).SetEase(Ease::Linear).OnComplete(std::move(FinishCallBack));
}

void UIRoot::HideBlack2(float t, Action FinishCallBack) {
    Tweens::Fade(BlackMask2, 0, t).SetEase(Ease::Linear).OnComplete(std::move(FinishCallBack));
}

void UIRoot::ShowLoading() {
    m_IsCoverOrphaned = false;
    m_LoadingBg->SetColor(kBlack.WithAlpha(kLoadingAlpha));
    m_LoadingBg->SetTakesTouches(true);
    m_LoadingSign->SetEnabled(true);
    m_LoadingSignTweener.Restart();
}

void UIRoot::HideLoading(bool Fade) {
    m_LoadingSignTweener.Pause();
    m_LoadingSign->SetEnabled(false);
    m_LoadingBg->SetTakesTouches(false);
    if (Fade) {
        // Goes fully black in 0.5 seconds and clears in 0.3, with touches already let through.
        Sequence::Create(m_LoadingBg)
            .Append(Tweens::Fade(m_LoadingBg, 1, 0.5f))
            .Append(Tweens::Fade(m_LoadingBg, 0, 0.3f));
    } else {
        m_LoadingBg->SetColor(kClear);
    }
}

}  // namespace Hollowmere
