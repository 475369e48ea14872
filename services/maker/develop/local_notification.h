#pragma once

#include <functional>

#include "engine/global.h"

struct LocalNotification {
    static LocalNotification& Get() { return Engine::Global<LocalNotification>(); }

    /// Hears which notification the player tapped. This build posts none.
    std::function<void(int id)> OnNotificationClick;
};
