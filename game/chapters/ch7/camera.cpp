#include "game/chapters/ch7/camera.h"

#include <cmath>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kRotateTrigger = 1;
constexpr float kTurnSeconds = 0.1f;
constexpr float kShutterSeconds = 0.2f;
constexpr int kComeBackFrom = -850;  ///< a wrapped subject starts between here and -kWrapAt
constexpr float kLeastSpeed = 4, kMostSpeed = 5.5f;
constexpr char kShutterSound[] = "Camera";

}  // namespace

REGISTER_COMPONENT(M7TakePicturesLock);

void M7TakePicturesLock::Describe(Type<M7TakePicturesLock>& type) {
    using Lock = M7TakePicturesLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_MoveImage>()
        .Field<&Lock::m_MoveSpeed>()
        .Field<&Lock::m_ShowRotateTrans>()
        .Field<&Lock::m_KeyRotateTrans>()
        .Field<&Lock::m_ScreenImage>()
        .Field<&Lock::m_MoveScreen>()
        .Field<&Lock::m_PlayerImage>()
        .Field<&Lock::m_Intaerval>()
        .Field<&Lock::m_MaxInteraval>();
}

void M7TakePicturesLock::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .AtLeast(m_Triggers, 2)
        .That(m_MaxKey, m_MaxKey >= 2, "needs two turns or more")
        .Set(m_MoveImage)
        .Set(m_KeyRotateTrans)
        .Length(m_ScreenImage, 2);
}

void M7TakePicturesLock::Init(const Strings& itemName) {
    m_Power = m_MaxKey == 0 ? 0 : -360 / m_MaxKey;
    LockBase::Init(itemName);
}

void M7TakePicturesLock::Open() {
    // Solved, the photo stays as it was taken; unsolved, each opening asks for a new turn.
    if (IsPlayable()) RandomKey();
    // A photo held from the last visit shows a turn and a card that the new draw has replaced: the horse goes on.
    if (m_IsPause && IsPlayable()) {
        m_IsPause = false;
        if (m_PlayerImage) m_PlayerImage->GetNode()->SetActive(false);
    }
    LockBase::Open();
}

void M7TakePicturesLock::ShowTurn(float degrees) const {
    m_MoveImage->GetNode()->SetRotation(degrees);
    if (m_ShowRotateTrans) m_ShowRotateTrans->SetRotation(degrees);
}

void M7TakePicturesLock::RandomKey() {
    m_Key = Random::Range(1, m_MaxKey);
    m_MyKey = 0;
    StopPiece(m_MoveImage);
    if (m_ShowRotateTrans) Tweens::Kill(m_ShowRotateTrans);
    ShowTurn(0);
    m_KeyRotateTrans->SetRotation(static_cast<float>(m_Power * m_Key));
}

void M7TakePicturesLock::OpenInit() {
    LockBase::OpenInit();
    // Solved in an earlier visit: the photo that solved it, the horse still in the middle and turned as the card shows.
    RandomKey();
    m_MyKey = m_Key;
    ShowTurn(static_cast<float>(m_Power * m_Key));
    m_MoveImage->GetNode()->SetAnchoredPosition(Vec2(0));
    m_IsPause = true;
    for (Image* half : m_ScreenImage) half->GetNode()->SetActive(false);
}

void M7TakePicturesLock::CloseInit() {
    LockBase::CloseInit();
    m_InitScreenPointX = {m_ScreenImage[0]->GetNode()->AnchoredPosition().y,
                          m_ScreenImage[1]->GetNode()->AnchoredPosition().y};
}

void M7TakePicturesLock::OnUpdate() {
    if (m_IsPause || !m_MoveImage || HasBadData()) return;
    Node* subject = m_MoveImage->GetNode();
    const float along = Radians(GetNode()->WorldRotation());
    subject->SetWorldPosition(subject->WorldPosition() +
                              Vec2(std::cos(along), std::sin(along)) * (m_MoveSpeed * Engine::Time::Delta()));
    const Vec2 at = subject->AnchoredPosition();
    if (at.x <= kWrapAt) return;
    subject->SetAnchoredPosition(
        {static_cast<float>(Random::Range(kComeBackFrom + 1, -static_cast<int>(kWrapAt) + 1)), at.y});
    m_MoveSpeed = Random::Range(kLeastSpeed, kMostSpeed);
}

