#include "services/maker/store/rate_mgr.h"

#include <algorithm>

#include "core/sdk/device_tools.h"
#include "core/sdk/platform.h"
#include "core/time/time_mgr.h"
#include "engine/base/log.h"
#include "engine/bridge.h"
#include "services/publisher/plugin_classes.h"

namespace Velmora {
namespace {

using namespace Engine;
using V_SDK::Platform::IsGooglePlay;

constexpr float kPrepareAfterSeconds = 3;
/// The pause after the first refusal; each further one doubles it, up to the ceiling, so that a device without the
/// service is not asked every few seconds for the whole run.
constexpr float kFirstRetrySeconds = 3;
constexpr float kLongestRetrySeconds = 300;

/// A call of the review service, which later tells its listener the name of an error and a result.
class ReviewOperation {
public:
    explicit ReviewOperation(std::string_view method, const std::string& reviewInfo = {}) {
        const Bridge::Proxy listener = [answer = m_Answer](std::string_view, const std::vector<std::string>& texts) {
            *answer = texts;
            answer->resize(2);
        };
        if (!Bridge::Call(PluginClass::kStoreReview, method, {listener, reviewInfo}))
            listener({}, {"ServiceUnavailable"});
    }

    Wait Completion() const {
        return Wait::Until([answer = m_Answer] { return !answer->empty(); });
    }
    const std::string& Error() const { return m_Answer->front(); }
    const std::string& Result() const { return m_Answer->back(); }

private:
    std::shared_ptr<std::vector<std::string>> m_Answer = std::make_shared<std::vector<std::string>>();
};

}  // namespace

void RateMgr::OnStart() {
    LogInfo("===RateMgr Init");
    Core::TimeMgr::Instance()->ActionUpdate([self = Ref<RateMgr>(this), seconds = 0.f](float delta) mutable {
        if ((seconds += delta) <= kPrepareAfterSeconds) return false;
        if (self && IsGooglePlay()) StartRoutine(self.Get(), self->IReqReview());
        return true;
    });
}

void RateMgr::ShowReview(const std::string&) {
    StartRoutine(this, LaunchReviewFlow());
}

Routine RateMgr::IReqReview() {
    for (float pause = kFirstRetrySeconds;; pause = std::min(pause * 2, kLongestRetrySeconds)) {
        const ReviewOperation request("RequestReviewFlow");
        const Wait completion = request.Completion();
        co_await completion;
        if (request.Error() == "NoError") {
            _playReviewInfo = request.Result();
            co_return;
        }
        LogInfo("Google RequestReviewFlow : {}", request.Error());
        co_await Wait::Seconds(pause);
    }
}

Routine RateMgr::LaunchReviewFlow() {
    if (IsGooglePlay()) {
        if (!_playReviewInfo) co_await IReqReview();
        const ReviewOperation launch("LaunchReviewFlow", _playReviewInfo.value_or(""));
        const Wait completion = launch.Completion();
        co_await completion;
        LogInfo("===启用评价结果: {}", launch.Error());
        _playReviewInfo.reset();
    }
    V_SDK::Tools::OpenRater();
}

}  // namespace Velmora
