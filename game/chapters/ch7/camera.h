#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The camera: a subject crosses the viewfinder from left to right and comes round again at a new speed; trigger 1
/// turns it a step, any other trigger is the shutter. A photo (where the subject stood as the shutter was pressed,
/// though it moves on while the halves close) with the subject within `m_Intaerval` of the centre and
/// turned as the card in the corner shows opens it; a near miss, or a hit at the wrong turn, holds the subject still
/// until the next press, which draws a new turn. Solved, it shows the photo that solved it.
class M7TakePicturesLock : public LockBase {
public:
    static constexpr float kWrapAt = 425;

    static void Describe(Type<M7TakePicturesLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void OnUpdate() override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    /// A new wanted turn, never the start, and the subject back at the start turn.
    void RandomKey();

    int Power() const { return m_Power; }
    int WantedTurn() const { return m_Key; }
    int Turn() const { return m_MyKey; }
    bool IsPaused() const { return m_IsPause; }

    int m_MaxKey = 0;
    Image* m_MoveImage = nullptr;
    float m_MoveSpeed = 4;
    Node* m_ShowRotateTrans = nullptr;
    Node* m_KeyRotateTrans = nullptr;
    std::vector<Image*> m_ScreenImage;
    Vec2 m_MoveScreen{0};
    Image* m_PlayerImage = nullptr;
    float m_Intaerval = 50;
    float m_MaxInteraval = 240;

private:
    void OpenInit() override;
    void CloseInit() override;
    void Shoot();
    void OpenShutters(Action done);
    void ShowTurn(float degrees) const;

    int m_Power = 0;
    int m_Key = 0;
    int m_MyKey = 0;
    bool m_IsPause = false;
    Vec2 m_InitScreenPointX{0};
};

}  // namespace Hollowmere
