/*
 * Answers yes-or-no questions about progress keys and the way up of the current panel, and shows a
 * refusal text through the stage when two of the tests fail. Progress is read from DataMgr on each
 * call and nothing is cached here, so an answer can change as soon as a key is written. The
 * completion incident and the entry dialogue build on the same key tests to decide whether to
 * start a dialogue.
 */
#include "game/framework/conditions.h"

#include "engine/base/strings.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/framework/panel_base.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr char kWrongWayUp[] = "217";
constexpr char kNothingMoreHere[] = "535";
constexpr float kEntryChatDelay = 0.3f;

}  // namespace

bool AreAllDone(std::span<const std::string> keys) {
    return std::ranges::all_of(keys, DataMgr::IsDo);
}

bool IsKeyListDone(std::string_view keys) {
    // "a,,b" passes once a and b are done, because the empty entry between the commas counts as
    // done.
    return std::ranges::all_of(Split(keys, ','),
                               [](const std::string& key) { return key.empty() || DataMgr::IsDo(key); });
}

bool CheckOrientation(OpenType openType) {
    const MPanelBase* panel = MPanelBase::Current();
    // With no panel or no demand there is nothing to refuse. Otherwise the two flags must agree:
    // an upright panel with OpenTypeErected compares false with false and passes.
    if (!panel || openType == OpenType::OpenTypeNone ||
        panel->IsHandstand() == (openType == OpenType::OpenTypeHandstand))
        return true;
    ShowTopIfAny(kWrongWayUp);
    return false;
}

bool CheckNotFinished(std::span<const std::string> preconditions) {
    if (preconditions.empty() || !AreAllDone(preconditions)) return true;
    ShowTopIfAny(kNothingMoreHere);
    return false;
}

void ShowTopIfAny(std::string_view textId) {
    if (!textId.empty()) Stage::Current().ShowTop(textId);
}

void MakeTouchable(Node* node) {
    if (!node->Get<Graphic>()) node->Add<TouchArea>();
}

void CompletionIncident::Describe(Type<CompletionIncident>& type) {
    type.Field<&CompletionIncident::m_CompletesName>()
        .Field<&CompletionIncident::m_CompletesChatId>()
        .Field<&CompletionIncident::m_CompletesChatIsSave>()
        .Field<&CompletionIncident::m_CompletesCall>();
}

void CompletionIncident::RunIfDue(const GameBase& owner) const {
    // An empty key list counts as done, so such an incident runs on every call.
    if (!IsKeyListDone(m_CompletesName)) return;
    if (!m_CompletesChatId.empty()) owner.StartChat(m_CompletesChatId, {}, m_CompletesChatIsSave);
    m_CompletesCall.Invoke();
}

void StartEntryChat(const Component& owner, std::span<const std::string> chatIds, Action finished) {
    // The last id decides whether the dialogue was seen, while the first one is started.
    if (chatIds.empty() || DataMgr::IsDo(chatIds.back())) return Run(finished);
    owner.Delay(kEntryChatDelay, [id = chatIds.front(), finished] {
        finished ? void(Stage::Current().StartChat(id, finished)) : void(Stage::Current().StartChatReporting(id));
    });
}

}  // namespace Hollowmere
