#include "services/maker/archive/archive_util.h"

#include <algorithm>

#include "core/io/file_util.h"
#include "core/sdk/device_tools.h"
#include "core/sdk/platform.h"
#include "core/sdk/time_tools.h"
#include "core/sdk/user_data.h"
#include "engine/base/log.h"
#include "engine/base/save_writes.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/host.h"
#include "services/maker/archive/save_swap.h"
#include "services/maker/archive/zip_helper.h"
#include "services/publisher/plugin_call.h"
#include "services/publisher/plugin_classes.h"

namespace ArchiveUtil {
namespace {

using namespace Engine;
using namespace V_SDK;
using Platform::IsRuntimeAndroid;

struct State {
    bool isPluginStarted = false;
    bool isRecovering = false;
    Action beforeSave;
    std::function<void(Action)> afterRecover;
};

std::string_view GetClass() {
    constexpr std::string_view javaClass = PluginClass::kUserFile;
    if (!std::exchange(Global<State>().isPluginStarted, true)) {
        LogInfo("==={}init", javaClass);
        if (!Bridge::Call(javaClass, "init", {std::string()})) LogError("{} did not start", javaClass);
    }
    return javaClass;
}

void LogCall(std::string_view method) {
    LogInfo("===CallStatic->{}", method);
}

/// A "," would split the name in the plugin's list.
std::string FileNameFor(std::string name) {
    if (name.empty())
        name = DateTimeExtension::Format(Tools::GetDateTime(Tools::GetNowTimeStamp()), "yyyy-MM-dd-HH-mm-ss");
    std::ranges::replace_if(
        name, [](unsigned char c) { return c == '/' || c == '\\' || c == ',' || c < ' ' || c == 0x7f; }, '_');
    return name + ".zip";
}

bool PutInPlace(const std::string& unpacked) try {
    SaveSwap swap(BackupFolder());
    swap.Empty(FileUtil::PersistentPath("velmora"));
    swap.CopyInto(unpacked, GetHost().GetFolders().saves);
    swap.Commit();
    return true;
} catch (const std::filesystem::filesystem_error& error) {
    LogWarning("{}", error.what());
    return false;
}

void QuitAfterRestore() {
    Velmora::Core::UserData::StopSaving();
    if (!OnRecoverAfterCall()) return Tools::ExitGame();
    Run(OnRecoverAfterCall(), Tools::ExitGame);
}

}  // namespace

Action& OnSaveBeforCall() {
    return Global<State>().beforeSave;
}
std::function<void(Action)>& OnRecoverAfterCall() {
    return Global<State>().afterRecover;
}
bool IsRecovering() {
    return Global<State>().isRecovering;
}

std::string BackupFolder() {
    return FileUtil::PersistentPath("zip");
}

bool CheckPermissions() {
    return !IsRuntimeAndroid() || AskPlugin<bool>(GetClass(), "CheckPermissions");
}

void BakArchiv(const std::string& saveName) {
    if (!IsRuntimeAndroid() || !CheckPermissions()) return;
    LogCall("BakArchiv");
    const std::string path = BackupFolder() + "/" + FileNameFor(saveName);
    std::error_code reportedByThePacker;
    std::filesystem::create_directories(BackupFolder(), reportedByThePacker);
    Run(OnSaveBeforCall());

    // The folder is read behind the frame: what was saved is on the disk first, and nothing is written while it is
    // read.
    const auto writes = std::make_shared<std::optional<SaveWrites::Hold>>(std::in_place);
    const auto handOver = [path, writes](bool isPacked) {
        writes->reset();
        if (isPacked) Bridge::Call(GetClass(), "BakArchiv", {path});
    };
    ZipHelper::AsyncZip(
        GetHost().GetFolders().saves, path, handOver,
        {"zip", "ShaderCache", "TextureCache", "anythink_template", "anythink_internal_video_resource"});
}

std::vector<std::string> GetArchivList() {
    if (!IsRuntimeAndroid()) return {"1", "2", "3"};
    if (!CheckPermissions()) return {};
    LogCall("GetArchivList");
    const auto list = AskPlugin<std::string>(GetClass(), "GetArchivList");
    return list.empty() ? std::vector<std::string>() : Split(list, ',');
}

void DelArchiv(const std::string& filePath) {
    if (!IsRuntimeAndroid()) return;
    LogCall("DelArchiv");
    Bridge::Call(GetClass(), "DelArchiv", {filePath});
}

void RecoverArchiv(const std::string& filePath, Action onFailure) {
    if (!IsRuntimeAndroid() || IsRecovering()) return Run(onFailure);
    LogCall("RecoverArchiv");
    Bridge::Call(GetClass(), "RecoverArchiv", {filePath});

    Global<State>().isRecovering = true;
    const std::string staging = BackupFolder() + "/restoring";
    DiscardFolder(staging);
    ZipHelper::AsyncUnZip(filePath, staging, [=](bool isUnpacked, const std::string&) {
        const bool isRestored = isUnpacked && PutInPlace(staging);
        DiscardFolder(staging);
        Global<State>().isRecovering = false;
        if (isRestored) return QuitAfterRestore();
        LogError("存档解压失败!");
        Run(onFailure);
    });
}

}  // namespace ArchiveUtil
