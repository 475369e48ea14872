#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/framework/mission_base.h"
#include "game/framework/panel_base.h"
#include "game/framework/scenes/cut_scene_panel.h"

namespace Hollowmere {

struct ChatEndItem;
class OperationItem;
class OperationMoveItem;

/// The root of chapter 8, Tomas Garrick's house, and the end of the story. Its talk in the nursery doorway decides
/// between the two endings, each a cut scene of its own: a perfect talk plays "Wish" and rolls the credits, anything
/// less plays "Revenge" and goes back to the start. It also keeps the front room's rubbish and mice, which the
/// hotspots report to.
class Mission8 : public MissionBase {
public:
    /// Only a perfect talk reaches the good ending; the score is capped here.
    static constexpr int kGoodEndingScore = 100;
    static constexpr int kBadEnding = 0;
    static constexpr int kGoodEnding = 1;

    static void Describe(Type<Mission8>& type);

    void Check(DataCheck& check) const override;
    void Open() override;

    void ShowNegotiation();
    /// Saved once every piece of rubbish is in the bin.
    void CompleteRubbish();
    /// Saved once every mouse has run home.
    void CompleteMouse();
    /// Fades to black and plays the ending of that index, 0 the bad one and 1 the good one, with its own tune and the
    /// HUD and the bag put away.
    void GameOver(int ending);
    /// The good ending's last frame: back from black on the credits.
    void GoodCGEnd();
    /// The bad ending's last frame: back to the start window.
    void BadCGEnd();

    std::vector<OperationMoveItem*> RubbishItem;
    std::vector<OperationItem*> m_MouseItem;
    /// Hidden until an ending starts: the bad ending's sequence, then the good one's.
    std::vector<Node*> m_EndingObject;

private:
    void OnNegotiationReport(const ChatEndItem& end);
};

/// The front room, where the chapter opens with the night of the flood. The bag and the HUD take no touches until the
/// fade back to the room.
class M8Indoor : public MCutScenePanelBase {
public:
    static void Describe(Type<M8Indoor>& type);

    M8Indoor();

protected:
    void OnSceneShown() override;
    void BackToRoom() override;
};

/// The landing, where Linnet hovers at Tamsin's shoulder while the room is open.
class M8NurseryPanel : public MPanelBase {
public:
    static constexpr float kRiseTo = 72;
    static constexpr float kSinkTo = 65;
    static constexpr float kPassSeconds = 1;
    /// She drifts a few units a second, so eight pictures a second show it, each step under a unit.
    static constexpr float kBobDraws = 8;

    static void Describe(Type<M8NurseryPanel>& type);

    void Open() override;
    /// Rises to her height, then bobs between it and a little lower for as long as the chapter lasts.
    void StarAnim();

    Node* m_WomanMoveTrans = nullptr;

private:
    Tween m_Bob;
};

}  // namespace Hollowmere
