#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "game/data/data_mgr.h"
#include "game/data/namespace.h"

namespace Engine {
class Image;
class Routine;
class Text;
}  // namespace Engine

namespace Hollowmere {

class Stage;
class Window_Bag;
class Window_Common;

/// Reactions that a designer wires in scene data.
using EventTrigger = Event;
using Strings = std::vector<std::string>;

/// The base of everything the player touches: one vocabulary for blocking input, dialogues, progress keys, showing
/// and hiding, sounds and delayed calls.
class GameBase : public Component {
public:
    static void Describe(Type<GameBase>& type);

    /// Called by whoever owns the object. Overrides call the base first.
    virtual void Init() { m_Init = true; }

    /// Everything of the screen around it that a game object may touch: the bag, the HUD, dialogues and sounds.
    static Stage& Screen();

    // There is one blocker for the scene and one for everything. They are not counted: the last writer wins.
    static bool CanTouch();
    static void SetCanTouch(bool canTouch);
    static void SetCanUITouch(bool canTouch);
    /// Null when the bag is not open. For tests and tools: game objects reach the bag through `Screen`.
    static Window_Bag* Bag();

    /// False when nothing started. A saved paragraph that was seen before neither starts nor calls back.
    bool StartChat(std::string_view chatId, Action finished, bool isSave) const;
    /// These two start after `m_DelayedChatTimes`.
    void ShowChat(const std::string& chatId);
    void ShowChatNoSave(const std::string& chatId);

    /// Named routines that go on while this object is hidden.
    void AddCoroutine(std::string_view name, Routine routine) const;
    void RemoveCoroutine(std::string_view name) const;
    void DelayStart(float seconds, Action action) const { Delay(seconds, std::move(action)); }
    void DelayAction(float seconds, Action action) const { Delay(seconds, std::move(action)); }

    // The open chapter's progress.
    static bool IsDo(std::string_view key) { return DataMgr::IsDo(key); }
    static bool HaveKey(std::string_view key) { return DataMgr::HaveKey(key); }
    void SaveDo(std::string_view key) const { DataMgr::SaveDo(key); }
    void DeleteDo(std::string_view key) const { DataMgr::DeleteData(key); }
    static void SaveInt(std::string_view key, int value) { DataMgr::SaveInt(key, value); }
    static void SaveLong(std::string_view key, std::int64_t value) { DataMgr::SaveLong(key, value); }
    static void SaveFloat(std::string_view key, float value) { DataMgr::SaveFloat(key, value); }
    static void SaveBool(std::string_view key, bool value) { DataMgr::SaveBool(key, value); }
    static void SaveString(std::string_view key, std::string_view value) { DataMgr::SaveString(key, value); }
    static int GetInt(std::string_view key, int fallback = 0) { return DataMgr::GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return DataMgr::GetFloat(key, fallback); }
    static bool GetBool(std::string_view key, bool fallback = false) { return DataMgr::GetBool(key, fallback); }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return DataMgr::GetString(key, fallback);
    }

    void PlayEffect(std::string_view id) const;
    /// Stops what is sounding first.
    void PlayEffectAgain(std::string_view id) const;
    /// Only when nothing is sounding.
    void PlayEffectNoSuccession(std::string_view id) const;
    /// Nothing for an empty id.
    void PlayEffectLater(const std::string& id, float seconds) const;
    void PlayBGM(std::string_view id) const;
    void DoShake() const;
    void DoShake(float times) const;
    /// Reveals the clue of that key and opens its close-up.
    void ShowClue(std::string_view completeName) const;
    void ShowTop(std::string_view textId) const;
    void HideTopText() const;

    // Fades take a second; "at once" sets the alpha. A missing entry is logged and skipped.
    void ShowImages(std::span<Image* const> images, bool isNowSet = false) const;
    void HideImages(std::span<Image* const> images, bool isNowSet = false) const;
    void ShowText(std::span<Text* const> texts, bool isNowSet = false) const;
    void HideText(std::span<Text* const> texts, bool isNowSet = false) const;
    void Visiable(std::span<Image* const> images) const { ShowImages(images, true); }
    void InVisiable(std::span<Image* const> images) const { HideImages(images, true); }
    void Visiable(std::span<Text* const> texts) const { ShowText(texts, true); }
    void InVisiable(std::span<Text* const> texts) const { HideText(texts, true); }
    void RayCastImages(std::span<Image* const> images, bool takesTouches) const;
    void ActiveObject(std::span<Node* const> objects, bool active) const;
    void EnabledTrue(std::span<Component* const> components) const;
    void EnabledFalse(std::span<Component* const> components) const;

    void RemoveChild(std::string_view childName) const;
    /// Of this node, unless another is given.
    void RemoveAllChild(Node* parent = nullptr) const;
    /// The centre of a node's rectangle in the space of `parent`, or on the canvas.
    static Vec2 UIPointConvert(const Node* node, const Node* parent = nullptr);

    Ref<Window_Common> m_Common;
    float m_DelayedChatTimes = 0;

protected:
    bool IsInitialised() const { return m_Init; }

private:
    bool m_Init = false;
};

}  // namespace Hollowmere
