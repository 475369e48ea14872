// Backups and restores of the save folder while a save is still being written behind the frame.

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/save_writes.h"
#include "engine/bridge.h"
#include "engine/runtime.h"
#include "game/data/file_manager.h"
#include "platform/desktop/phone/phone.h"
#include "services/maker/archive/archive_util.h"
#include "services/maker/archive/save_swap.h"
#include "services/maker/cloud/cos_args.h"
#include "services/maker/cloud/cos_mgr.h"
#include "services/maker/cloud/cos_zip_util.h"
#include "services/publisher/plugin_classes.h"
#include "tests/support/child_process.h"
#include "tests/support/test_host.h"

namespace Hollowmere {
namespace {

namespace fs = std::filesystem;
namespace SaveWrites = Engine::SaveWrites;

const std::string kMark = "\xEF\xBB\xBF";

/// The saves written on their own thread, as the game writes them, onto a disk that keeps the next write of `kHeld`
/// half-way until something holds the save writes, as whatever takes the save folder's files must first. Without that
/// hold the write stays where it is, and what the folder's files are then shows it.
class HeldWrite : public testing::Test {
protected:
    static constexpr const char* kHeld = "Hollowmere_Setting";
    static constexpr const char* kQueued = "Hollowmere_Mission1";

    struct RealTimeHost : Testing::TestHost {
        bool IsRealTime() const override { return true; }
    };

    HeldWrite() {
        FileManager::WriteThrough([this](const std::string& path, std::string_view bytes) {
            const std::string name = fs::path(path).filename();
            if (name == kHeld && isHolding.exchange(false)) {
                started.set_value();
                letGo.wait();
            }
            if (name == kQueued && isRefusing) return std::make_error_code(std::errc::no_space_on_device);
            return Engine::ReplaceFile(path, bytes);
        });
        // The first save put the game's writer in place; a hold now lets the held write go on before it waits.
        const std::shared_ptr<const SaveWrites::Writer> writer = SaveWrites::SetWriter(nullptr);
        SaveWrites::SetWriter(std::make_shared<const SaveWrites::Writer>(SaveWrites::Writer{
            .hold = [this, writer] { LetGo(), writer->hold(); },
            .resume = writer->resume,
            .forget = writer->forget,
        }));
    }

    ~HeldWrite() override {
        LetGo();
        runtime.reset();
    }

    /// Hands `text` over to be written to `kHeld`, and returns once the disk has it half-way.
    void HoldWriting(std::string_view text) {
        letGoPromise = {};
        letGo = letGoPromise.get_future().share();
        started = {};
        isHolding = true;
        FileManager::WriteFile(kHeld, text);
        started.get_future().wait();
    }

    void LetGo() {
        if (letGo.valid() && letGo.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            letGoPromise.set_value();
    }

    /// Frames, until `isDone`.
    void PlayUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; !isDone(); ++frame) {
            ASSERT_LT(frame, 10'000'000) << "it never ended";
            runtime->Tick();
            std::this_thread::yield();
        }
    }

    std::optional<std::string> OnDisk(std::string_view name) const {
        return Engine::ReadWholeFile(saves + "/" + std::string(name));
    }

    RealTimeHost host;
    std::optional<Engine::Runtime> runtime{std::in_place, host};
    const std::string saves = host.folders.saves;
    std::atomic<bool> isHolding = false, isRefusing = false;
    std::promise<void> started, letGoPromise;
    std::shared_future<void> letGo;
};

TEST_F(HeldWrite, ABackupHasEverySaveHandedOverBeforeIt) {
    Desktop::InstallPhone();
    bool isBackedUp = false;
    Engine::Bridge::Provide(PluginClass::kUserFile, [&](std::string_view method, const Engine::Bridge::Args&) {
        isBackedUp |= method == "BakArchiv";
        return std::optional<Engine::Bridge::Value>(true);
    });
    CosMgr::Instance().Init(CosProjectName::hollowmere, saves, CosMgr::CosRegionType::CN);

    struct Backup {
        const char* name;
        std::function<std::function<bool()>()> start;  ///< gives whether it has ended
        std::string archive;
    };
    std::optional<bool> isUploadPacked;
    const Backup backups[] = {
        {"on the phone",
         [&] {
             ArchiveUtil::BakArchiv("kept");
             return [&] { return isBackedUp; };
         },
         saves + "/zip/kept.zip"},
        {"for the cloud",
         [&] {
             CosZipUtil::ZipData([&](bool isPacked) { isUploadPacked = isPacked; });
             return [&] { return isUploadPacked.has_value(); };
         },
         CosConst::putdataPath() + "/" + CosConst::putdataFileName},
    };
    for (const Backup& backup : backups) {
        SCOPED_TRACE(backup.name);
        FileManager::WriteFile(kHeld, "before save");
        FileManager::DeleteFile(kQueued);
        FileManager::WaitForWrites();
        HoldWriting("held save");
        FileManager::WriteFile(kQueued, "queued save");

        PlayUntil(backup.start());
        LetGo();
        const std::string unpacked = host.folders.cache + "/unpacked";
        fs::remove_all(unpacked);
        ASSERT_TRUE(Testing::ChildProcess({"unzip", "-q", backup.archive, "-d", unpacked}).Succeeds());
        EXPECT_EQ(Engine::ReadWholeFile(unpacked + "/" + kHeld), kMark + "held save");
        EXPECT_EQ(Engine::ReadWholeFile(unpacked + "/" + kQueued), kMark + "queued save");
    }
    EXPECT_EQ(isUploadPacked, true);
}

TEST_F(HeldWrite, ARestoreIsNotUndoneByASaveHandedOverBeforeIt) {
    const std::string backup = host.folders.cache + "/backup";
    for (const char* name : {kHeld, kQueued}) ASSERT_FALSE(Engine::ReplaceFile(backup + "/" + name, "restored save"));

    for (const bool isCommitted : {true, false}) {
        SCOPED_TRACE(isCommitted ? "restored" : "undone");
        FileManager::DeleteFile(kQueued);
        // One save refused by the disk and kept to be written later, one being written when the restore begins.
        isRefusing = true;
        FileManager::WriteFile(kQueued, "refused save");
        FileManager::WaitForWrites();
        ASSERT_EQ(FileManager::PendingWrites(), 1);
        HoldWriting("held save");

        {
            SaveSwap swap(host.folders.cache + "/swaps");
            swap.CopyInto(backup, saves);
            if (isCommitted) swap.Commit();
        }
        LetGo();
        isRefusing = false;
        FileManager::RetryWrites();
        FileManager::WaitForWrites();

        const std::vector<std::string> kept =
            isCommitted ? std::vector<std::string>{"restored save", "restored save"}
                        : std::vector<std::string>{kMark + "held save", kMark + "refused save"};
        EXPECT_EQ(OnDisk(kHeld), kept[0]);
        EXPECT_EQ(OnDisk(kQueued), kept[1]);
        EXPECT_EQ(FileManager::ReadFile(kHeld), isCommitted ? "restored save" : "held save");
        EXPECT_EQ(FileManager::PendingWrites(), 0);
    }
}

}  // namespace
}  // namespace Hollowmere
