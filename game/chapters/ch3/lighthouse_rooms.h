#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The floating woman at a window: she rises a little, then drifts down and up again for good.
void HoverAtWindow(Node* figure);
/// The room leaps toward the player and back, `legs` times 0.2 s in all, ending toward the player when `legs` is odd;
/// then `done`.
void PulseRoom(Node* background, float scale, int legs, Action done = {});

/// The lighthouse's lamp room, whose clamps sway on their chains.
class M3LighthousePanel : public MPanelBase {
public:
    static void Describe(Type<M3LighthousePanel>& type);

    void Init() override;

private:
    std::vector<Image*> m_clampImage;
};

/// The lamp room's desk, where the device charges once both the tape and the battery are in.
class M3LighthouseDeskPop : public BagPopBase {
public:
    static void Describe(Type<M3LighthouseDeskPop>& type);

    void Check(DataCheck& check) const override;
    void Open() override;

private:
    OperationItem* m_rechargeItem = nullptr;
};

/// The top of the tower, where the floating woman is met once: a man's shadow gives way to the doctor and the
/// patient, and she breaks out through the glass.
class M3Lighthouse3Panel : public MPanelBase {
public:
    static constexpr char kPlayedKey[] = "M3P2StarAnim";

    static void Describe(Type<M3Lighthouse3Panel>& type);

    void Check(DataCheck& check) const override;
    void Open() override;

private:
    void AfterFirstTalk();
    void Escape();

    Node* m_Cg = nullptr;
    Node* m_WomanMoveTrans = nullptr;
    CanvasGroup* m_Callus = nullptr;
    CanvasGroup* m_Patient = nullptr;
    Image* m_ManShadow = nullptr;
    std::vector<Image*> m_GlassBad;
    Node* m_BgTrans = nullptr;
    Image* m_RunWoman = nullptr;
    float m_AmplifyScale = 1.5f;  ///< how far the room leaps toward the player
    bool m_IsPlaying = false;
};

}  // namespace Hollowmere
