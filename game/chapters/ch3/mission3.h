#pragma once

#include "game/framework/mission_base.h"

namespace Hollowmere {

struct ChatEndItem;
class OperationItem;

/// The root of chapter 3. Its two parts have their own music, chosen before the chapter resumes; the lamp room's
/// hint depends on what has been done there; and the chapter ends with the negotiation under the lamp.
class Mission3 : public MissionBase {
public:
    static void Describe(Type<Mission3>& type);

    void Open() override;
    /// "3_205" once any of `m_tipsItems` is done, "3_215" before.
    void ShowL3Tips();
    /// Holds the closing negotiation with Bram. It plays again after a quit, even once some of it was seen.
    void ShowNegotiation();

private:
    void OnNegotiationReport(const ChatEndItem& end);

    std::vector<OperationItem*> m_tipsItems;
};

}  // namespace Hollowmere
