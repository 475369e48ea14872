#pragma once

#include <string>

#include "services/maker/overlay/widgets.h"
#include "services/publisher/analytics/analytics_ga.h"

namespace CosTips {

inline void ShowLoading(const std::string& msg, bool show) {
    if (show) PPLoading::Show(msg);
}
inline void HideLoading() {
    PPLoading::Hide();
}

}  // namespace CosTips

namespace CosAnalytics {

/// Reports a failure that has a message.
inline void CosExc(const std::string& key, const std::string& value) {
    if (!value.empty()) AnalyticsGA::OnEvent("cos_exc", key, value);
}

}  // namespace CosAnalytics
