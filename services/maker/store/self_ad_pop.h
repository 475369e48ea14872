#pragma once

#include <string>

#include "services/maker/overlay/overlay.h"

/// Shows a promoted app. Its addresses come from a server, so only http and https ones are fetched or opened.
class Pop_SelfAD : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_SelfAD>& type);

    /// Opens a few seconds after the player is verified; never, when one of the texts is empty.
    static void OpenSelfAD(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl);
    static void CacheImage(const std::string& url);

    void SetData(const std::string& AppName, const std::string& ImageUrl, const std::string& DownUrl);

    void OnStart() override;

private:
    void LoadTexture(const std::string& url);

    void Btn_DownApp();
    void Btn_Close() { Closed(); }

    Engine::Text* m_AppName = nullptr;
    Engine::Image* m_AdImage = nullptr;
    std::string m_DownUrl, m_AdImageUrl;
};
