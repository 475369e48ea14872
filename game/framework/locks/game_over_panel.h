#pragma once

#include "engine/base/action.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The panel that ends a run of an action game, and its three ways on: a restart for nothing, a continue for
/// `kContinueGold` and a skip for `kSkipGold`. The panel comes and goes behind a fade to black of `kFadeSeconds`, and
/// none of the buttons does anything once the lock is solved. A button whose price the player cannot pay offers gold
/// instead and leaves the panel as it is.
///
/// The panel is a node of the lock's close-up, hidden at first, whose three buttons call the lock; the lock keeps it
/// in a field and hands that to this, which it owns.
class GameOverPanel {
public:
    static constexpr int kContinueGold = 1;
    static constexpr int kSkipGold = 4;
    static constexpr float kFadeSeconds = 1;

    /// `panel` is the lock's field: it is read only when used.
    GameOverPanel(LockBase& lock, Node* const& panel) : m_Lock(lock), m_Panel(panel) {}

    /// The run is over: the scene's touch goes, the device shakes and the screen fades to black; there the touch
    /// comes back and, unless the lock was solved meanwhile, the panel shows and `atBlack` runs. Then the screen
    /// clears.
    void Show(Action atBlack = {}) const;
    /// The three buttons. Behind the black, the panel goes and `atBlack` runs. False when nothing happened.
    bool Restart(Action atBlack) const;
    bool Continue(Action atBlack) const;
    /// Runs `solve` at once, once paid, then puts the panel away behind the black.
    bool Skip(const Action& solve, Action atBlack = {}, int price = kSkipGold) const;
    /// At once, with no fade.
    void Hide() const;
    bool IsShown() const;

private:
    /// Fades to black, puts the panel away there, runs `atBlack` and clears the screen.
    void Leave(Action atBlack) const;

    LockBase& m_Lock;
    Node* const& m_Panel;
};

}  // namespace Hollowmere
