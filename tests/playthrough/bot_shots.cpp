#include <algorithm>

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/lock_base.h"
#include "game/framework/panel_base.h"
#include "game/windows/window_base.h"
#include "tests/playthrough/bot.h"
#include "tests/support/contrast.h"

namespace Playthrough {

using namespace Hollowmere;

namespace {

/// Whether `node` is the lock's own node or one that holds it, which its solved look may close.
bool Holds(const Node* node, const Node* lock) {
    for (const Node* at = lock; at; at = at->Parent()) {
        if (at == node) return true;
    }
    return false;
}

float ShownAlpha(const Image* image) {
    const CanvasGroup* group = image->Get<CanvasGroup>();
    return group ? group->Alpha() : image->Alpha();
}

bool IsFading(const Image* image) {
    return Tweens::IsTweening(image) || Tweens::IsTweening(image->Get<CanvasGroup>());
}

/// Whether the lock's completion has run: each change of its solved look is in place, and none is still fading.
bool ShowsSolvedLook(const LockBase& lock) {
    const Node* own = lock.GetNode();
    const auto isSet = [own](const Node* node, bool active) {
        return !node || Holds(node, own) || node->IsActive() == active;
    };
    const auto isShown = [own](const Image* image, bool shown) {
        if (!image || Holds(image->GetNode(), own)) return true;
        return !IsFading(image) && (shown ? ShownAlpha(image) >= 1 : ShownAlpha(image) <= 0);
    };
    return std::ranges::all_of(lock.m_ObjActiveTrue, [&](const Node* node) { return isSet(node, true); }) &&
           std::ranges::all_of(lock.m_ObjActiveFalse, [&](const Node* node) { return isSet(node, false); }) &&
           std::ranges::all_of(lock.m_ShowImages, [&](const Image* image) { return isShown(image, true); }) &&
           std::ranges::all_of(lock.m_VisiableImages, [&](const Image* image) { return isShown(image, true); }) &&
           std::ranges::all_of(lock.m_HideImages, [&](const Image* image) { return isShown(image, false); }) &&
           std::ranges::all_of(lock.m_InVisiableImages, [&](const Image* image) { return isShown(image, false); });
}

}  // namespace

void Bot::Look() {
    if (m_Options.shots.empty() && !m_Options.contrast) return;
    const std::string view = View();
    const bool isNew = !m_Seen.contains(view);
    const auto* lock = dynamic_cast<const LockBase*>(PopMgr::Instance().GetTopPop());
    if (isNew && lock && view.ends_with("-solved")) {
        // The words of a solved lock come at once, and its solved look a moment later: the shot waits for the look.
        WaitUntil([lock] { return PopMgr::Instance().GetTopPop() != lock || ShowsSolvedLook(*lock); }, 6s,
                  "the solved look of " + view);
        // A lock that closes once solved does so as its look comes, and is shot as it goes.
        if (PopMgr::Instance().GetTopPop() != lock || lock->m_CompleteClose) return Shoot(view, true, 0s);
    }
    Shoot(view);
    // A lock is shot with its rules too, the first time it is met, since their words must fit in every language.
    if (m_Options.shots.empty() || !isNew || !lock || lock->m_LockOpend || !CanTap("Window_Common/HowToPlay")) return;
    Tap("Window_Common/HowToPlay");
    Wait(0.5s);
    if (!IsShown("Window_GamesPlayed")) return;
    Shoot("rules-" + view, false);
    TapWhenReady("Window_GamesPlayed/Close");
    Wait(0.5s);
}

std::string Bot::View(std::string_view above, bool roomToo) const {
    std::string view;
    for (const Node* layer : UIRoot::Instance().m_WindowPanels) {
        for (const Node* window : layer->Children()) {
            if (window->IsActive() && layer != UIRoot::Instance().GetLayer(Depth::Down) && window->Name() != above)
                view = window->Name();
        }
    }
    const PopBase* pop =
        PopMgr::Instance().GetTopPop() ? PopMgr::Instance().GetTopPop() : BagPopMgr::Instance().GetTopPop();
    if (view.empty() && pop) {
        const auto* lock = dynamic_cast<const LockBase*>(pop);
        view = pop->Name() + (lock && lock->m_LockOpend ? "-solved" : "");
    } else if (const MPanelBase* room = MPanelBase::Current(); view.empty() && room && roomToo) {
        view = room->Name() + (room->IsHandstand() ? "-upside-down" : "");
    }
    return view;
}

void Bot::Shoot(const std::string& name, bool measures, std::optional<Testing::Seconds> settle) {
    const bool contrast = m_Options.contrast && measures;
    if ((m_Options.shots.empty() && !contrast) || name.empty() || !m_Seen.insert(name).second) return;
    Wait(settle.value_or(name.ends_with("-solved") ? 0.5s : 1.2s));
    if (!m_Options.shots.empty()) Screenshot(fmt::format("{}/{:03}-{}.png", m_Options.shots, m_Seen.size(), name));
    if (!contrast) return;
    for (const Testing::DrawnText& text : Testing::MeasureTexts()) {
        if (text.contrast < kLeastContrast)
            m_FaintTexts.insert(
                fmt::format("{}: {} \"{}\" has a contrast of {:.1f}", name, text.path, text.words, text.contrast));
    }
}

void Bot::CheckContrast() const {
    if (m_FaintTexts.empty()) return;
    for (const std::string& faint : m_FaintTexts) fmt::print(stderr, "{}\n", faint);
    throw Failure(fmt::format("{} texts are drawn below a contrast of {}", m_FaintTexts.size(), kLeastContrast));
}

}  // namespace Playthrough
