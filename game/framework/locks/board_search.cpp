#include "game/framework/locks/board_search.h"

namespace Hollowmere {
namespace {

std::map<std::string, BoardProver, std::less<>>& Provers() {
    static std::map<std::string, BoardProver, std::less<>> provers;
    return provers;
}

}  // namespace

bool RegisterBoard(std::string_view lockClass, BoardProver prove) {
    return Provers().emplace(lockClass, prove).second;
}

BoardProver FindBoard(std::string_view lockClass) {
    const auto found = Provers().find(lockClass);
    return found == Provers().end() ? nullptr : found->second;
}

}  // namespace Hollowmere
