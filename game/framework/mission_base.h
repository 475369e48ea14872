#pragma once

#include "game/data/mission_name.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

class PanelBase;

/// The root of a chapter. It sets up every pop-up, panel and hotspot below it from the save, and resumes the chapter.
class MissionBase : public Component {
public:
    static void Describe(Type<MissionBase>& type);

    virtual void Init(MissionName name);
    virtual void InitOperation() {}
    virtual void Open();
    virtual void Close();
    /// After the last chapter this leads to the start window.
    virtual void GoNextMission();
    /// The bag has made this item from its parts.
    virtual void BagItemCompound(const std::string& /*itemName*/) {}

    /// Whether the panel, or else the one where the chapter resumes, belongs to the chapter's first part.
    bool IsInP1Panel(std::string_view panelName) const;
    bool IsInP1Panel() const;
    void Btn_ClosePanel();
    void Btn_GoToMission(int Missionindex);
    /// Ends the chapter after its negotiation: the dossier counts the score and stamps the case.
    void BackToStart();
    void Btn_Like();

    bool m_CloseDestroy = true;
    MissionName m_MissionName = MissionName::Mission0;
    std::vector<Node*> m_AllChildren;
    std::vector<PanelBase*> m_P1Panel;
};

}  // namespace Hollowmere
