#include "game/flow/launch.h"
#include "platform/desktop/application.h"

int main() {
    return Desktop::RunApplication("Hollowmere", [] { Hollowmere::Launch(); });
}
