/*
 * Opens the panel first and then, if the fire's key is recorded as done, asks for the conversation
 * about it.
 */
#include "game/chapters/ch2/ring_network.h"

#include "engine/scene/type.h"

namespace Hollowmere {
namespace {

constexpr char kFireKey[] = "ShowM2Fire";
constexpr char kFireChat[] = "D2_015";

}  // namespace

REGISTER_COMPONENT(M2RingNetworkPanel);

void M2RingNetworkPanel::Describe(Type<M2RingNetworkPanel>& type) {
    type.Extends<MPanelBase>();
}

void M2RingNetworkPanel::Open() {
    MPanelBase::Open();
    if (IsDo(kFireKey)) StartChat(kFireChat, {}, true);
}

}  // namespace Hollowmere
