/*
 * Takes an address from the settings or from AppConst, by the link's name or the kind of build,
 * and passes it through one shared check to the host.
 */
#include "game/windows/outside_links.h"

#include "core/config/settings.h"
#include "engine/host.h"
#include "game/flow/app_const.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_root.h"
#include "game/windows/extension.h"

namespace Hollowmere::OutsideLinks {
namespace {

void Visit(const std::string& address) {
    // An empty address ends here with a floating notice, so the host gets only addresses with
    // text.
    if (address.empty()) return UIRoot::Instance().ShowFloatingText(Extension::ToLanguage("Link_Unset"));
    GetHost().OpenLink(address);
}

}  // namespace

void Open(std::string_view name) {
    Visit(Settings::Text("links." + std::string(name)));
}

void OpenRating() {
    Visit(GameManager::IsOrlend() ? Settings::Text("stores.partner.rating") : AppConst::LikeUrl());
}

void OpenMoreGames() {
    Visit(GameManager::IsOrlend() ? Settings::Text("stores.partner.moreGames") : AppConst::MoreGameUrl());
}

}  // namespace Hollowmere::OutsideLinks
