#include "services/maker/feedback/report.h"

#include "core/config/settings.h"
#include "core/sdk/channel.h"
#include "core/sdk/device_tools.h"

using namespace V_SDK;

BugReport::BugReport(const std::string& contact, const std::string& feedback)
    : productName(Settings::Text("app.productName")),
      fields{{{"App名称:", productName},
              {"App版本:", Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode()},
              {"渠道:", Tools::ChannelName()},
              {"包名:", Settings::Text("app.packageName")},
              {"联系方式:", contact},
              {"内容:", feedback}}} {}
