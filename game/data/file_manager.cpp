#include "game/data/file_manager.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "core/crypto/encoding.h"
#include "core/io/file_util.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/save_writes.h"
#include "engine/global.h"
#include "engine/host.h"
#include "engine/runtime.h"
#include "game/data/announcer.h"

namespace Hollowmere::FileManager {
namespace {

using Velmora::Core::FileUtil::PersistentPath;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The newest text of a file that the disk has not taken yet.
struct Unwritten {
    std::string name;
    std::string path;
    std::string text;
    std::uint64_t version = 0;  ///< which hand-over the text came from
    std::uint64_t refusedVersion = 0;
    bool isDue = true;  ///< to be tried now; a refused text waits for the next save or retry
    bool isRefused = false;
};

/// A write that the disk refused, for the main thread to log and tell.
struct Refusal {
    std::string name;
    std::error_code error;
    bool isFirst;  ///< the first refusal of that text, rather than a retry
};

/// Writes the saves on a thread of its own, so that no frame waits on the disk. Each file gets its newest text, and
/// the files are written in the order in which their oldest unwritten change was made. The thread begins a write as
/// soon as it is handed one, so what was saved is on the disk a few milliseconds later.
///
/// Whoever reads, copies or replaces the save folder's files by other means holds the writes meanwhile
/// (`Engine::SaveWrites`): a hold waits until every text handed over is on the disk, and no write begins until it ends.
///
/// A process made by fork() has no such thread: there, whoever hands a text over writes it.
class Writer {
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() { Stop(); }

    /// Writes everything that is left, even what the disk refused before (once more), and ends the thread.
    void Stop() {
        std::unique_lock lock(m_Mutex);
        if (std::exchange(m_IsStopping, true)) return;
        for (Unwritten& file : m_Unwritten) file.isDue = true;
        if (IsOwnProcess()) {
            lock.unlock();
            m_Work.notify_one();
            m_Thread.join();
        } else {
            WriteAllDue(lock);
            m_Thread.detach();  // it was the parent's
        }
    }

    void Hand(std::string_view name, std::string path, std::string_view text) {
        std::unique_lock lock(m_Mutex);
        auto file = Find(name);
        if (file == m_Unwritten.end()) file = m_Unwritten.insert(file, Unwritten{.name = std::string(name)});
        file->path = std::move(path);
        file->text = text;
        file->version = ++m_Handed;
        file->isDue = true;
        // Every save tries again what the disk refused; the rest is due or being written already.
        for (Unwritten& each : m_Unwritten) each.isDue |= each.isRefused;
        Wake(lock);
    }

    void RetryRefused() {
        std::unique_lock lock(m_Mutex);
        for (Unwritten& file : m_Unwritten) file.isDue |= file.isRefused;
        Wake(lock);
    }

    /// Waits until every text handed over has been written or refused; while the writes are held, until none is
    /// being written.
    void Settle() {
        std::unique_lock lock(m_Mutex);
        Settle(lock);
    }

    /// Writes what is due, and then begins no write until as many `Resume`s.
    void Hold() {
        std::unique_lock lock(m_Mutex);
        Settle(lock);
        ++m_Holds;
    }

    void Resume() {
        std::unique_lock lock(m_Mutex);
        if (m_Holds > 0 && --m_Holds == 0) Wake(lock);
    }

    /// Drops the texts of the files that are or lie below `paths`. Only while held, so that none is being written.
    void ForgetBelow(const std::vector<std::filesystem::path>& paths) {
        const std::lock_guard lock(m_Mutex);
        std::erase_if(m_Unwritten, [&](const Unwritten& file) {
            return std::ranges::any_of(paths,
                                       [&](const std::filesystem::path& path) { return IsBelow(file.path, path); });
        });
    }

    /// Replaces the disk's writes, to let a write be held half-way. Empty puts `ReplaceFile` back.
    void WriteThrough(DiskWrite disk) {
        const std::lock_guard lock(m_Mutex);
        m_Disk = disk ? std::move(disk) : DiskWrite(ReplaceFile);
    }

    std::optional<std::string> TextOf(std::string_view name) {
        const std::lock_guard lock(m_Mutex);
        const auto file = Find(name);
        return file == m_Unwritten.end() ? std::nullopt : std::optional(file->text);
    }

    /// Drops the file's unwritten text, and waits until the disk is not being written to under its name.
    void Forget(std::string_view name) {
        std::unique_lock lock(m_Mutex);
        if (const auto file = Find(name); file != m_Unwritten.end()) m_Unwritten.erase(file);
        LetBe(lock, name);
    }

