#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/framework/game_base.h"

// The tests and answers that panels, pop-ups, locks and hotspots have in common.

namespace Hollowmere {

/// Which way up the current panel must be.
enum class OpenType { OpenTypeNone, OpenTypeErected, OpenTypeHandstand };

/// True for an empty list.
bool AreAllDone(std::span<const std::string> keys);
/// For keys with commas between them. Empty entries count as done.
bool IsKeyListDone(std::string_view keys);

/// These two tell the player when they refuse.
bool CheckOrientation(OpenType openType);
/// A place is finished with once it has preconditions and all of them are done.
bool CheckNotFinished(std::span<const std::string> preconditions);

/// Nothing for an empty id.
void ShowTopIfAny(std::string_view textId);

/// Gives a node that has no picture an unseen area, so that it can be touched.
void MakeTouchable(Node* node);

/// A dialogue and an event for each showing of a panel or pop-up at which a set of keys is done.
struct CompletionIncident {
    static void Describe(Type<CompletionIncident>& type);
    void RunIfDue(const GameBase& owner) const;

    std::string m_CompletesName;
    std::string m_CompletesChatId;
    bool m_CompletesChatIsSave = true;
    EventTrigger m_CompletesCall;
};
using CompleteMPopBase = CompletionIncident;
using CompleteMPanelBase = CompletionIncident;

/// Starts the first of `chatIds` after a moment, and calls back when it ends. Calls back at once when there is none
/// or the last one has been seen.
void StartEntryChat(const Component& owner, std::span<const std::string> chatIds, Action finished);

}  // namespace Hollowmere
