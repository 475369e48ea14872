#include "services/publisher/quor/mini/analytics.h"

#include "engine/base/log.h"
#include "services/publisher/quor/game_setting.h"
#include "services/publisher/quor/mini/named_classes.h"

namespace QuorSDK {

AnalyticsManager& AnalyticsManager::Instance() {
    return Engine::Global<AnalyticsManager>();
}

AnalyticsManager::AnalyticsManager() {
    if (!GameSetting::Instance()->isGravityEngine()) return;
    m_Service = NamedClasses<AnalyticsInterface>::Make("QuorGravityEngine");
    if (!m_Service)
        Engine::LogError("QUORSDK AnalyticsManager _analyticsInterface Exception:no class QuorGravityEngine");
}

}  // namespace QuorSDK
