#include "services/maker/overlay/permissions_pop.h"

#include <set>

#include "core/sdk/device_tools.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/maker/real_name/auth_data.h"
#include "services/publisher/config/load_asset.h"

using namespace Engine;

const PermissionItem* PermissionCfg::Find(const std::string& key) const {
    for (const PermissionItem& item : permissionItems) {
        if (Has(item.permission, key)) return &item;
    }
    return nullptr;
}

REGISTER_COMPONENT(Sol_PermissionCell);
void Sol_PermissionCell::Describe(Type<Sol_PermissionCell>& type) {
    type.Field<&Sol_PermissionCell::name>().Field<&Sol_PermissionCell::des>().Field<&Sol_PermissionCell::icon>();
}

void Sol_PermissionCell::Show(const PermissionItem& item) {
    name->SetText(item.name);
    des->SetText(item.des);
    icon->SetSprite(Assets::FindSprite(item.icon));
    SetActive(true);
}

REGISTER_COMPONENT(Pop_PermissionsRequest);
void Pop_PermissionsRequest::Describe(Type<Pop_PermissionsRequest>& type) {
    using Pop = Pop_PermissionsRequest;
    type.Extends<AuthenticationPopBase>()
        .Field("Sol_PermissionCell", &Pop::m_CellTemplate)
        .Field<&Pop::Tran_PermissionsContent>()
        .Field<&Pop::Tran_Permission>()
        .Field<&Pop::Tran_Empty>()
        .Field<&Pop::Btn_Permissions>()
        .Operation("OnBtn_PermissionsClick", &Pop::OnBtn_PermissionsClick)
        .Operation("OnBtn_RefuseClick", &Pop::OnBtn_RefuseClick)
        .Operation("Btn_OpenLog", &Pop::Btn_OpenLog);
}

Pop_PermissionsRequest* Pop_PermissionsRequest::Open(Action callBack) {
    auto* pop = OpenOnOverlay<Pop_PermissionsRequest>("Prefab/Pop_PermissionsRequest");
    if (!pop) return nullptr;
    pop->OnOpen({}, std::move(callBack));
    pop->OnRefreshUI();
    return pop;
}

void Pop_PermissionsRequest::OnOpen(const std::vector<std::string>& permissions, Action onClosed) {
    cfg = LoadConfigAsset<PermissionCfg>("Cfg/PermissionCfg").value_or(PermissionCfg{});
    waiteRequest = permissions;
    std::erase_if(waiteRequest, [&](const std::string& name) { return !cfg.Find(name); });
    closeAction = std::move(onClosed);
}

void Pop_PermissionsRequest::OnRefreshUI() {
    m_CellTemplate->SetActive(false);
    for (Sol_PermissionCell* cell : std::exchange(solPermissionCells, {})) Destroy(cell->GetNode());
    std::set<const PermissionItem*> shown;
    for (const std::string& name : waiteRequest) {
        const PermissionItem* item = cfg.Find(name);
        if (!shown.insert(item).second) continue;
        solPermissionCells.emplace_back(Clone(m_CellTemplate, Tran_PermissionsContent))->Show(*item);
    }
    Btn_Permissions->SetInteractable(true);
    Tran_Permission->SetActive(!waiteRequest.empty());
    Tran_Empty->SetActive(waiteRequest.empty());
}

void Pop_PermissionsRequest::OnBtn_PermissionsClick() {
    AuthData::SaveAgreement("1");
    den.clear();
    V_SDK::Tools::RequestPermissions(Join(waiteRequest, ","));
    Btn_Permissions->SetInteractable(false);
    Closed();
}

void Pop_PermissionsRequest::OnBtn_RefuseClick() {
    Authentication_Flow::ShowMsg("须同意才能进入游戏");
}

Bridge::Proxy Pop_PermissionsRequest::PermissionCallbacks() {
    return Guard([this](std::string_view answer, const std::vector<std::string>& args) {
        if (!IsRunning() || args.empty()) return;
        std::erase(waiteRequest, args.front());
        if (answer != "onPermissionGranted") den.push_back(args.front());
        if (waiteRequest.empty()) Closed();
    });
}

void Pop_PermissionsRequest::Closed() {
    AuthenticationPopBase::Closed();
    RunOnce(closeAction);
}
