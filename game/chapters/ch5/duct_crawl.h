#pragma once

#include <vector>

#include "game/framework/lock_base.h"
#include "game/framework/locks/game_over_panel.h"

namespace Hollowmere {

/// The crawl through the music room's duct over the staff room. Holding the button moves the figure left from its
/// start anchor to its goal while two teachers talk below; from time to time a mark warns that they are about to look
/// up, and while they look up any press, release or move on the button is a fall. The goal opens the lock. A fall
/// offers a free restart, a continue for one gold and a skip for four.
///
/// The figure steps `TranslateSpeed` world units a frame, whatever the frame's length; a world unit is 100 of the
/// close-up's units, so the default crawls 30 units a second.
class M5MRPipelinePop : public LockBase {
public:
    enum GameType {
        GameTypeNone,
        GameTypeMove,
        GameTypeShowExclamation,
        GameTypeShowLookUp,
        GameTypeGameOver,
        GameTypeOver,
    };
    static constexpr int kContinueGold = GameOverPanel::kContinueGold;
    static constexpr int kSkipGold = GameOverPanel::kSkipGold;
    /// Every look-up after the first.
    static constexpr float kLookUpSeconds = 2;

    static void Describe(Type<M5MRPipelinePop>& type);

    void Check(DataCheck& check) const override;
    /// The crawl takes the whole stage: the bag goes while it is open.
    void Open() override;
    void Close() override;
    void OnUpdate() override;
    /// While the figure crawls, at once; otherwise when the teachers next warn or look down again, and never while
    /// the game waits for the first press, a fall's card or is over.
    double SecondsUntilDue() const override;
    /// The game ends there, whatever state it was in; skipped, the figure stands at the goal.
    void LockOpen() override;

    void OnClickBegin();
    void OnClickUp();
    void OnClickMove();
    void ReseatGame();
    void ContinueGame();
    void SkipGame();

    GameType State() const { return m_gameType; }
    bool IsHeld() const { return m_IsMove; }
    /// The figure's share of the way still to go: 1 at the start, 0 at the goal.
    float Progress() const;

    Node* m_GameOver = nullptr;
    std::vector<Node*> m_MovePoint;  ///< the start, then the goal to its left
    Node* m_PlayerTrans = nullptr;
    std::vector<Node*> m_MouthObject;
    std::vector<Node*> m_ComeUp;
    Node* m_ExclamationMark = nullptr;
    float timer = 1;
    float m_ComeupTimer = 1;
    float TranslateSpeed = 0.005f;

private:
    void OpenInit() override;
    void ShowTalk() const;
    void StopTalk() const;
    void SetTimer();
    void ShowExclamationMark();
    void LookUp(bool isShown) const;
    void GameOver();
    void ShowGameOver();
    void Complete();
    void SetFrames(bool isPlaying) const;
    void PlaceFigure(const Node* anchor) const;
    /// After a restart or a continue: nobody talks or looks, and the next press starts the game again.
    void WaitForPress(bool isBackToStart);

    GameOverPanel m_Over{*this, m_GameOver};
    GameType m_gameType = GameTypeNone;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
