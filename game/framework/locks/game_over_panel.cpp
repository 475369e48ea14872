/*
 * Runs the end of a failed game and the ways on from it, each behind a fade to black. What changes
 * on screen is done in the callback that `ShowBlack` gets, and that callback ends with
 * `HideBlack`. The buttons test `IsPlayable` before `Pay`, so a solved lock costs nothing.
 */
#include "game/framework/locks/game_over_panel.h"

#include "game/framework/stage.h"

namespace Hollowmere {

void GameOverPanel::Show(Action atBlack) const {
    GameBase::SetCanTouch(false);
    Stage& screen = GameBase::Screen();
    screen.Vibrate();
    screen.ShowBlack(kFadeSeconds, m_Lock.Guard([this, atBlack = std::move(atBlack)] {
        // Touch comes back before the test, so a lock solved during the fade does not leave the
        // scene deaf.
        GameBase::SetCanTouch(true);
        if (m_Lock.IsPlayable() && m_Panel) {
            m_Panel->SetActive(true);
            Run(atBlack);
        }
        GameBase::Screen().HideBlack(kFadeSeconds);
    }));
}

bool GameOverPanel::Restart(Action atBlack) const {
    if (!m_Lock.IsPlayable()) return false;
    Leave(std::move(atBlack));
    return true;
}

bool GameOverPanel::Continue(Action atBlack) const {
    if (!m_Lock.IsPlayable() || !GameBase::Screen().Pay(kContinueGold)) return false;
    Leave(std::move(atBlack));
    return true;
}

bool GameOverPanel::Skip(const Action& solve, Action atBlack, int price) const {
    if (!m_Lock.IsPlayable() || !GameBase::Screen().Pay(price)) return false;
    Run(solve);
    Leave(std::move(atBlack));
    return true;
}

void GameOverPanel::Hide() const {
    if (m_Panel) m_Panel->SetActive(false);
}

bool GameOverPanel::IsShown() const {
    return m_Panel && m_Panel->IsActive();
}

// Has no `IsPlayable` test, unlike `Show`: `Skip` has already run `solve`, and the panel must go
// even if that opened the lock.
void GameOverPanel::Leave(Action atBlack) const {
    GameBase::Screen().ShowBlack(kFadeSeconds, m_Lock.Guard([this, atBlack = std::move(atBlack)] {
        Hide();
        Run(atBlack);
        GameBase::Screen().HideBlack(kFadeSeconds);
    }));
}

}  // namespace Hollowmere
