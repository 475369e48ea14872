/*
 * Forwards the start call to the shared VSDK instance.
 */
#include "game/flow/sdk_init.h"

#include "services/publisher/vsdk.h"

namespace Hollowmere::SDK_Init {

void Init() {
    VSDK::Instance()->Init();
}

}  // namespace Hollowmere::SDK_Init
