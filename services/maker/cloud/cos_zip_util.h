#pragma once

#include <cstdint>

#include "services/maker/archive/zip_helper.h"

/// Packs the saves for `CosMgr` to upload, and unpacks what it downloaded.
namespace CosZipUtil {

using V_SDK::ZipHelper::UnZipCallback;
using V_SDK::ZipHelper::ZipCallback;

inline constexpr std::uintmax_t kMaxArchiveBytes = 1'024'000;

/// Packs the front's `dataPath`, or the crash logs. True when the archive is small enough and can be read.
void ZipData(const ZipCallback& onUnZipCallBack, bool isLog = false);
/// The same for a bug report, which goes to a public address and so leaves out who the player is.
void ZipBugData(const ZipCallback& onUnZipCallBack);

/// With `moveData`, puts the archive's files in place: all of them, or none.
void UnZipData(const UnZipCallback& onUnZipCallBack, bool moveData);

void TestZipFile(const std::string& zipPath, const ZipCallback& CallBack);

}  // namespace CosZipUtil
