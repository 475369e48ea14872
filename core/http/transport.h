#pragma once

#include "engine/net/web_request.h"

namespace Velmora::Core {

/// `Engine::SendWebRequest` under the player's network settings. For requests that need no retries and no `HttpRet`.
std::shared_ptr<Engine::WebTransfer> SendRequest(Engine::WebRequest request, Engine::WebCallback done = {});

}  // namespace Velmora::Core
