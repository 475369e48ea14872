// Components with which a developer tries the verification service by hand.

#include <array>

#include "core/sdk/text_tools.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "services/maker/overlay/widgets.h"
#include "services/maker/real_name/authentication_client.h"
#include "services/maker/real_name/test_identities.h"

namespace {

using namespace Engine;
using namespace Velmora::Authentication;
using V_SDK::Tools::md5;

constexpr const char* kTestToken = "1test0player0token00000000000000000001";
constexpr int kLogout = 0, kLogin = 1;

void LogResult(const ResponseData& data) {
    PPLoading::Hide();
    LogInfo("{}", data.errcode == 0 ? "认证成功" : data.errmsg);
}

/// The eight cases of the service's test environment: three checks, three queries, a login and a logout.
class AuthenticationTest : public Component {
public:
    static void Describe(Type<AuthenticationTest>& type) { type.Operation("RunCase", &AuthenticationTest::RunCase); }

    void RunCase(int number, const std::string& testCode) const {
        if (number < 1 || number > 8) return LogError("There is no real-name test case {}", number);
        constexpr std::array kPeople = {kTestAdult, kTestMinor, kTestSecondAdult};
        const TestIdentity& person = kPeople[(number - 1) % kPeople.size()];
        if (number <= 3) return GetIdCard(person.name, person.idNumber, md5(person.idNumber), LogResult, testCode);
        if (number <= 6) return QueryIdCard(md5(person.idNumber), LogResult, testCode);
        Loginout(md5(kTestAdult.idNumber), kTestToken, number == 7 ? kLogin : kLogout, testCode, LogResult);
    }
};

/// Every kind of request, for one person, as soon as it starts.
struct AuthenticationTest2 : Component {
    void OnStart() override {
        const std::string ai = md5(kTestAdult.idNumber);
        GetIdCard(kTestAdult.name, kTestAdult.idNumber, ai, LogResult);
        QueryIdCard(ai, LogResult);
        for (int behaviour : {kLogin, kLogout}) Loginout(ai, kTestToken, behaviour, {}, LogResult);
    }
};

}  // namespace

REGISTER_COMPONENT(AuthenticationTest);
REGISTER_COMPONENT(AuthenticationTest2);