void M7TakePicturesLock::Btn_TriggerClick(int index) {
    if (index != kRotateTrigger) {
        Shoot();
        return;
    }
    if (m_IsPause) return;
    LockBase::Btn_TriggerClick(index);
    m_MyKey = (m_MyKey + 1) % m_MaxKey;
    Tweens::RotateBy(m_MoveImage, static_cast<float>(m_Power), kTurnSeconds);
    if (m_ShowRotateTrans) Tweens::RotateBy(m_ShowRotateTrans, static_cast<float>(m_Power), kTurnSeconds);
}

void M7TakePicturesLock::Shoot() {
    PlayEffect(kShutterSound);
    SetCanTouch(false);
    const bool wasStill = m_IsPause;
    // The photo is of the moment the shutter is pressed: the horse goes on while the halves close, and at its quicker
    // speeds would be well past the centre by then.
    const float pressedAt = m_MoveImage->GetNode()->AnchoredPosition().x;
    for (int half = 0; half < 2; ++half) {
        Tween close =
            Tweens::MoveLocalY(m_ScreenImage[half], half == 0 ? m_MoveScreen.x : m_MoveScreen.y, kShutterSeconds);
        if (half == 1)
            close.OnComplete([this, wasStill, pressedAt] {
                // Skipped while the shutter closed: the skip has opened it, and the scene is given back.
                if (!IsPlayable()) return SetCanTouch(true);
                if (wasStill) {
                    RandomKey();
                    m_IsPause = false;
                    OpenShutters([this] {
                        if (m_PlayerImage) m_PlayerImage->GetNode()->SetActive(false);
                    });
                    return;
                }
                Node* subject = m_MoveImage->GetNode();
                const float distance = std::abs(pressedAt);
                if (distance <= m_Intaerval) {
                    subject->SetAnchoredPosition({0, subject->AnchoredPosition().y});
                    m_IsPause = true;
                    if (m_MyKey == m_Key) {
                        m_IsSkip = false;
                        LockOpen();
                        SetCanTouch(true);
                        return;
                    }
                } else if (distance < m_MaxInteraval) {
                    // The blurred photo holds the horse where it was caught.
                    subject->SetAnchoredPosition({pressedAt, subject->AnchoredPosition().y});
                    if (m_PlayerImage) m_PlayerImage->GetNode()->SetActive(true);
                    m_IsPause = true;
                }
                LogInfo("the photo was taken {} from the centre", distance);
                OpenShutters({});
            });
    }
}

void M7TakePicturesLock::OpenShutters(Action done) {
    for (int half = 0; half < 2; ++half) {
        Tween open = Tweens::MoveY(m_ScreenImage[half], half == 0 ? m_InitScreenPointX.x : m_InitScreenPointX.y,
                                   kShutterSeconds);
        if (half == 1)
            open.OnComplete([done = std::move(done)] {
                Run(done);
                SetCanTouch(true);
            });
    }
}

void M7TakePicturesLock::LockOpen() {
    if (!CanOpen()) return;
    for (Image* half : m_ScreenImage) half->GetNode()->SetActive(false);
    if (m_IsSkip) {
        m_IsPause = true;
        StopPiece(m_MoveImage);
        if (m_ShowRotateTrans) Tweens::Kill(m_ShowRotateTrans);
        m_MyKey = m_Key;
        ShowTurn(static_cast<float>(m_Power * m_Key));
        m_MoveImage->GetNode()->SetAnchoredPosition({m_MoveImage->GetNode()->AnchoredPosition().x, 0});
    }
    LockBase::LockOpen();
}

}  // namespace Hollowmere
