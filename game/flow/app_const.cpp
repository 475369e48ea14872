/*
 * Puts together a settings key from the platform and a page name, and returns the text found
 * there; on iOS, `LikeUrl` reads "stores.apple.rating".
 */
#include "game/flow/app_const.h"

#include "core/config/settings.h"
#include "core/sdk/platform.h"

namespace Hollowmere::AppConst {
namespace {

std::string StoreLink(const char* page) {
    // `IsKwz` is asked first and so wins over iOS.
    const std::string store = V_SDK::Platform::IsKwz()   ? "publisher"
                              : V_SDK::Platform::IsiOS() ? "apple"
                                                         : "googlePlay";
    return Settings::Text("stores." + store + "." + page);
}

}  // namespace

std::string LikeUrl() {
    return StoreLink("rating");
}
std::string MoreGameUrl() {
    return StoreLink("moreGames");
}

}  // namespace Hollowmere::AppConst
