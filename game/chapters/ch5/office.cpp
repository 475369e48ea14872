/*
 * Runs the office's opening scene and then the bomb's countdown. Open leads to StarAnim, which
 * either goes straight to BeginStarTime or plays the scene through a chain of delays, chats and
 * tweens that ends there. From then on OnUpdate takes seconds off the time kept in GameDataManager
 * until the lock is solved or GameOver runs. m_IsBomb is the switch they share: the countdown
 * moves only while it is true and m_Lock is unsolved.
 */
#include "game/chapters/ch5/office.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/chapters/ch3/lighthouse_rooms.h"
#include "game/chapters/ch5/bomb.h"
#include "game/data/game_data_manager.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/scenes/overturn_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kCutSceneMusic[] = "AnimP3_2Tower";
constexpr char kMusic[] = "P5_2";
constexpr char kWomanWords[] = "D5_008";
constexpr char kAfterWords[] = "D5_009";
constexpr float kUIDelay = 0.1f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kPulseDelay = 1, kPulseSeconds = 0.2f;
// Counted, like kPulseDelay, from the start of the scene, so the talk begins one second after the
// pulse does.
constexpr float kTalkDelay = 2;
constexpr float kFadeSeconds = 1;
constexpr float kStepSeconds = 1;
constexpr float kExplosionSeconds = 1;

}  // namespace

REGISTER_COMPONENT(M5OfficePanel);

void M5OfficePanel::Describe(Type<M5OfficePanel>& type) {
    using Panel = M5OfficePanel;
    type.Extends<MPanelBase>()
        .Field<&Panel::m_BombTest>()
        .Field<&Panel::m_BombObject>()
        .Field<&Panel::m_GameOver>()
        .Field<&Panel::bombTimes>()
        .Field<&Panel::m_Lock>()
        .Field<&Panel::m_BombTimes>()
        .Field<&Panel::m_WomanMoveTrans>()
        .Field<&Panel::m_Magic>()
        .Operation("ReseatGame", &Panel::ReseatGame)
        .Operation("SkipGame", &Panel::SkipGame);
}

void M5OfficePanel::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .AtLeast(m_BombTest, 1)
        .Set(m_BombObject)
        .Set(m_GameOver)
        .Positive(bombTimes)
        .Set(m_Lock)
        .Set(m_BombTimes)
        .Set(m_WomanMoveTrans)
        .Set(m_Magic);
}

void M5OfficePanel::Open() {
    // Keeps the countdown still until BeginStarTime has looked at the lock again.
    m_IsBomb = false;
    MPanelBase::Open();
    // The steps from StarAnim on use m_Lock, m_Magic and the nodes without testing them for null,
    // so they must not run on incomplete data.
    if (HasBadData()) return;
    StarAnim();
}

void M5OfficePanel::StarAnim() {
    if (IsDo(kCutSceneSeen)) {
        BeginStarTime();
        m_WomanMoveTrans->SetActive(false);
        return;
    }
    // Once a visit: a second opening while it plays starts nothing.
    if (std::exchange(m_IsPlaying, true)) return;
    if (m_OverturnBase) m_OverturnBase->SetActive(false);
    // After the chapter, resumed here, has opened its HUD and started its part's tune, which the scene then replaces.
    Delay(kUIDelay, [this] {
        PlayBGM(kCutSceneMusic);
        Screen().ShowUI(false);
    });
    HoverAtWindow(m_WomanMoveTrans);
    // Touch is off while the woman appears, on again for her words, and off from Vanish until the
    // flash is over. A new way out of the scene has to turn it back on.
    SetCanUITouch(false);
    Screen().Shake(kShakeSeconds);
    PlayEffect("Terror2");
    Delay(kPulseDelay, [this] {
        if (m_BgImage) PulseRoom(m_BgImage->GetNode(), UIRoot::Instance().m_PainleAmplifyScale, 3);
    });
    Delay(kTalkDelay, [this] {
        SetCanUITouch(true);
        // A chat that does not start would never call back, so the scene moves on by itself. The
        // closing words below are handled the same way.
        if (!StartChat(
                kWomanWords, [this] { Vanish(); }, false))
            Vanish();
    });
}

