#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/action.h"
#include "engine/base/math.h"
#include "game/data/namespace.h"

namespace Engine {
class Node;
class Object;
}  // namespace Engine

namespace Hollowmere {

/// What a dialogue reports at each answer that leads on, and at its end.
struct ChatEndItem {
    ChatEndItem& Clear() { return *this = {}; }

    std::string ChatId;        ///< the paragraph that was left
    std::string AnswerID;      ///< the text id of the answer chosen, if any
    std::string AnswerChatID;  ///< where that answer leads; "0" is the end
    bool IsLast = false;
};
using ChatCallback = std::function<void(const ChatEndItem&)>;

/// What a room, a close-up, a hotspot or a lock may ask of the screen around it: the bag, the HUD's buttons,
/// dialogues, messages, sounds and the effects over the whole screen. The framework declares it and start-up installs
/// the one that the windows fill. This one answers nothing: its bag is shut and empty, and no dialogue starts.
/// A test may install its own to see what a lock asks for.
class Stage {
public:
    virtual ~Stage() = default;

    static Stage& Current();
    static void Install(std::unique_ptr<Stage> stage);

    // The bag. Items are known by name.

    virtual bool IsBagOpen() const { return false; }
    virtual bool IsSelected(std::string_view /*item*/) const { return false; }
    virtual bool HasSelection() const { return false; }
    /// The selected item's name, or empty.
    virtual std::string SelectedItem() const { return {}; }
    virtual int CountOf(std::string_view /*item*/) const { return 0; }
    /// Flies in from `from`, or from the middle. False when the item has no row or the bag is shut.
    virtual bool GiveItem(std::string_view /*item*/, Node* /*from*/ = nullptr) { return false; }
    /// False when it was not there.
    virtual bool TakeItem(std::string_view /*item*/) { return false; }
    /// Takes the selected item out of the bag.
    virtual void UseSelected() {}
    virtual void Deselect() {}
    /// Puts back an item whose close-up closes.
    virtual void PutBack(std::string_view /*item*/) {}

    // The HUD. A lock's skip and reset buttons are either the UI root's (`onRoot`) or the HUD's.

    /// Opens the HUD unless it is open.
    virtual void OpenHud() {}
    virtual void RestartHintTimer() {}
    virtual void ShowSkip(bool /*onRoot*/, int /*price*/, Action /*skip*/) {}
    virtual void HideSkip(bool /*onRoot*/) {}
    virtual void ShowReset(bool /*onRoot*/, Action /*reset*/) {}
    virtual void HideReset(bool /*onRoot*/) {}
    /// The button that says how the lock is played.
    virtual void ShowHowToPlay(std::string_view /*info*/) {}
    virtual void HideHowToPlay() {}
    /// Hides every button that a lock may have asked for.
    virtual void HideLockButtons() {}
    /// The HUD and the bag.
    virtual void ShowUI(bool /*shown*/) {}
    /// The bag alone, for a room that needs the whole stage but keeps the HUD's buttons.
    virtual void ShowBag(bool /*shown*/) {}
    /// The button that leaves the tutorial, or a dialogue.
    virtual void CloseBreakButton() {}

    // Dialogues. With `isSave`, a paragraph that was seen before neither starts nor calls back.

    /// False when nothing started.
    virtual bool StartChat(std::string_view /*paragraph*/, Action /*finished*/ = {}, bool /*isSave*/ = true) {
        return false;
    }
    /// The same, with a callback that hears each answer too. It never plays a seen paragraph again with `isSave`.
    virtual bool StartChatReporting(std::string_view /*paragraph*/, ChatCallback /*report*/ = {},
                                    bool /*isSave*/ = true) {
        return false;
    }
    virtual void StartNegotiation(std::string_view /*paragraph*/, ChatCallback /*report*/, bool /*isSave*/ = true) {}
    /// Whether a dialogue is playing; with a paragraph, that one.
    virtual bool IsChatPlaying(std::string_view /*paragraph*/ = {}) const { return false; }

    // Messages.

    /// The bar at the top, by language id or with a ready text.
    virtual void ShowTop(std::string_view /*textId*/) {}
    virtual void ShowTopText(std::string_view /*text*/) {}
    virtual void HideTop() {}
    /// A page of text over the whole screen, which a tap closes.
    virtual void ShowPage(std::string /*text*/) {}

    // Sounds.

    virtual void PlayEffect(std::string_view /*id*/) {}
    /// Only when nothing is sounding.
    virtual void PlayEffectNoSuccession(std::string_view /*id*/) {}
    virtual void StopEffect() {}
    virtual void PlayButtonEffect() {}
    virtual void PlayBGM(std::string_view /*id*/) {}

    // The whole screen.

    /// Fades to black, blocking input until a `HideBlack`, and calls back when it is black.
    virtual void ShowBlack(float /*seconds*/, Action /*whenBlack*/) {}
    virtual void HideBlack(float /*seconds*/, Action /*done*/ = {}) {}
    /// Lets input through at once.
    virtual void HideBlackEx(float /*seconds*/) {}
    virtual void Shake(float /*seconds*/) {}
    /// The device's, when the settings allow it.
    virtual void Vibrate() {}
    /// The wobble of a scene that is being turned over.
    virtual void Wobble(bool /*on*/) {}
    /// Screen pixels to a canvas unit: divide pointer movements by it.
    virtual float PointerScale() const { return 1; }

    // Gold.

    /// Takes the price from the balance; when it is short, offers more gold instead and is false.
    virtual bool Pay(int /*price*/) { return false; }

    // Input. There is one blocker for the scene and one for everything; the last writer wins.

    virtual bool CanTouch() const { return true; }
    virtual void SetCanTouch(bool /*canTouch*/) {}
    virtual void SetCanUITouch(bool /*canTouch*/) {}
    /// Whether the black of the fades swallows input.
    virtual bool IsCoverBlocking() const { return false; }
    virtual void SetCoverBlocking(bool /*blocking*/) {}

    // The tutorial's pointer and what it points at.

    enum class Landmark { HintButton, HintClose, NextHint, PopClose, ClosePop, Compound, CompoundConfirm };
    /// Null when it is not on show.
    virtual const Object* Find(Landmark /*landmark*/) const { return nullptr; }
    virtual const Object* FindBagSlot(std::string_view /*item*/) const { return nullptr; }
    /// Waits for a tap on the target, and calls back before it hears the tap. Nothing shows once the game flag
    /// `finishedFlag` is done.
    virtual void PointAt(std::string_view /*title*/, const Object* /*target*/, float /*radius*/,
                         std::string_view /*stepName*/, Action /*next*/, std::string_view /*finishedFlag*/) {}
    /// The same at a point of the canvas.
    virtual void PointAt(std::string_view /*title*/, Vec2 /*point*/, float /*radius*/, std::string_view /*stepName*/,
                         Action /*next*/) {}

    /// After a chapter is left: closes the negotiation's score and shows it in the dossier on the home screen.
    virtual void ShowConsciousness(int /*chapter*/) {}
};

}  // namespace Hollowmere
