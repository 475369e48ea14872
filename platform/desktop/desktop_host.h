#pragma once

#include "engine/host.h"
#include "engine/net/network.h"

struct SDL_Window;

namespace Desktop {

/// A Linux desktop: its folders, clock, language and clipboard.
class DesktopHost : public Engine::Host {
public:
    /// Alerts open over `window`.
    explicit DesktopHost(SDL_Window* window);

    const Engine::Folders& GetFolders() const override { return m_Folders; }
    std::int64_t UnixMillis() const override;
    int UtcOffset(std::int64_t unixSeconds) const override;
    std::string SystemLanguage() const override;
    std::uint64_t RandomSeed() const override;
    bool IsNetworkReachable() const override { return m_Network.IsReachable(); }
    bool IsRealTime() const override { return true; }

    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void SetTextEntry(bool on) override;
    /// Opens web and mail addresses only, since a link may come from a server.
    void OpenLink(std::string_view url) override;
    void ShowAlert(std::string_view title, std::string_view message) override;
    void Quit() override { m_HasQuit = true; }
    /// Sends the window's loop an event of its own, which nothing else takes.
    void Wake() override;

    bool HasQuit() const { return m_HasQuit; }

private:
    SDL_Window* m_Window;
    Engine::Folders m_Folders;
    Engine::ReachabilityProbe m_Network;
    bool m_HasQuit = false;
    const std::uint32_t m_WakeEvent;
};

}  // namespace Desktop
