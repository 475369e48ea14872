#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

/// A lighter kind of scene, which the chapter flow switches in place of the panels.
class MissionSceneBase : public Component {
public:
    static void Describe(Type<MissionSceneBase>& type);

    virtual void Btn_OpenNoAnim(Action action);
    virtual void Btn_Open(Action action);
    virtual void Btn_Open();
    virtual void Btn_Close(const std::string& openSceneName);
    virtual void Init() {}
    virtual void SetActiveTrue() { SetActive(true); }
    virtual void Open();
    virtual void Close();

    bool m_IsDrakOpen = true;
    bool IsOpen = false;
};

/// A scene with a dialogue for the first visit, after which some of its objects change.
class UISceneBase : public MissionSceneBase {
public:
    static void Describe(Type<UISceneBase>& type);

    void Init() override;
    void Open() override;
    virtual void Complete();
    virtual void ChatEnd();

    std::string Value() const { return DataMgr::GetString(m_OperationName); }
    void SetValue(std::string_view value) const;

    std::string m_OperationName;
    std::vector<Node*> m_ObjActiveTrue, m_ObjActiveFalse;
    Strings m_OpenChatID;
};

}  // namespace Hollowmere
