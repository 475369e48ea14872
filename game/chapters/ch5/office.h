#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {

class M5OBombLock;

/// The office, where part 2 opens: a woman hovers at the window, speaks and vanishes in a flash, and leaves a bomb.
/// Its countdown runs only while the office is shown, is kept in the save across visits, and ends in an explosion
/// and the game-over card, with a free retry and a paid skip, unless the bomb is defused first.
class M5OfficePanel : public MPanelBase {
public:
    static constexpr char kCutSceneSeen[] = "M5P2StarAnim";
    static constexpr int kSkipPrice = 4;

    static void Describe(Type<M5OfficePanel>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void OnUpdate() override;
    /// The countdown's next second, while it runs.
    double SecondsUntilDue() const override;

    /// The countdown shown as minutes and seconds, 1:59, in every text.
    void UpDateText() const;
    /// The explosion, then the game-over card.
    void GameOver();
    /// The game-over card's retry: a new code, every try and the whole countdown.
    void ReseatGame();
    /// The game-over card's skip, for gold: the bomb is defused.
    void SkipGame();

    bool IsArmed() const { return m_IsBomb; }

    std::vector<Text*> m_BombTest;
    Node* m_BombObject = nullptr;  ///< the explosion
    Node* m_GameOver = nullptr;    ///< the card with the retry and skip buttons
    int bombTimes = 120;
    M5OBombLock* m_Lock = nullptr;
    Node* m_BombTimes = nullptr;  ///< the countdown's display, shown while the bomb is armed
    Node* m_WomanMoveTrans = nullptr;
    Image* m_Magic = nullptr;

private:
    void StarAnim();
    void Vanish();
    void BeginStarTime();
    void ShowGameOver();

    float attackTimer = 0;
    bool m_IsBomb = false;
    bool m_IsPlaying = false;
};

}  // namespace Hollowmere
