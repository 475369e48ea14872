#pragma once

#include <string>

/// The publisher's web API, through which a mini-game logs in, gets its advert configuration and reports where its
/// player came from. Results go to `MiniSDKConfig`, `MiniTtrackConfig`, `MggControl` and the login handlers.
namespace QuorSDK::QuorSDKMiniManager {

/// `json` is the platform's proof of who the player is.
void login(const std::string& json);
/// Falls back on the last configuration that came.
void getAdConfigToApp();

// Each step of the attribution leads to the next.
void ascribeTrackLink();
void ascribeTrackActive();
void reportUserAscribeTrack();

}  // namespace QuorSDK::QuorSDKMiniManager
