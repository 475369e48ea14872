#include "services/maker/cloud/cos_zip_util.h"

#include "core/io/file_util.h"
#include "core/kv/kv_data.h"
#include "engine/base/log.h"
#include "engine/base/save_writes.h"
#include "engine/host.h"
#include "services/maker/archive/anonymize.h"
#include "services/maker/archive/save_swap.h"
#include "services/maker/archive/staging_turn.h"
#include "services/maker/cloud/cos_mgr.h"
#include "services/maker/cloud/cos_tips.h"

namespace CosZipUtil {
namespace {

namespace fs = std::filesystem;
namespace ZipHelper = V_SDK::ZipHelper;
using namespace Velmora::Core;
using Engine::Run;

enum class Contents { Saves, CrashLogs, BugReport };

void Note(std::string_view line) {
    Engine::LogInfo("===[CosZipUtil]:{}", line);
}

fs::path SaveFolder() {
    return Engine::GetHost().GetFolders().saves;
}

void Stage(Contents contents, const fs::path& staging) {
    const Engine::SaveWrites::Hold writes;  // the folder may be the save folder itself
    fs::path source = contents == Contents::CrashLogs ? FileUtil::PersistentPath("velmora/CrashLog")
                                                      : CosMgr::Instance().Config()->dataPath;
    if (!fs::is_directory(source)) source = SaveFolder() / source;
    if (!fs::is_directory(source)) source = SaveFolder();

    MakeEmptyFolder(staging);
    // The save folder's subfolders hold the staging folder itself.
    FileUtil::CopyFolder(source, staging, !fs::equivalent(source, SaveFolder()));
    if (contents != Contents::Saves) AnonymizeSaves(staging);
}

void Pack(Contents contents, const ZipCallback& done) {
    if (!CosMgr::Instance().Config()) return Run(done, false);
    const bool isLog = contents == Contents::CrashLogs;
    const fs::path folder = isLog ? CosConst::putlogPath() : CosConst::putdataPath();
    const fs::path staging = folder / "waitzipfolder";
    const fs::path archive = folder / (isLog ? CosConst::putlogFileName : CosConst::putdataFileName);
    try {
        Stage(contents, staging);
    } catch (const std::runtime_error& error) {
        Note(error.what());
        DiscardFolder(staging);
        return Run(done, false);
    }
    ZipHelper::AsyncZip(staging, archive, [=](bool isPacked) {
        Note(isPacked ? "===压缩成功" : "===压缩失败");
        DiscardFolder(staging);
        std::error_code error;
        if (!isPacked || fs::file_size(archive, error) > kMaxArchiveBytes || error) return Run(done, false);
        TestZipFile(archive, done);
    });
}

void PutInPlace(const fs::path& temp) {
    SaveSwap swap(CosConst::path());
    for (const char* name : {"data", "db"}) {
        if (!fs::is_directory(temp / name)) continue;
        swap.Empty(SaveFolder() / "velmora" / name);
        swap.CopyInto(temp / name, SaveFolder() / "velmora" / name);
    }
    if (fs::is_regular_file(temp / Settings::Text("cloud.gameSaveFile"))) {
        swap.RemoveFilesOf(SaveFolder());
        swap.Empty(SaveFolder() / "Backup");
    }
    if (const fs::path store = KvDataConfig::Get().fileSavePath; store.empty()) {
        swap.CopyInto(temp, SaveFolder());
    } else {
        const fs::path own = temp / (store / "").parent_path().filename();
        swap.CopyInto(fs::is_directory(own) ? own : temp, store);
    }
    swap.Commit();
}

void Unpack(const UnZipCallback& done, bool moveData) {
    const std::string archive = CosConst::downlocalDir() + "/" + CosConst::localFileName;
    const std::string temp = CosConst::downlocalDir() + "/temp";
    DiscardFolder(temp);
    ZipHelper::AsyncUnZip(archive, temp, [=](bool isUnpacked, const std::string& message) {
        if (!isUnpacked) {
            CosAnalytics::CosExc("UnZipData", message);
            return Run(done, false, message);
        }
        Note("===解压完成!:" + archive);
        if (moveData) {
            try {
                PutInPlace(temp);
            } catch (const fs::filesystem_error& error) {
                Note(error.what());
                return Run(done, false, error.what());
            }
            DiscardFolder(temp);
        }
        Run(done, true, "");
    });
}

template <class Callback>
Callback EndingTurn(Callback done) {
    return [done = std::move(done)](const auto&... outcome) {
        StagingTurn::End();
        Run(done, outcome...);
    };
}

}  // namespace

void ZipData(const ZipCallback& onUnZipCallBack, bool isLog) {
    StagingTurn::Take([=] { Pack(isLog ? Contents::CrashLogs : Contents::Saves, EndingTurn(onUnZipCallBack)); });
}
void ZipBugData(const ZipCallback& onUnZipCallBack) {
    StagingTurn::Take([=] { Pack(Contents::BugReport, EndingTurn(onUnZipCallBack)); });
}

void UnZipData(const UnZipCallback& onUnZipCallBack, bool moveData) {
    StagingTurn::Take([=] { Unpack(EndingTurn(onUnZipCallBack), moveData); });
}

void TestZipFile(const std::string& zipPath, const ZipCallback& CallBack) {
    Note("===开始测试解压");
    const std::string folder = CosConst::path() + "/testzip";
    ZipHelper::AsyncUnZip(zipPath, folder, [=](bool isReadable, const std::string&) {
        if (isReadable) Note("===测试解压完成!:" + zipPath);
        DiscardFolder(folder);
        Run(CallBack, isReadable);
    });
}

}  // namespace CosZipUtil
