#include <unistd.h>

#include "engine/base/log.h"
#include "game/flow/launch.h"
#include "platform/desktop/application.h"
#include "platform/desktop/phone/phone.h"

int main(int, char** argv) {
    // A player who starts the game from a shell sees only what went wrong; the tests and tools hear every line.
    Engine::SetConsoleLogLevel(Engine::LogLevel::Error);
    bool startsAgain = false;
    const int status = Desktop::RunApplication("Hollowmere", [&] {
        Desktop::InstallPhone([&] { startsAgain = true; });
        Hollowmere::Launch();
    });
    if (startsAgain) execv("/proc/self/exe", argv);
    return status;
}
