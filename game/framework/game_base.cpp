/*
 * Gives game objects one set of calls for input, dialogues, sounds, visibility and delayed work,
 * and passes nearly all of it on to the current stage, the clue manager or the extension helpers.
 * The object itself adds its delay time, its name for log messages and its node as the default
 * parent. List operations all go through one helper that skips null entries, so one gap in scene
 * data does not stop the rest of a list.
 */
#include "game/framework/game_base.h"

#include "core/time/delay_call.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/clue_manager.h"
#include "game/framework/stage.h"
#include "game/windows/bag/window_bag.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

// Applies the change in list order. The operation name serves only the log message, where it
// appears with the owner's name so that the faulty list can be found in the scene.
template <class T, class Change>
void ForEachPresent(const GameBase& owner, std::string_view operation, std::span<T* const> list, Change change) {
    for (T* entry : list) {
        if (entry) {
            change(entry);
        } else {
            // A null entry is reported and the loop goes on: in a list of three with the second
            // missing, the first and third are still changed.
            LogError("{}: a list of '{}' has a missing entry", operation, owner.Name());
        }
    }
}

template <class T>
void ShowAll(const GameBase& owner, std::span<T* const> list, bool atOnce) {
    // The cast to void gives both branches of the conditional the same type, which the language
    // requires when one of them yields void.
    ForEachPresent(owner, "Show", list,
                   [atOnce](T* entry) { atOnce ? Extension::Visiable(entry) : void(Extension::Show(entry)); });
}

template <class T>
void HideAll(const GameBase& owner, std::span<T* const> list, bool atOnce) {
    ForEachPresent(owner, "Hide", list,
                   [atOnce](T* entry) { atOnce ? Extension::InVisiable(entry) : void(Extension::Hide(entry)); });
}

}  // namespace

REGISTER_COMPONENT(GameBase);

// Names the operations that scene data can call. DoShake is entered twice under one name, and
// Overload picks the version without an argument or the one with a float.
void GameBase::Describe(Type<GameBase>& type) {
    type.Field<&GameBase::m_DelayedChatTimes>()
        .Operation("ShowChat", &GameBase::ShowChat)
        .Operation("ShowChatNoSave", &GameBase::ShowChatNoSave)
        .Operation("SaveDo", &GameBase::SaveDo)
        .Operation("DeleteDo", &GameBase::DeleteDo)
        .Operation("PlayEffect", &GameBase::PlayEffect)
        .Operation("PlayEffectAgain", &GameBase::PlayEffectAgain)
        .Operation("PlayEffectNoSuccession", &GameBase::PlayEffectNoSuccession)
        .Operation("PlayBGM", &GameBase::PlayBGM)
        .Operation("DoShake", Overload<>(&GameBase::DoShake))
        .Operation("DoShake", Overload<float>(&GameBase::DoShake))
        .Operation("ShowClue", &GameBase::ShowClue)
        .Operation("ShowTop", &GameBase::ShowTop)
        .Operation("HideTopText", &GameBase::HideTopText);
}

// The stage is looked up on every call and not stored, so delayed work that calls this when it
// fires gets the stage that is current at that moment.
Stage& GameBase::Screen() {
    return Stage::Current();
}

bool GameBase::CanTouch() {
    return Screen().CanTouch();
}
void GameBase::SetCanTouch(bool canTouch) {
    Screen().SetCanTouch(canTouch);
}
void GameBase::SetCanUITouch(bool canTouch) {
    Screen().SetCanUITouch(canTouch);
}
// The result can be null, so test it before use.
Window_Bag* GameBase::Bag() {
    return Window_Bag::FindWindow();
}

// The return value comes straight from the stage. A caller that relies on the callback must look
// at it, since the callback does not come when nothing started.
bool GameBase::StartChat(std::string_view chatId, Action finished, bool isSave) const {
    return Screen().StartChat(chatId, std::move(finished), isSave);
}

void GameBase::ShowChat(const std::string& chatId) {
    // The id is captured by value, because the caller's string may be gone by the time the delay
    // ends. The empty braces mean that no callback is given.
    Delay(m_DelayedChatTimes, [chatId] { Screen().StartChatReporting(chatId, {}, true); });
}

