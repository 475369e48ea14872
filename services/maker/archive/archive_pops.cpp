#include "services/maker/archive/archive_pops.h"

#include <filesystem>

#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "core/sdk/device_tools.h"
#include "core/util/conversions.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/maker/archive/archive_util.h"

using namespace Engine;

REGISTER_COMPONENT(Pop_ArchivList);

void Pop_ArchivList::Describe(Type<Pop_ArchivList>& type) {
    type.Extends<AuthenticationPopBase>()
        .Field<&Pop_ArchivList::m_CellObj>()
        .Field<&Pop_ArchivList::m_Content>()
        .Operation("Btn_Close", &Pop_ArchivList::Btn_Close);
}

void Pop_ArchivList::Open() {
    if (ArchiveUtil::CheckPermissions()) OpenOnOverlay("Prefab/Pop_ArchivList");
}

void Pop_ArchivList::Check(DataCheck& check) const {
    check.Require(m_Content && m_CellObj && m_CellObj->Get<Pop_ArchivListItem>(),
                  "needs m_Content, and a row as m_CellObj");
}

void Pop_ArchivList::OnStart() {
    AuthenticationPopBase::OnStart();
    for (const std::string& path : ArchiveUtil::GetArchivList()) {
        if (path.empty()) continue;
        auto* row = Clone(m_CellObj->Get<Pop_ArchivListItem>(), m_Content);
        row->SetActive(true);
        row->SetData(path);
    }
}

REGISTER_COMPONENT(Pop_ArchivListItem);

void Pop_ArchivListItem::Describe(Type<Pop_ArchivListItem>& type) {
    using Self = Pop_ArchivListItem;
    type.Field<&Self::m_ArchivName>()
        .Operation("Btn_DelArchiv", &Self::Btn_DelArchiv)
        .Operation("Btn_RecoveryArchiv", &Self::Btn_RecoveryArchiv);
}

void Pop_ArchivListItem::SetData(const std::string& path) {
    fullPath = path;
    m_ArchivName->SetText(std::filesystem::path(path).stem().string());
}

void Pop_ArchivListItem::Btn_DelArchiv() {
    ArchiveUtil::DelArchiv(fullPath);
    Destroy(GetNode());
}

void Pop_ArchivListItem::Btn_RecoveryArchiv() {
    using namespace Velmora::Core;
    if (ArchiveUtil::IsRecovering()) return;
    const KvDataSaveType saveType = std::exchange(KvDataConfig::Get().saveType, KvDataSaveType::NotSave);
    const bool wasSqlOpen = SqlMgr::Instance().IsOpen();
    SqlMgr::Instance().Clear();
    ArchiveUtil::RecoverArchiv(fullPath, [=] {
        KvDataConfig::Get().saveType = saveType;
        if (wasSqlOpen) SqlMgr::Instance().Init();
    });
}

REGISTER_COMPONENT(Pop_ArchivName);

void Pop_ArchivName::Describe(Type<Pop_ArchivName>& type) {
    using Self = Pop_ArchivName;
    type.Extends<AuthenticationPopBase>()
        .Field<&Self::m_EnterName>()
        .Operation("Btn_Save", &Self::Btn_Save)
        .Operation("Btn_QuickName1", &Self::Btn_QuickName1)
        .Operation("Btn_Close", &Self::Btn_Close);
}

void Pop_ArchivName::Open() {
    if (ArchiveUtil::CheckPermissions()) OpenOnOverlay("Prefab/Pop_ArchivName");
}

void Pop_ArchivName::Btn_Save() {
    ArchiveUtil::BakArchiv(m_EnterName->GetText());
    Closed();
}

void Pop_ArchivName::Btn_QuickName1() {
    m_EnterName->SetText("总游戏时长_" + EngineExtensions::ToDayHourMin(V_SDK::Tools::GameTotalTime()));
}
