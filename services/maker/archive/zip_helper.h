#pragma once

#include <functional>
#include <string>
#include <vector>

/// Folders to zip archives and back. Jobs are independent of one another, never throw, and may have no callback.
namespace V_SDK::ZipHelper {

using UnZipCallback = std::function<void(bool ok, const std::string& message)>;
using ZipCallback = std::function<void(bool ok)>;

/// Unpacks on a worker. What was written before a failure stays, so unpack into a staging folder.
///
/// An entry that would land outside the folder fails the job; links are neither made nor followed. Names that contain
/// ".zip", "__MACOSX" or ".DS_Store" are skipped, and a file "Android" is written as "ZipAndroid". With a filter, only
/// names that contain it are written, and the first that has it in its folder part alone is the last.
void AsyncUnZip(const std::string& zipPath, const std::string& targetDir, UnZipCallback callBack,
                const std::string& filterFileName = {});

/// The same at once, with the filter of the last `AsyncUnZip`.
void UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallback& callBack);

/// Packs the folder's files on a worker, without the folders named in `excForder`, at any depth.
void AsyncZip(const std::string& dirPath, const std::string& zipFilePath, ZipCallback callBack,
              std::vector<std::string> excForder = {});

}  // namespace V_SDK::ZipHelper
