#pragma once

#include <array>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/game_over_panel.h"

namespace Hollowmere {

class ImageBlink;
class M7GFBalloonHitLock;
class OperationItem;

/// A balloon of the stall, drifting down from where it came in. Its node carries its picture, a collider, and a
/// `PlayFrameBySprites` (on it or on a child) for its pop, which plays once and whose end calls `BombOver(true)`.
/// Its children: the bomb's picture `m_BombImage` (clear at first), the bomb's core `m_BombCore` and the explosion
/// `m_Bomb` (both hidden at first).
class M7GFBalloon : public GameBase {
public:
    /// Below this anchored y it has left the stall.
    static constexpr float kExit = -550;
    static constexpr float kBombFade = 0.2f;
    /// Pictures a second of a balloon's drift while nobody holds the blade: on the stage, a step of 2 to 3 units while
    /// the first balloons come, and of up to 7 as the last ones fall fastest, which reads as a steady drift. While the
    /// blade is held, the balloons it may cut are shown in every frame.
    static constexpr float kDriftDraws = 20;

    static void Describe(Type<M7GFBalloon>& type);

    void Check(DataCheck& check) const override;
    void OnUpdate() override;

    void Init(M7GFBalloonHitLock* lock, float speed, float bombHeight, int kind);
    /// Gone: hidden and taken away, counted as popped or not.
    void BombOver(bool isCount);
    /// Below its bomb height, its bomb fades in; once in, it is a bomb.
    void ChangeBomb();
    /// The knife cut it: a pop, unless it is a bomb.
    void Pop();

    M7GFBalloonHitLock* m_Lock = nullptr;
    float moveSpeed = 1;  ///< world units a second
    bool m_IsMove = false;
    int m_Type = 0;
    float m_ChangeValue = Ch7Layouts::kBombLine;
    bool m_IsChangeBomb = false;
    bool m_IsBomb = false;
    Image* m_BombImage = nullptr;
    Node* m_BombCore = nullptr;
    Node* m_Bomb = nullptr;
};

/// The blade on its rail: dragged sideways only, within the screen; its trigger collider cuts the balloons it is slid
/// through. At rest it cuts nothing, though a bomb that drifts onto it goes off; but until it is first slid, after the
/// stall opens or a restart or a continue puts it back in the middle, it leaves bombs alone too, so that no run is lost
/// before the player has acted. After a continue its blink (`m_KnifeBlink`, an `ImageBlink` whose end calls
/// `ResurgenceOver`) shows it harmless.
class M7GFKnife : public GameBase, public TriggerListener, public DragHandler {
public:
    /// A blade slid within this long is moving.
    static constexpr float kCutSeconds = 0.1f;

    static void Describe(Type<M7GFKnife>& type);

    void Check(DataCheck& check) const override;
    void OnUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnBeginDrag(const PointerEvent&) override { m_IsHeld = true; }
    void OnEndDrag(const PointerEvent&) override { m_IsHeld = false; }

    void Init(M7GFBalloonHitLock* lock, float speed);
    void BegResurgence();
    void ResurgenceOver() { m_IsResurgence = false; }
    /// Back to the middle of the rail, to wait there harmless until it is slid.
    void InitPoint();

    bool IsResurgence() const { return m_IsResurgence; }
    /// Slid by the player since it was last put back in the middle: from then on a bomb that meets it goes off.
    bool IsArmed() const { return m_IsArmed; }
    /// The player has hold of it, or let go of it within the last moment, during which it still cuts.
    bool IsInHand() const { return m_IsHeld || m_SlideLeft > 0; }

    M7GFBalloonHitLock* m_Lock = nullptr;
    ImageBlink* m_KnifeBlink = nullptr;
    float moveSpeed = 0;
    bool m_IsMove = false;

private:
    void Touch(Collider& other, bool isMeeting);

    bool m_IsResurgence = false;
    bool m_IsArmed = false;
    bool m_IsHeld = false;
    float m_SlideLeft = 0;  ///< how much longer it counts as moving
};

/// The balloon stall: balloons of three colours come in along the top and drift down, and the blade slid along its
/// rail pops them; each colour has a count still to pop on the stall's board, and when all three are 0 it opens. Once
/// the blade is in its slot (`m_UseKnife`) every fifth balloon soon turns into a bomb, whose touch ends the run, and
/// the game-over panel offers a restart, a continue or a skip. Balloons come faster and fall faster as the counts go
/// down.
///
/// What the class reads from the close-up, besides the lock's own fields:
/// - `m_Balloon`: the red, blue and yellow templates (kinds 0, 1 and 2), hidden, each an `M7GFBalloon`;
///   `m_BalloonParent` holds their copies, with its origin at the stall's centre and its width the screen's;
/// - `m_NumberText`: the board's three counts, red, blue and yellow; `m_MyKey` the counts to pop (3, 4 and 2 unless
///   given; never all 0);
/// - `m_M7GFKnife`: the blade, on the rail at y 300, hidden until the hotspot `m_UseKnife` puts it in its slot;
/// - `m_GameOver`: the panel, hidden, with three buttons calling `ReseatGame`, `ContinueGame` and `SkipGame`.
class M7GFBalloonHitLock : public LockBase {
public:
    static constexpr int kKinds = 3;
    static constexpr float kBombSeconds = 1;
    static constexpr char kPopSound[] = "Balloon";

    static void Describe(Type<M7GFBalloonHitLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;
    void OnUpdate() override;
    void LockOpen() override;

    void ReseatGame();
    void ContinueGame();
    void SkipGame();
    void HideUI() const;
    void ShowUI() const;
    void PauseBalloonGame();
    void ContinueBalloonGame();

    /// A balloon came in; a bomb balloon soon turns into a bomb.
    void CrateBallon(bool isBomb);
    /// The blade touched a moving balloon.
    void BalloonEnter(M7GFBalloon& balloon);
    /// Takes the balloon away, counting it as popped when asked; the last count opens the lock.
    void DeleteBalloon(M7GFBalloon& balloon, bool isCount);
    /// What is left to pop, as a share of the counts at the start: 1 to 0.
    float GetSchedule() const;

    bool IsBalloonAnim() const { return m_IsBalloonAnim; }
    bool IsKnifeInUse() const;
    /// Pictures a second that the balloons' drift needs now: every frame while the blade is in the player's hand.
    float DriftDraws() const;
    const std::vector<Ref<M7GFBalloon>>& Balloons() const { return m_BalloonList; }
    const std::array<int, kKinds>& Kinds() const { return m_Type; }

    std::vector<M7GFBalloon*> m_Balloon;
    Node* m_BalloonParent = nullptr;
    float spawnTimer = 0;
    std::vector<int> m_MyKey{Ch7Layouts::kBalloonCounts.begin(), Ch7Layouts::kBalloonCounts.end()};
    std::vector<int> m_InitKey;
    std::vector<Text*> m_NumberText;
    int m_BoomCount = 0;
    int m_BoomMaxCount = 5;
    Node* m_GameOver = nullptr;
    M7GFKnife* m_M7GFKnife = nullptr;
    OperationItem* m_UseKnife = nullptr;

private:
    void CloseInit() override;
    void ShowCounts() const;
    void ClearBalloons();
    void GameOver();

    GameOverPanel m_Over{*this, m_GameOver};
    std::vector<Ref<M7GFBalloon>> m_BalloonList;
    std::array<int, kKinds> m_Type{0, 1, 2};
    bool m_IsBalloonAnim = false;
    /// Counts the runs that end, by a close or by the solve, so that a bomb's pending end knows its run is over.
    int m_Run = 0;
};

}  // namespace Hollowmere