void GameBase::ShowChatNoSave(const std::string& chatId) {
    Delay(m_DelayedChatTimes, [chatId] { Screen().StartChatReporting(chatId, {}, false); });
}

void GameBase::AddCoroutine(std::string_view name, Routine routine) const {
    // This object is handed over as the owner along with the name.
    DelayCallAction::AddCoroutine(this, name, std::move(routine));
}

void GameBase::RemoveCoroutine(std::string_view name) const {
    // Only the name is passed here, not the object, so nothing in this call ties the request to
    // the object that added the routine.
    DelayCallAction::RemoveCoroutine(name);
}

void GameBase::PlayEffect(std::string_view id) const {
    Screen().PlayEffect(id);
}

void GameBase::PlayEffectAgain(std::string_view id) const {
    // The stop must come before the new effect starts, or it would silence that one too.
    Screen().StopEffect();
    PlayEffect(id);
}

void GameBase::PlayEffectNoSuccession(std::string_view id) const {
    Screen().PlayEffectNoSuccession(id);
}

void GameBase::PlayEffectLater(const std::string& id, float seconds) const {
    // An empty id is dropped before a delay is set up. The id is copied into the lambda, since it
    // is used after this call has returned.
    if (!id.empty()) Delay(seconds, [this, id] { PlayEffect(id); });
}

void GameBase::PlayBGM(std::string_view id) const {
    Screen().PlayBGM(id);
}
void GameBase::DoShake() const {
    DoShake(0.5f);
}
void GameBase::DoShake(float times) const {
    Screen().Shake(times);
}
void GameBase::ShowClue(std::string_view completeName) const {
    ClueManager::Instance().ShowClue(completeName, true);
}
void GameBase::ShowTop(std::string_view textId) const {
    Screen().ShowTop(textId);
}
void GameBase::HideTopText() const {
    Screen().HideTop();
}

// The flag chooses between setting the alpha at once and fading. The four show and hide methods
// differ only in element type and direction, and share the null handling.
void GameBase::ShowImages(std::span<Image* const> images, bool isNowSet) const {
    ShowAll(*this, images, isNowSet);
}
void GameBase::HideImages(std::span<Image* const> images, bool isNowSet) const {
    HideAll(*this, images, isNowSet);
}
void GameBase::ShowText(std::span<Text* const> texts, bool isNowSet) const {
    ShowAll(*this, texts, isNowSet);
}
void GameBase::HideText(std::span<Text* const> texts, bool isNowSet) const {
    HideAll(*this, texts, isNowSet);
}

void GameBase::RayCastImages(std::span<Image* const> images, bool takesTouches) const {
    ForEachPresent(*this, "RayCastImages", images, [=](Image* image) { image->SetTakesTouches(takesTouches); });
}

// Switches whole nodes, whereas EnabledTrue and EnabledFalse switch single components and leave
// their nodes as they are.
void GameBase::ActiveObject(std::span<Node* const> objects, bool active) const {
    ForEachPresent(*this, "ActiveObject", objects, [=](Node* node) { node->SetActive(active); });
}

void GameBase::EnabledTrue(std::span<Component* const> components) const {
    ForEachPresent(*this, "EnabledTrue", components, [](Component* component) { component->SetEnabled(true); });
}

void GameBase::EnabledFalse(std::span<Component* const> components) const {
    ForEachPresent(*this, "EnabledFalse", components, [](Component* component) { component->SetEnabled(false); });
}

void GameBase::RemoveChild(std::string_view childName) const {
    // The loop does not stop at the first match, so Destroy is called for each child that bears
    // the name.
    for (Node* child : GetNode()->Children()) {
        if (child->Name() == childName) Destroy(child);
    }
}

void GameBase::RemoveAllChild(Node* parent) const {
    // A null parent means this object's own node, which is what a call without an argument gets.
    Extension::RemoveAllChild(parent ? parent : GetNode());
}

Vec2 GameBase::UIPointConvert(const Node* node, const Node* parent) {
    // Bounds from (100, 40) to (300, 80) give the centre (200, 60). Without a parent that point is
    // returned as it is; with one it is converted from canvas space to the parent's. The node
    // itself must not be null.
    const Vec2 center = node->CanvasBounds().Center();
    return parent ? parent->CanvasToLocal(center) : center;
}

}  // namespace Hollowmere
