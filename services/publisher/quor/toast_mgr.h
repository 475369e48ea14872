#pragma once

#include <string>

#include "core/scene/mono_singleton.h"
#include "engine/time/dispatcher.h"

namespace Engine {
class Text;
}

/// The publisher's toast, which says that no video is available.
class ToastMgr : public SingletonSceneComponent<ToastMgr> {
public:
    static void Describe(Engine::Type<ToastMgr>& type);

    /// Safe on any thread. Without a panel and a text, the message is only logged.
    void Show(std::string mess);

private:
    Engine::Text* toastText = nullptr;
    Engine::Node* panel = nullptr;
    float m_Seconds = 2;
    Engine::Dispatcher m_MainThread = Engine::Dispatcher::Main();
};