void M5OfficePanel::Vanish() {
    SetCanUITouch(false);
    PlayEffect("Absorb");
    // The flash takes two fades: one second for m_Magic to appear, then one second in which it and
    // the woman shrink and fade together. The delay inside matches that second fade, so the room
    // is handed back when both are gone.
    Tweens::Fade(m_Magic, 1, kFadeSeconds).OnComplete([this] {
        Tweens::Kill(m_WomanMoveTrans);
        Tweens::Scale(m_WomanMoveTrans, 0, kFadeSeconds);
        Tweens::Scale(m_Magic->GetNode(), 0, kFadeSeconds);
        if (auto* woman = m_WomanMoveTrans->Get<CanvasGroup>()) Tweens::Fade(woman, 0, kFadeSeconds);
        Tweens::Fade(m_Magic, 0, kFadeSeconds);
        PlayEffect("Teleport");
        Delay(kFadeSeconds, [this] {
            PlayBGM(kMusic);
            Screen().ShowUI(true);
            // Saved only here, at the end of the flash, so a scene broken off earlier plays again
            // at a later visit.
            SaveDo(kCutSceneSeen);
            // What the flash leaves (the bomb on the desk) is shown by the room's own incident for this key, which
            // would otherwise wait for the next opening.
            m_CompleteMPanelBase.RunIfDue(*this);
            SetCanUITouch(true);
            if (m_OverturnBase) m_OverturnBase->SetActive(true);
            if (m_BgImage) Tweens::Scale(m_BgImage->GetNode(), 1, kPulseSeconds);
            m_IsPlaying = false;
            if (!StartChat(
                    kAfterWords, [this] { BeginStarTime(); }, false))
                BeginStarTime();
        });
    });
}

// Arms the bomb unless the lock is already solved. A stored time other than 0 is kept, so a player
// who left at 75 goes on from 75.
void M5OfficePanel::BeginStarTime() {
    m_IsBomb = !m_Lock->Value();
    // Nothing stored, or a countdown that ran out, arms it afresh.
    if (GameDataManager::M5BombTime() == 0) GameDataManager::SetM5BombTime(bombTimes);
    m_BombTimes->SetActive(m_IsBomb);
    if (m_IsBomb) UpDateText();
}

// Tells when OnUpdate next has work to do. attackTimer counts game time, so what is left of it is
// converted to real seconds.
double M5OfficePanel::SecondsUntilDue() const {
    if (!m_IsBomb || m_Lock->Value()) return Time::kNeverDue;
    return Time::RealSecondsFor(std::max(attackTimer, 0.f), Clock::Game);
}

void M5OfficePanel::OnUpdate() {
    if (!m_IsBomb || m_Lock->Value()) return;
    // attackTimer starts at 0, so the first update after arming takes a second off at once: 120
    // becomes 119. After that each step waits for kStepSeconds to run out, and one update takes
    // off one second at most.
    if (attackTimer > 0) {
        attackTimer -= Time::Delta();
        if (attackTimer > 0) return;
    }
    const int left = GameDataManager::M5BombTime() - 1;
    GameDataManager::SetM5BombTime(left);
    if (left >= 0) UpDateText();
    if (left <= 0) {
        // The stored 0 is what makes BeginStarTime start from bombTimes again at the next opening.
        GameDataManager::SetM5BombTime(0);
        GameOver();
    }
    // Also set after GameOver, so the first second after a retry is a whole one.
    attackTimer = kStepSeconds;
}

void M5OfficePanel::UpDateText() const {
    const int left = GameDataManager::M5BombTime();
    if (left < 0) return;
    const std::string shown = fmt::format("{}:{:02}", left / 60, left % 60);
    for (Text* text : m_BombTest) text->SetText(shown);
}

void M5OfficePanel::GameOver() {
    // Stops OnUpdate from counting on, so the explosion is started once.
    m_IsBomb = false;
    PopMgr::Instance().CloseAllPop();
    // Touch stays off through the explosion, until ShowGameOver's black screen calls back.
    SetCanTouch(false);
    Screen().Vibrate();
    m_BombObject->SetActive(true);
    Delay(kExplosionSeconds, [this] { ShowGameOver(); });
}

void M5OfficePanel::ShowGameOver() {
    PlayEffect("Falling");
    Screen().ShowBlack(kFadeSeconds, [this] {
        m_BombObject->SetActive(false);
        SetCanTouch(true);
        m_GameOver->SetActive(true);
        Screen().HideBlack(kFadeSeconds);
    });
}

void M5OfficePanel::ReseatGame() {
    Screen().ShowBlack(kFadeSeconds, [this] {
        m_Lock->RandomKey();
        m_GameOver->SetActive(false);
        Screen().HideBlack(kFadeSeconds, [this] {
            // The time is refilled and the bomb armed only once the black has gone, so the fades
            // cost the player no seconds.
            GameDataManager::SetM5BombTime(bombTimes);
            UpDateText();
            m_IsBomb = true;
        });
    });
}

void M5OfficePanel::SkipGame() {
    // Without the payment nothing changes and the card stays up for a retry.
    if (!Screen().Pay(kSkipPrice)) return;
    m_Lock->LockOpen();
    Screen().ShowBlack(kFadeSeconds, [this] {
        m_GameOver->SetActive(false);
        Screen().HideBlack(kFadeSeconds);
    });
}

}  // namespace Hollowmere