    /// Waits until the disk is not being written to under the file's name.
    void LetBe(std::string_view name) {
        std::unique_lock lock(m_Mutex);
        LetBe(lock, name);
    }

    bool IsRefused(std::string_view name) {
        const std::lock_guard lock(m_Mutex);
        const auto file = Find(name);
        return file != m_Unwritten.end() && file->isRefused;
    }

    int RefusedCount() {
        const std::lock_guard lock(m_Mutex);
        return static_cast<int>(std::ranges::count(m_Unwritten, true, &Unwritten::isRefused));
    }

    std::vector<Refusal> TakeRefusals() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Refusals, {});
    }

private:
    bool IsOwnProcess() const { return getpid() == m_Process; }

    std::vector<Unwritten>::iterator Find(std::string_view name) {
        return std::ranges::find(m_Unwritten, name, &Unwritten::name);
    }

    bool HasDue() const { return std::ranges::any_of(m_Unwritten, &Unwritten::isDue); }

    void Settle(std::unique_lock<std::mutex>& lock) {
        if (!IsOwnProcess()) {
            WriteAllDue(lock);
        }
        m_Settled.wait(lock, [this] { return m_Writing.empty() && (m_Holds > 0 || !HasDue()); });
    }

    static bool IsBelow(const std::filesystem::path& file, const std::filesystem::path& place) {
        const std::filesystem::path relative = file.lexically_normal().lexically_relative(place.lexically_normal());
        return !relative.empty() && *relative.begin() != "..";
    }

    void Wake(std::unique_lock<std::mutex>& lock) {
        if (IsOwnProcess()) {
            m_Work.notify_one();
        } else {
            WriteAllDue(lock);
        }
    }

    void LetBe(std::unique_lock<std::mutex>& lock, std::string_view name) {
        m_Settled.wait(lock, [&] { return m_Writing != name; });
    }

    void Run() {
        std::unique_lock lock(m_Mutex);
        while (true) {
            m_Work.wait(lock, [this] { return m_IsStopping || (m_Holds == 0 && HasDue()); });
            if (!WriteNext(lock)) return;
        }
    }

    /// Where there is no writer thread: the caller writes everything that is due.
    void WriteAllDue(std::unique_lock<std::mutex>& lock) {
        while (WriteNext(lock)) {
        }
    }

    /// Writes the first text that is due, without holding the lock meanwhile. False when none was due, or while the
    /// writes are held (the end of the game writes them even so).
    bool WriteNext(std::unique_lock<std::mutex>& lock) {
        if (m_Holds > 0 && !m_IsStopping) return false;
        const auto due = std::ranges::find_if(m_Unwritten, &Unwritten::isDue);
        if (due == m_Unwritten.end()) return false;
        due->isDue = false;
        m_Writing = due->name;
        const std::string path = due->path;
        const std::string bytes = std::string(kByteOrderMark).append(due->text);
        const std::uint64_t version = due->version;
        const DiskWrite disk = m_Disk;

        lock.unlock();
        const std::error_code error = disk(path, bytes);
        lock.lock();

        const std::string name = std::exchange(m_Writing, {});
        const auto file = Find(name);
        // A text that came meanwhile, or a deletion, has taken this one's place.
        const bool isCurrent = file != m_Unwritten.end() && file->version == version;
        if (!error) {
            if (isCurrent) m_Unwritten.erase(file);
        } else {
            m_Refusals.push_back({name, error, !isCurrent || file->refusedVersion != version});
            if (isCurrent) {
                file->isRefused = true;
                file->refusedVersion = version;
            }
        }
        m_Settled.notify_all();
        return true;
    }

    std::mutex m_Mutex;
    std::condition_variable m_Work;     ///< a text is due, or the thread is to end
    std::condition_variable m_Settled;  ///< a write has ended
    std::vector<Unwritten> m_Unwritten;
    std::vector<Refusal> m_Refusals;
    std::string m_Writing;  ///< the name of the file being written; empty while none is
    std::uint64_t m_Handed = 0;
    int m_Holds = 0;
    bool m_IsStopping = false;
    DiskWrite m_Disk = ReplaceFile;
    const pid_t m_Process = getpid();
    std::thread m_Thread{[this] { Run(); }};  ///< last, so that it starts once the rest is made
};

