/*
 * Puts the configured CA file into a request, replacing one the caller set, and passes it to the
 * engine.
 */
#include "core/http/transport.h"

#include "core/config/settings.h"

namespace Velmora::Core {

std::shared_ptr<Engine::WebTransfer> SendRequest(Engine::WebRequest request, Engine::WebCallback done) {
    request.caFile = Settings::Text("network.caFile");
    return Engine::SendWebRequest(std::move(request), std::move(done));
}

}  // namespace Velmora::Core
