#include "game/chapters/ch7/figure_rotation.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kClockwiseTriggers = 4;

template <class List>
void ShiftRight(List& list, const std::vector<int>& ring) {
    for (int at = Count(ring) - 1; at > 0; --at) std::swap(list[ring[at]], list[ring[at - 1]]);
}

template <class List>
void ShiftLeft(List& list, const std::vector<int>& ring) {
    for (int at = 0; at + 1 < Count(ring); ++at) std::swap(list[ring[at]], list[ring[at + 1]]);
}

}  // namespace

REGISTER_COMPONENT(M7FigureRotateLock);

void M7FigureRotateLock::Describe(Type<M7FigureRotateLock>& type) {
    using Lock = M7FigureRotateLock;
    type.Extends<LockBase>()
        .Field<&Lock::angle>()
        .Field<&Lock::m_Circle>()
        .Field<&Lock::m_RotateDot>()
        .Field<&Lock::m_Gem>()
        .Field<&Lock::m_gemObject>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Sprite>()
        .Field<&Lock::m_ChangeImage>()
        .Operation("TouchChange", &Lock::TouchChange);
}

void M7FigureRotateLock::RightRotate(std::vector<int>& key, const std::vector<int>& ring) {
    ShiftRight(key, ring);
}

void M7FigureRotateLock::LeftRotate(std::vector<int>& key, const std::vector<int>& ring) {
    ShiftLeft(key, ring);
}

void M7FigureRotateLock::Check(DataCheck& check) const {
    const int places = Count(m_Key);
    FieldCheck data(check, *this);
    data.Positive(angle)
        .AtLeast(m_Circle, 1)
        .Length(m_RotateDot, Count(m_Circle))
        .Length(m_Gem, places)
        .Set(m_gemObject);
    data.That(m_Key, places > 0 && std::ranges::any_of(m_Key, [&](int picture) { return picture != m_Key[0]; }),
              "is empty or one picture everywhere, so no scramble can differ from it");
    if (!data) return;
    data.Below(m_Key, Count(m_Sprite));
    for (const CustomArrays& ring : m_RotateDot) {
        data.That(m_RotateDot, Count(ring.Array) == angle, "has a ring whose settings are not `angle` in number")
            .Below(m_RotateDot, ring.Array, places);
    }
}

void M7FigureRotateLock::Init(const Strings& itemName) {
    RotateEuler = angle != 0 ? static_cast<float>(360 / angle) : 0;
    LockBase::Init(itemName);
}

void M7FigureRotateLock::CloseInit() {
    LockBase::CloseInit();
    if (HasBadData()) return;
    RandomKey();
}

void M7FigureRotateLock::RandomKey() {
    m_MyKey = m_Key;
    while (m_MyKey == m_Key) {
        for (int turn = 0; turn < kScrambleTurns; ++turn) {
            const bool back = Random::Range(0, 2) == 1;
            const std::vector<int>& ring = m_RotateDot[Random::Range(0, Count(m_Circle))].Array;
            back ? LeftRotate(m_MyKey, ring) : RightRotate(m_MyKey, ring);
        }
    }
    m_initKey = m_MyKey;
    m_ballPoint.clear();
    m_Rotate.clear();
    for (const Image* gem : m_Gem) {
        m_ballPoint.push_back(gem->GetNode()->AnchoredPosition());
        m_Rotate.push_back(gem->GetNode()->Rotation());
    }
    m_GemStart = m_Gem;
    for (int gem = 0; gem < Count(m_Gem); ++gem) m_Gem[gem]->SetSprite(m_Sprite[m_MyKey[gem]]);
}

void M7FigureRotateLock::GatherGems() {
    for (const Image* gem : m_Gem) {
        gem->GetNode()->SetParent(m_gemObject);
        gem->GetNode()->MoveToFront();
    }
}

void M7FigureRotateLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || m_MyKey.empty() || index < 0) return;
    RotateCircle(index % Count(m_Circle), index < kClockwiseTriggers);
}

void M7FigureRotateLock::RotateCircle(int circle, bool clockwise) {
    if (isMove) return;
    PlayEffect("TouchButton");
    isMove = true;
    Node* ring = m_Circle[circle];
    ring->MoveToFront();
    GatherGems();
    const std::vector<int>& places = m_RotateDot[circle].Array;
    for (const int place : places) m_Gem[place]->GetNode()->SetParent(ring);
    const float to = ring->Rotation() + (clockwise ? -RotateEuler : RotateEuler);
    Tweens::Rotate(ring, to, kTurnSeconds).SetEase(Ease::Linear).OnComplete([this] { isMove = false; });
    if (clockwise) {
        RightRotate(m_MyKey, places);
        ShiftRight(m_Gem, places);
    } else {
        LeftRotate(m_MyKey, places);
        ShiftLeft(m_Gem, places);
    }
    if (m_MyKey == m_Key) LockOpen();
}

void M7FigureRotateLock::PutGemsBack(const std::vector<int>& pictures) {
    StopPieces(m_Circle);
    isMove = false;
    m_Gem = m_GemStart;
    GatherGems();
    for (int gem = 0; gem < Count(m_Gem); ++gem) {
        Node* node = m_Gem[gem]->GetNode();
        node->SetAnchoredPosition(m_ballPoint[gem]);
        node->SetRotation(m_Rotate[gem]);
        m_Gem[gem]->SetSprite(m_Sprite[pictures[gem]]);
    }
    for (Node* ring : m_Circle) ring->SetRotation(0);
}

void M7FigureRotateLock::LockReset() {
    if (!IsPlayable() || m_GemStart.empty()) return;
    m_MyKey = m_initKey;
    PutGemsBack(m_MyKey);
}

void M7FigureRotateLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip && !m_GemStart.empty()) {
        m_MyKey = m_Key;
        PutGemsBack(m_Key);
    }
    LockBase::LockOpen();
}

void M7FigureRotateLock::TouchChange() {
    if (m_Sprite.empty() || !m_ChangeImage) return;
    m_ChangeIndex = (m_ChangeIndex + 1) % Count(m_Sprite);
    m_ChangeImage->SetSprite(m_Sprite[m_ChangeIndex]);
}

}  // namespace Hollowmere
