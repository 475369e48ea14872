#pragma once

#include <string>
#include <string_view>

#include "engine/base/action.h"

namespace Engine {
class Node;
}

/// The start-up flow of the channels that check real names: privacy agreement, verification, minors' hours.
/// It also owns the overlay, above everything the game draws, on which the service layer shows its pops.
namespace Authentication_Flow {

/// `endCall` runs as soon as the privacy step is done; the later steps go on above the running game.
void Init(Engine::Action endCall);
void ShowPrivacyPop(Engine::Action endCall, bool cosUser = false);
void ShowAuthenticationPop(Engine::Action endCall, bool showQuickService);
/// An empty text keeps the template's own.
void OpenAgeTip(const std::string& str = {});

bool isAuth();
/// A player with no valid stored number counts as a minor.
bool isNonage();
/// Whether the channel runs no check of its own. If so, the player is marked as agreed and verified.
bool IsEn();
bool isTapTapInstalled();

// The overlay.

/// Shows a toast, once the overlay exists.
void ShowMsg(const std::string& msg);
/// The mask stays on while any child that asked for it is shown.
void AddChild(Engine::Node* childTrans, bool isShowMask = true);
/// Destroys the node; the overlay hides with its last child.
void RemoveChild(Engine::Node* childTrans);
Engine::Node* GetChildByName(std::string_view objName);
/// Only hides the overlay.
void DestroyRoot(bool isRemove = false);
/// Makes the overlay on first use, and shows it after that.
Engine::Node* RootTransform();
void CreateRootTransform();

}  // namespace Authentication_Flow
