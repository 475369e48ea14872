#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/io/json_fields.h"
#include "engine/bridge.h"
#include "services/maker/overlay/overlay.h"

namespace Engine {
class Button;
}

/// Permissions of the phone that the player sees as one.
struct PermissionItem {
    std::vector<std::string> permission;
    std::string name;
    std::string des;
    std::string icon;  ///< a sprite's name
    JSON_FIELDS(permission, name, des, icon)
};

struct PermissionCfg {
    std::vector<PermissionItem> permissionItems;
    JSON_FIELDS(permissionItems)

    const PermissionItem* Find(const std::string& key) const;
};

class Sol_PermissionCell : public Engine::Component {
public:
    static void Describe(Engine::Type<Sol_PermissionCell>& type);
    void Show(const PermissionItem& item);

private:
    Engine::Text* name = nullptr;
    Engine::Text* des = nullptr;
    Engine::Image* icon = nullptr;
};

/// Asks for the privacy agreement, and explains the permissions that come with it. It closes only on agreement.
class Pop_PermissionsRequest : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_PermissionsRequest>& type);
    static Pop_PermissionsRequest* Open(Engine::Action callBack);

    /// Names that the configuration does not know are left out.
    void OnOpen(const std::vector<std::string>& permissions, Engine::Action onClosed);
    void OnRefreshUI();
    /// Takes the phone's answer for each permission, and closes the pop after the last.
    Engine::Bridge::Proxy PermissionCallbacks();
    const std::vector<std::string>& Refused() const { return den; }

    void Closed() override;

private:
    void OnBtn_PermissionsClick();
    void OnBtn_RefuseClick();
    void Btn_OpenLog() { touchCount = (touchCount + 1) % 5; }

    Sol_PermissionCell* m_CellTemplate = nullptr;
    Engine::Node* Tran_PermissionsContent = nullptr;
    Engine::Node* Tran_Permission = nullptr;
    Engine::Node* Tran_Empty = nullptr;
    Engine::Button* Btn_Permissions = nullptr;

    PermissionCfg cfg;
    std::vector<Sol_PermissionCell*> solPermissionCells;
    std::vector<std::string> waiteRequest;
    std::vector<std::string> den;
    Engine::Action closeAction;
    int touchCount = 0;
};
