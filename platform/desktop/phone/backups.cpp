// The plugin that keeps the player's backups. Here they stay where they were packed.
#include <algorithm>
#include <filesystem>

#include "engine/base/strings.h"
#include "platform/desktop/phone/plugins.h"
#include "services/maker/archive/archive_util.h"
#include "services/publisher/plugin_classes.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;

// A folder that does not exist yet gives an empty list, since the error code keeps the iterator
// from throwing.
std::vector<std::string> Backups() {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(ArchiveUtil::BackupFolder(), ignored)) {
        if (entry.path().extension() == ".zip") paths.push_back(entry.path());
    }
    // A folder is read in no particular order; sorting gives the same list each time.
    std::ranges::sort(paths);
    return paths;
}

void DeleteBackup(CallArgs args) {
    std::error_code ignored;
    // The path must match one from Backups letter for letter, as GetArchivList hands them out;
    // with another path nothing is removed.
    if (std::ranges::count(Backups(), args.Text(0))) fs::remove(args.Text(0), ignored);
}

}  // namespace

void InstallBackups() {
    ProvideClass(PluginClass::kUserFile, {{"init", Accept()},
                                          {"CheckPermissions", Answer(true)},
                                          {"BakArchiv", Accept()},
                                          {"GetArchivList", [] { return Engine::Join(Backups(), ","); }},
                                          {"DelArchiv", DeleteBackup},
                                          {"RecoverArchiv", Accept()}});
}

}  // namespace Desktop
