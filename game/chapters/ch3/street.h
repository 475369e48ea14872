#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/framework/scenes/slide_panel.h"

namespace Hollowmere {

class OperationItem;

/// The corner of Harbour Road: a sliding room whose fans never stop, whose police car can pull away (`MoveCar`, and
/// then `m_CarAwayCall`), and
/// whose beggar reacts to every tap until he has been given what his hotspot takes. Fed, he can be talked round
/// (`Negotiate1`) into giving up what is in his mug.
class QNWC3Street : public MSlidePanelBase {
public:
    static void Describe(Type<QNWC3Street>& type);

    void Init() override;
    void OnUpdate() override;
    double SecondsUntilDue() const override;
    void MoveCar();
    void OnClickPauper();
    /// Bram's negotiation. Won, the hotspot `m_Negotiate1Item` is done; lost, he can be asked again.
    void Negotiate1();

    bool IsReacting() const { return m_IsBeggarAction; }

private:
    void React();
    void EndReaction();
    void Pose(int pose) const;

    std::vector<Node*> m_FanImage;
    /// Each fan's turning, as `m_FanImage` lists them.
    std::vector<Tween> m_FanTurns;
    Image* m_PauperImage = nullptr;
    std::vector<SpriteRef> m_PauperSprite;
    Node* m_TipBarbecueImage = nullptr;
    Image* m_GrabImage = nullptr;
    std::vector<Node*> m_TyresImage;
    OperationItem* m_BeggarItem = nullptr;
    OperationItem* m_Negotiate1Item = nullptr;
    EventTrigger m_CarAwayCall;  ///< once the car has pulled out; the corner takes no taps meanwhile
    bool m_IsBeggarAction = false;
};

}  // namespace Hollowmere
