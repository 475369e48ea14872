#include <fmt/core.h>

#include "game/flow/bag_pop_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/ui_root.h"
#include "game/framework/lock_base.h"
#include "game/framework/panel_base.h"
#include "game/windows/window_base.h"
#include "tests/playthrough/bot.h"

namespace Playthrough {

using namespace Hollowmere;

void Bot::Look() {
    if (m_Options.shots.empty()) return;
    std::string view;
    for (const Node* layer : UIRoot::Instance().m_WindowPanels) {
        for (const Node* window : layer->Children()) {
            if (window->IsActive() && layer != UIRoot::Instance().GetLayer(Depth::Down)) view = window->Name();
        }
    }
    const PopBase* pop =
        PopMgr::Instance().GetTopPop() ? PopMgr::Instance().GetTopPop() : BagPopMgr::Instance().GetTopPop();
    if (view.empty() && pop) {
        const auto* lock = dynamic_cast<const LockBase*>(pop);
        view = pop->Name() + (lock && lock->m_LockOpend ? "-solved" : "");
    } else if (const MPanelBase* room = MPanelBase::Current(); view.empty() && room) {
        view = room->Name() + (room->IsHandstand() ? "-upside-down" : "");
    }
    Shoot(view);
}

void Bot::Shoot(const std::string& name) {
    if (m_Options.shots.empty() || name.empty() || !m_Seen.insert(name).second) return;
    Wait(name.ends_with("-solved") ? 0.5s : 1.2s);
    Screenshot(fmt::format("{}/{:03}-{}.png", m_Options.shots, m_Seen.size(), name));
}

}  // namespace Playthrough
