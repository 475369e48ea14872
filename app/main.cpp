#include <unistd.h>

#include "game/flow/launch.h"
#include "platform/desktop/application.h"
#include "platform/desktop/phone/phone.h"

int main(int, char** argv) {
    bool startsAgain = false;
    const int status = Desktop::RunApplication("Hollowmere", [&] {
        Desktop::InstallPhone([&] { startsAgain = true; });
        Hollowmere::Launch();
    });
    if (startsAgain) execv("/proc/self/exe", argv);
    return status;
}