struct SaveState {
    SaveState() {
        Engine::AddSystem(Engine::Phase::Dispatch, [this] { TellRefusals(); });
        Engine::SaveWrites::SetWriter(std::make_shared<const Engine::SaveWrites::Writer>(Engine::SaveWrites::Writer{
            .hold = [this] { writer.Hold(); },
            .resume = [this] { writer.Resume(); },
            .forget = [this](const std::vector<std::filesystem::path>& paths) { writer.ForgetBelow(paths); },
        }));
    }
    ~SaveState() {
        Engine::SaveWrites::SetWriter(nullptr);
        writer.Stop();
        // The screen is gone: what the end of the game could not write is only logged.
        for (const Refusal& refusal : writer.TakeRefusals()) {
            if (refusal.isFirst) LogError("Cannot write the save file {}: {}", refusal.name, refusal.error.message());
        }
    }
    SaveState(const SaveState&) = delete;
    SaveState& operator=(const SaveState&) = delete;

    /// Logs the writes that the disk refused, and tells the player (once a run).
    void TellRefusals();

    Writer writer;
    std::vector<Trouble> untold;
    bool hasToldOfWrites = false;
};

SaveState& State() {
    return Global<SaveState>();
}

Writer& TheWriter() {
    return State().writer;
}

void Report(Trouble trouble) {
    SaveState& state = State();
    if (trouble == Trouble::CannotWrite && std::exchange(state.hasToldOfWrites, true)) return;
    if (std::ranges::find(state.untold, trouble) != state.untold.end()) return;
    state.untold.push_back(trouble);
    GetAnnouncer().SavesInTrouble();
}

void SaveState::TellRefusals() {
    for (const Refusal& refusal : writer.TakeRefusals()) {
        if (refusal.isFirst) LogError("Cannot write the save file {}: {}", refusal.name, refusal.error.message());
        Report(Trouble::CannotWrite);
    }
}

/// On a virtual clock every write is over before the frame goes on, as all background work is there.
void SettleIfVirtual() {
    if (GetHost().IsRealTime()) return;
    TheWriter().Settle();
    State().TellRefusals();
}

void Aside(std::string_view fileName, bool keepOriginal) {
    TheWriter().LetBe(fileName);
    std::error_code error;
    if (const std::optional<std::string> aside = SetFileAside(PersistentPath(fileName), error, keepOriginal)) {
        LogError("The save file {} is damaged and was set aside as {}", fileName, *aside);
        Report(Trouble::SetAside);
    } else {
        LogError("The save file {} is damaged and cannot be set aside: {}", fileName, error.message());
        Report(Trouble::Unreadable);
    }
}

}  // namespace

bool WriteFile(std::string_view fileName, std::string_view text, bool /*isBase64*/) {
    Writer& writer = TheWriter();
    writer.Hand(fileName, PersistentPath(fileName), text);
    SettleIfVirtual();
    return !writer.IsRefused(fileName);
}

std::string ReadFile(std::string_view fileName) {
    if (std::optional<std::string> unwritten = TheWriter().TextOf(fileName)) return std::move(*unwritten);
    std::error_code error;
    std::optional<std::string> text = ReadWholeFile(PersistentPath(fileName), &error, FileLimit::kSave);
    if (!text) {
        // A save folder that is not a folder holds no saves; that it cannot be written is told when it is written.
        if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
            LogError("Cannot read the save file {}: {}", fileName, error.message());
            SetAside(fileName);
        }
        return {};
    }
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    if (text->empty()) {
        SetAside(fileName);
        return {};
    }
    return IsBase64String(*text) ? *Velmora::Crypto::FromBase64(*text) : std::move(*text);
}

bool IsBase64String(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return false;
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kBase64Digits), text.size()));
    return (padding.empty() || padding == "=" || padding == "==") && Velmora::Crypto::FromBase64(text);
}

void DeleteFile(std::string_view fileName) {
    TheWriter().Forget(fileName);
    std::error_code error;
    std::filesystem::remove(PersistentPath(fileName), error);
    if (error) LogError("Cannot delete the save file {}: {}", fileName, error.message());
}

void SetAside(std::string_view fileName) {
    Aside(fileName, false);
}

void CopyAside(std::string_view fileName) {
    Aside(fileName, true);
}

std::vector<Trouble> TakeTroubles() {
    return std::exchange(State().untold, {});
}

int PendingWrites() {
    return TheWriter().RefusedCount();
}

void RetryWrites() {
    TheWriter().RetryRefused();
    SettleIfVirtual();
}

void WaitForWrites() {
    TheWriter().Settle();
    State().TellRefusals();
}

void WriteThrough(DiskWrite disk) {
    TheWriter().WriteThrough(std::move(disk));
}

}  // namespace Hollowmere::FileManager
