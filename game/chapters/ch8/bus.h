#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/game_over_panel.h"

namespace Hollowmere {

class RotateAuto;
class SetTextId;

/// One passenger of the queue at the bus stop: what they wear over the face, whether a dog comes along, and which of
/// the four people they look like.
struct C8BPassengerInfo {
    static constexpr int kMasks = 4;
    static constexpr int kDogs = 2;
    static constexpr int kLooks = 4;
    static constexpr int kPlainMask = 1;
    static constexpr int kGasMask = 4;
    static constexpr int kPetDog = 1;
    static constexpr int kGuideDog = 2;

    /// 0 lets the passenger on, 1 turns them away: a plain mask alone, or with a guide dog on its lead, may board.
    int GetUpDown() const;

    int m_MaskIndex = kPlainMask;  ///< 1 to 4
    int m_DogIndex = 0;            ///< 0 for none, else the kind
    bool m_IsGuyRope = false;      ///< the dog is on its lead
    int m_Id = 0;                  ///< the look, 0 to 3
};

/// A passenger as the queue shows them, from behind: the dog at their side and its lead, each one picture a kind
/// (`m_DogImage`, `m_DogLeadImage`), all hidden until `Init` shows the passenger's own.
class C8BPassengerBack : public GameBase {
public:
    static void Describe(Type<C8BPassengerBack>& type);

    void Check(DataCheck& check) const override;
    using GameBase::Init;
    virtual void Init(const C8BPassengerInfo& info);

    C8BPassengerInfo m_Info;
    std::vector<Image*> m_DogImage;
    std::vector<Image*> m_DogLeadImage;
};

/// The same passenger from the front, as the driver sees them in the mirror, with the mask on too (`m_Mask`, one
/// picture a mask).
class C8BPassengerFront : public C8BPassengerBack {
public:
    static void Describe(Type<C8BPassengerFront>& type);

    void Check(DataCheck& check) const override;
    using C8BPassengerBack::Init;
    void Init(const C8BPassengerInfo& info) override;

    std::vector<Image*> m_Mask;
};

/// The last bus: it draws up at the stop, the queue steps up to its door one passenger at a time, and the player lets
/// each on or turns them away by the driver's rules before the timer ring runs out. Three stops, of 5, 7 and 10
/// passengers with 5, 4 and 3 seconds each; after the third the bus drives off and the lock opens. A wrong answer or a
/// time-out ends the run behind an ambulance, on the panel: start again for nothing, carry on with the same passenger
/// for 1 gold, or skip for 4.
///
/// The game runs only while the close-up is open: a close stops the bus, the timer and the traffic, and the next
/// opening brings the bus in again from its start for the passenger whose turn it is. A solved lock opens on the
/// empty stop.
///
/// What the class reads from the close-up, besides the lock's own fields:
/// - `m_PlayerBack`, `m_PlayerFront`: the four looks' templates, hidden; `m_Parent`: the queue and the mirror's
///   inside, where their copies go; `m_GetOnPoint` (at the door, waiting) and `m_MirrorGetOnPoint` (in the mirror,
///   below it) for those parents and for the front views;
/// - `m_BusImage`, `m_BusDoorImage`, the wheels' `RotateAuto`s, the mirror's `CanvasGroup`;
/// - `m_DirectionImage`: the answer buttons' `CanvasGroup`, the two triggers within it; `m_TimesImage`: the two timer
///   rings, filled images;
/// - `m_ScheduleImage`, the progress bar, whose width grows from 0 to `m_ScheduleLenght`;
/// - the ambulance and its wheels, the two cars and their lanes;
/// - `m_GameOver`: the panel, hidden, with three buttons calling `ReseatGame`, `ContinueGame` and `SkipGame`, and
///   `m_FailText`, the words on it that say what went wrong.
class C8BBusLock : public LockBase {
public:
    static constexpr int kStages = 3;
    static constexpr std::array kPassengers{5, 7, 10};
    static constexpr std::array kSeconds{5.f, 4.f, 3.f};
    static constexpr char kTooSlowText[] = "8_517";
    /// The traffic behind the stop goes by on its own and nobody plays with it: pictures a second that a car needs to
    /// cross smoothly, rather than one a frame.
    static constexpr float kTrafficDrawRate = 30;

