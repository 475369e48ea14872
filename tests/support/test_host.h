#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/host.h"

namespace Testing {

/// A machine with a virtual clock and folders of its own, which are removed with it.
/// Tests set its public fields to choose the circumstances, and read them to see what the game asked for.
class TestHost : public Engine::Host {
public:
    TestHost();
    ~TestHost() override;

    const Engine::Folders& GetFolders() const override { return folders; }
    std::int64_t UnixMillis() const override;
    int UtcOffset(std::int64_t) const override { return utcOffset; }
    std::string SystemLanguage() const override { return language; }
    std::uint64_t RandomSeed() const override { return seed; }
    bool IsNetworkReachable() const override { return isOnline; }
    bool IsRealTime() const override { return isRealTime; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void SetTextEntry(bool on) override { isTextEntryOn = on; }
    void OpenLink(std::string_view url) override { openedLinks.emplace_back(url); }
    void ShowAlert(std::string_view, std::string_view message) override { alerts.emplace_back(message); }
    void Vibrate() override { ++vibrations; }
    void Quit() override { hasQuit = true; }
    void BeginFrame() override { ++m_Frames; }

    /// Sets the wall clock, which then goes on with the frames.
    void SetUnixTime(std::int64_t seconds);

    Engine::Folders folders;
    std::atomic<int> utcOffset = 0;
    std::string language = "en_GB";
    std::uint64_t seed = 1;
    bool isOnline = false;
    std::string clipboard;
    bool isTextEntryOn = false;
    std::vector<std::string> openedLinks;
    std::vector<std::string> alerts;
    int vibrations = 0;
    bool hasQuit = false;
    /// As a real window, which shows drafts and waits for nothing.
    bool isRealTime = false;

private:
    std::string m_TemporaryFolder;
    std::atomic<std::int64_t> m_StartSeconds = 1'780'315'200;  // Monday 1 June 2026, noon UTC
    std::atomic<std::int64_t> m_Frames = 0;
};

/// The checkout that the running program was built from.
std::string SourceFolder();

}  // namespace Testing
