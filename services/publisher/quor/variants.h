#pragma once

#include <memory>

#include "services/publisher/quor/interface.h"

namespace QuorSDK {

/// Speaks the bridge protocol with the phone's side.
std::unique_ptr<QuorSDKInterface> MakeAndroidInterface();
std::unique_ptr<QuorSDKInterface> MakeNoAdInterface();
std::unique_ptr<QuorSDKInterface> MakeSimulatingInterface();
std::unique_ptr<QuorSDKInterface> MakeMiniGameInterface();
std::unique_ptr<QuorSDKInterface> MakeIosInterface();

}  // namespace QuorSDK
