/*
 * Runs a prize wheel through a small state machine that OnUpdate advances every frame. A paid
 * video reveals the start button; starting uses up a spin and sets the wheel turning, and a
 * delayed call draws the prize and fixes the stop angle. Once the minimum time has passed as well,
 * the wheel slows to that angle, and only then are the buttons brought back and the prize paid.
 * GetLuckyID carries the drawn prize from the draw to the payment.
 */
#include "game/windows/wheel/window_lucky.h"

#include <fmt/format.h>

#include <cmath>

#include "core/sdk/time_tools.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/game_analysis.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/wheel/wheel_prizes.h"
#include "services/publisher/ads/ad_manager.h"

namespace Hollowmere {
namespace {

constexpr float kDrawDelay = 3;
constexpr float kBraking = 1.6f;  ///< share of the remaining angle covered in a second
constexpr char kRefillCheck[] = "StrarTimeDown";
constexpr char kTapSound[] = "TouchButton";
constexpr char kGoldName[] = "金币";
constexpr char kJadeName[] = "碧玉";

}  // namespace

REGISTER_COMPONENT(Window_Lucky);

void Window_Lucky::Describe(Type<Window_Lucky>& type) {
    using Wheel = Window_Lucky;
    type.Extends<WindowBase>()
        .Field<&Wheel::node>()
        .Field<&Wheel::m_BtnStart>()
        .Field<&Wheel::m_LockVidoBtn>()
        .Field<&Wheel::m_CloseBtn>()
        .Field<&Wheel::m_NotCountText>()
        .Field<&Wheel::m_SyCountText>()
        .Field<&Wheel::m_LuckyText>()
        .Field<&Wheel::velocity>()
        .Field<&Wheel::AcceleateTime>()
        .Field<&Wheel::m_MinTime>()
        .Operation("OnStartClick", &Wheel::OnStartClick)
        .Operation("Btn_LockVideo", &Wheel::Btn_LockVideo);
}

Window_Lucky* Window_Lucky::OpenWindow(int type) {
    Window_Lucky* window = OpenWindow();
    if (window) window->SetType(type);
    return window;
}

void Window_Lucky::Open() {
    WindowBase::Open();
    PlayEffect(kTapSound);
    // Each opening falls back to gold; the OpenWindow overload that takes a type sets its own once
    // the window has been returned.
    SetType(kGold);
    OpenShow();
    m_LockVidoBtn->GetNode()->Find<Text>("Text")->SetText("观看视频");
}

void Window_Lucky::SetType(int type) {
    m_Type = type;
    for (Text* label : m_LuckyText) {
        // Swaps one unit's name for the other inside the existing text, so the rest of the label
        // is kept and repeating the call changes nothing.
        label->SetText(type == kJade ? ReplaceAll(label->GetText(), kGoldName, kJadeName)
                                     : ReplaceAll(label->GetText(), kJadeName, kGoldName));
    }
}

void Window_Lucky::OpenShow() {
    m_State = State::None;
    m_NotCountText->SetActive(false);
    ShowStock();
    // This can't loop forever: OpenShow calls StrarTimeDown only with no spins left, and
    // StrarTimeDown calls back only when there are some.
    if (GameDataManager::LuckyCount() <= 0) StrarTimeDown();
}

void Window_Lucky::ShowStock() {
    const int spins = GameDataManager::LuckyCount();
    m_BtnStart->SetActive(false);
    m_LockVidoBtn->SetActive(spins > 0);
    m_SyCountText->SetActive(spins > 0);
    m_SyCountText->SetText(fmt::format("剩余抽奖次数:{}", spins));
    // Cancelled first in every case, so that repeated calls never leave two checks running, and a
    // refilled stock ends the polling.
    CancelCalls(this, kRefillCheck);
    if (spins <= 0) CallRepeating(this, kRefillCheck, 1, 1, [this] { StrarTimeDown(); });
}

void Window_Lucky::StrarTimeDown() {
    m_NotCountText->SetActive(true);
    m_NotCountText->SetText("抽奖次数已用完（每日0点刷新）");
    if (GameDataManager::LuckyTime() < V_SDK::Tools::GetNowTimeStamp() && GameDataManager::LuckyCount() > 0) OpenShow();
}

void Window_Lucky::Btn_LockVideo() {
    PlayEffect(kTapSound);
    if (!AdManager::Instance()->IsRewardAdOk()) return UIRoot::Instance().ShowFloatingText("广告还未准备好");
    AdManager::Instance()->ShowRewardAd(Guard([this](bool isPaid) {
        if (!isPaid) return UIRoot::Instance().ShowFloatingText("广告还未准备好或播放错误");
        // The start button replaces the video button only after a paid video, and ShowStock hides
        // it again, so each spin needs a video of its own.
        m_LockVidoBtn->SetActive(false);
        m_BtnStart->SetActive(true);
    }));
}

void Window_Lucky::OnStartClick() {
    PlayEffect(kTapSound);
    const int spins = GameDataManager::LuckyCount() - 1;
    // Stored before the wheel moves, so the spin counts as used even if the window closes before
    // the wheel stops.
    GameDataManager::SetLuckyCount(spins);
    if (spins >= 0) m_SyCountText->SetText(fmt::format("剩余抽奖次数:{}", spins));
    SetCurState(State::Start);
    m_SpinTime = 0;
    Delay(kDrawDelay, [this] { OnStopClick(); });
}

void Window_Lucky::OnStopClick() {
    const WheelPrize& prize = WheelPrize::ForRoll(Random::Range(0.f, 100.f));
    GetLuckyID = prize.id;
    SetEndAngle(static_cast<float>(prize.DrawStopAngle()));
    m_State = State::Prepared;
}

void Window_Lucky::OnRandomClick() {
    SetEndAngle(Random::Range(0.f, 360.f));
    m_State = State::Prepared;
}

void Window_Lucky::SetCurState(State state) {
    m_State = state;
    if (state != State::Start) return;
    for (const Button* button : {m_BtnStart, m_LockVidoBtn, m_CloseBtn}) button->SetActive(false);
}

void Window_Lucky::SetEndAngle(float degrees) {
    // Negative, because the slowing angle is the rotation with its sign turned round: 90 gives
    // -810, which SlowDown applies as a rotation of 810, two turns and 90 degrees.
    m_EndAngle = -720 - std::fmod(std::abs(degrees), 360.f);
}

float Window_Lucky::GetCurClockwiseAngle() const {
    // The outer remainder turns 360 into 0. A rotation of 450 gives 90, then 270; a rotation of 0
    // gives 360, then 0.
    return std::fmod(360 - std::fmod(node->Rotation(), 360.f), 360.f);
}

void Window_Lucky::OnUpdate() {
    if (m_State == State::None) return;
    m_SpinTime += Time::Delta();
    if (m_State == State::End) return SlowDown();

    // Speed grows evenly up to the full velocity. With the default values, half a second in, it is
    // 0.5 * 3000 = 1500 degrees a second.
    const float speed = std::min(m_SpinTime / AcceleateTime, 1.f) * static_cast<float>(velocity);
    node->SetRotation(node->Rotation() + speed * Time::Delta());
    if (m_State == State::Prepared && m_SpinTime > m_MinTime) {
        m_State = State::End;
        // Slowing begins at the wheel's present place, so there is no visible jump: a rotation of
        // 90 is stored as 270 and applied as -270, the same position. From there to a negative end
        // angle the wheel keeps turning the way it was.
        m_SlowingAngle = GetCurClockwiseAngle();
    }
}

void Window_Lucky::SlowDown() {
    m_SlowingAngle = std::lerp(m_SlowingAngle, m_EndAngle, Clamp01(Time::Delta() * kBraking));
    node->SetRotation(-m_SlowingAngle);
    // Each frame covers a share of what is left, about 3.2% at 0.02 seconds, so the wheel only
    // creeps towards the end angle. Within one degree counts as arrived.
    if (std::abs(m_SlowingAngle - m_EndAngle) > 1) return;

    m_State = State::None;
    m_CloseBtn->SetActive(true);
    ShowStock();
    Pay();
}

void Window_Lucky::Pay() const {
    const int gold = WheelPrize::GoldOf(GetLuckyID);
    // Id 5 is worth nothing and ends the spin without a message, as does the initial -1, which
    // matches no prize.
    if (gold == 0) return;
    UIRoot::Instance().ShowFloatingText(fmt::format("获得{}{}", gold, m_Type == kJade ? kJadeName : kGoldName));
    GameDataManager::SetGold(GameDataManager::Gold() + gold);
    GameAnalysis::LuckyEvent(fmt::format("{}{}", gold, kGoldName));
}

}  // namespace Hollowmere