    static void Describe(Type<C8BBusLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void Close() override;
    void LockOpen() override;
    void Btn_TriggerClick(int index) override;

    void ReseatGame();
    void ContinueGame();
    void SkipGame();
    void ShowBagUI() const;

    /// A new queue for the stage in `m_CurrIndex`, and its views at their waiting places.
    void RandomPlayer();
    void InitPlayer();
    /// The bus comes in; then the passenger in turn steps up.
    void BeginGame();
    void BeginTime();
    void StopTime() const;
    static int GetUpDown(const C8BPassengerInfo& info) { return info.GetUpDown(); }
    /// The failure text for `answer` given to `info`.
    static const char* FailTextFor(int answer, const C8BPassengerInfo& info);

    /// Whether an answer counts now: the timer is running.
    bool IsAnswering() const { return m_IsTiming; }
    bool IsCarLoopRunning() const { return m_CarLoop.IsAlive(); }
    const std::vector<C8BPassengerInfo>& Passengers() const { return m_PlayerInfo; }
    const std::vector<C8BPassengerFront*>& FrontViews() const { return m_FrontList; }
    const std::vector<C8BPassengerBack*>& BackViews() const { return m_BackList; }
    int Stage() const { return m_CurrIndex; }
    int PlayerIndex() const { return m_PlayerIndex; }
    bool IsGameOver() const { return m_IsGameOver; }

    std::vector<Node*> m_PlayerBack, m_PlayerFront;
    std::vector<Node*> m_Parent;
    std::vector<Vec2> m_GetOnPoint, m_MirrorGetOnPoint;
    int m_PlayerInterval = 200;
    Image* m_BusImage = nullptr;
    Image* m_BusDoorImage = nullptr;
    std::vector<RotateAuto*> m_WheelAuto;
    CanvasGroup* m_MirrorImage = nullptr;
    CanvasGroup* m_DirectionImage = nullptr;
    Node* m_GameOver = nullptr;
    SetTextId* m_FailText = nullptr;
    Image* m_ScheduleImage = nullptr;
    int m_ScheduleLenght = 690;
    std::vector<Image*> m_TimesImage;
    Image* m_AmbulanceImage = nullptr;
    std::vector<Image*> m_AmbulanceWheel;
    std::vector<Vec2> m_AmbulancePoint;
    std::vector<Node*> m_CarTans;
    std::vector<Vec2> m_CarPoint, m_CarMovePoint;

private:
    void OpenInit() override;
    void CloseInit() override;
    int StageSize() const { return kPassengers[static_cast<std::size_t>(m_CurrIndex)]; }
    float StageSeconds() const { return kSeconds[static_cast<std::size_t>(m_CurrIndex)]; }
    /// The answer buttons come up, or go and take no taps.
    void ShowAnswers(bool shown, float seconds);
    void Judge(int answer);
    void NextAnim();
    void BugMove();
    void ShowGameOver();
    void SetFailText(const char* textId) const;
    void CarMove();
    /// Everything that moves stops, and the stop is as the bus found it: for a close, a restart or the solve.
    void StopAll();
    void ShowCurrentPassenger() const;
    /// Where the queue's parent stands with the passenger in turn at the door.
    Vec2 QueueAtDoor() const;

    GameOverPanel m_Over{*this, m_GameOver};
    std::vector<C8BPassengerInfo> m_PlayerInfo;
    std::vector<C8BPassengerBack*> m_BackList;
    std::vector<C8BPassengerFront*> m_FrontList;
    Vec2 m_BusInitPoint{0};
    bool m_HasBusStart = false;
    Sequence m_CarLoop;
    int m_CurrIndex = 0;
    int m_PlayerIndex = 0;
    bool m_IsTiming = false;
    bool m_IsGameOver = false;
};

}  // namespace Hollowmere
