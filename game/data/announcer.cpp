/*
 * Holds the announcer that the data layer calls, a silent Announcer until SetAnnouncer puts
 * another in its place.
 */
#include "game/data/announcer.h"

#include "engine/global.h"

namespace Hollowmere {
namespace {

struct Installed {
    std::unique_ptr<Announcer> announcer = std::make_unique<Announcer>();
};

}  // namespace

Announcer& GetAnnouncer() {
    return *Global<Installed>().announcer;
}

// Must not be given null, as GetAnnouncer dereferences the pointer without a test.
void SetAnnouncer(std::unique_ptr<Announcer> announcer) {
    Global<Installed>().announcer = std::move(announcer);
}

}  // namespace Hollowmere
