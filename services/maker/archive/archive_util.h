#pragma once

#include <string>
#include <vector>

#include "engine/base/action.h"

/// Backups of the whole save folder. The phone's plugin keeps their list.
namespace ArchiveUtil {

/// Runs before a backup is packed. Assign to it.
Engine::Action& OnSaveBeforCall();
/// Runs after a restore, and decides when to quit. With none, the game quits at once.
std::function<void(Engine::Action exit)>& OnRecoverAfterCall();

std::string BackupFolder();
bool CheckPermissions();

/// With no name, the backup is named after the trusted time in UTC.
void BakArchiv(const std::string& saveName);
/// The backups' paths; some may be empty.
std::vector<std::string> GetArchivList();
void DelArchiv(const std::string& filePath);

/// Restores the backup and quits. A restore that fails changes nothing, and runs `onFailure`.
void RecoverArchiv(const std::string& filePath, Engine::Action onFailure = {});
bool IsRecovering();

}  // namespace ArchiveUtil
