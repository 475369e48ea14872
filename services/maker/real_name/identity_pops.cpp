#include "services/maker/real_name/identity_pops.h"

#include "core/sdk/device_tools.h"
#include "core/sdk/text_tools.h"
#include "core/sdk/user_data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/prefs.h"
#include "engine/scene/type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/maker/overlay/widgets.h"
#include "services/maker/real_name/auth_data.h"
#include "services/maker/real_name/identity_number.h"
#include "services/maker/real_name/nonage_tip.h"
#include "services/maker/real_name/test_identities.h"

using namespace Engine;
using Authentication_Flow::ShowMsg;
using Velmora::Authentication::ResponseData;
using Velmora::Core::UserData;
namespace Service = Velmora::Authentication;
namespace Tools = V_SDK::Tools;

namespace {

constexpr int kMaxQueries = 10;
constexpr float kQueryInterval = .5f;

Ref<Pop_Authentication>& OpenPop() {
    return Global<Ref<Pop_Authentication>>();
}

void ShowFailure(int errcode) {
    const char* culprit = errcode == ResponseData::kRequestFailed ? "您的网络" : "姓名与身份证号码";
    ShowMsg(fmt::format("实名认证失败,请检查{} \r\n Code:{}", culprit, errcode));
}

}  // namespace

REGISTER_COMPONENT(Pop_Authentication);
void Pop_Authentication::Describe(Type<Pop_Authentication>& type) {
    type.Extends<AuthenticationPopBase>()
        .Field<&Pop_Authentication::Inpt_Name>()
        .Field<&Pop_Authentication::Inpt_IDnumber>()
        .Field<&Pop_Authentication::m_TestButtons>()
        .Operation("OnBtn_IDcheckClick", &Pop_Authentication::OnBtn_IDcheckClick)
        .Operation("AutoInput", &Pop_Authentication::AutoInput);
}

void Pop_Authentication::IfNeedOpen(Action closeAction, bool showQuickService) {
    if (OpenPop()) return;
    const UserData& record = UserData::GetData();
    const bool hasIdentity = !record.idName.value_or("").empty() && !record.idNumber.value_or("").empty();
    if (hasIdentity && showQuickService && !Authentication_Flow::isAuth()) {
        Pop_AlreadyRegister::Open(std::move(closeAction));
    } else if (!AuthData::GetPi().empty() || Authentication_Flow::isAuth()) {
        Run(closeAction);
    } else {
        OpenPop() = OpenOnOverlay<Pop_Authentication>("Prefab/Pop_Authentication");
        if (OpenPop()) OpenPop()->closeAction = std::move(closeAction);
    }
}

void Pop_Authentication::Check(DataCheck& check) const {
    check.Require(Inpt_Name && Inpt_IDnumber, "needs both fields");
}

void Pop_Authentication::OnStart() {
    for (Node* button : m_TestButtons) button->SetActive(Tools::IsDev());
    AuthenticationPopBase::OnStart();
}

void Pop_Authentication::AutoInput(bool isAdult) {
    const TestIdentity& identity = isAdult ? kTestAdult : kTestMinor;
    Inpt_Name->SetText(identity.name);
    Inpt_IDnumber->SetText(identity.idNumber);
}

void Pop_Authentication::OnBtn_IDcheckClick() {
    const Submission submission{Inpt_Name->GetText(), Inpt_IDnumber->GetText()};
    const int age = IdentityNumber::CalculateAge(submission.idNumber);
    if (age < IdentityNumber::kAdultAge) Prefs::SetInt("AuthenticationNonage", age);
    Service::GetIdCard(submission.name, submission.idNumber, Tools::md5(submission.idNumber), AnswerFor(submission));
}

Service::ResponseCallback Pop_Authentication::AnswerFor(Submission submission) {
    return Guard([this, submission = std::move(submission)](const ResponseData& data) {
        if (OpenPop() == this) OnResponse(submission, data);
    });
}

void Pop_Authentication::OnResponse(const Submission& submission, const ResponseData& data) {
    const bool isPending = data.errcode == 0 && data.status == ResponseData::kPending;
    if (isPending && submission.requestCount < kMaxQueries) return QueryIdCard(submission);

    PPLoading::Hide();
    if (isPending) {
        LogWarning("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
        return ShowMsg("实名认证失败,请检查姓名与身份证号");
    }
    if (data.errcode != 0) {
        // The reply may quote what was sent.
        const std::string reply =
            ReplaceAll(data.errmsg, submission.idNumber, IdentityNumber::Masked(submission.idNumber));
        LogWarning("实名认证请求失败 ErroCode:{}  msg:{}", data.errcode, reply);
    } else if (data.status == ResponseData::kVerified) {
        return Accept(submission, data.pi);
    } else if (data.status != ResponseData::kRefused) {
        LogWarning("未知的认证结果类型:{}", data.status);
    }
    ShowFailure(data.errcode);
}

void Pop_Authentication::QueryIdCard(Submission submission) {
    LogWarning("第{}次查询认证结果", submission.requestCount);
    ++submission.requestCount;
    Delay(kQueryInterval, [this, submission] {
        if (OpenPop() == this) Service::QueryIdCard(Tools::md5(submission.idNumber), AnswerFor(submission));
    });
}

void Pop_Authentication::Accept(const Submission& submission, const std::string& pi) {
    AuthData::SaveAuthentication(submission.name, submission.idNumber);
    AuthData::SavePi(pi);
    UserData& record = UserData::GetData();
    record.SetTkId(Tools::GetTkID());
    record.SetIDName(submission.name);
    record.SetIDNumber(submission.idNumber);
    Closed();
}

void Pop_Authentication::Closed() {
    if (!closeAction) LogInfo("==Pop_Authentication closeAction is null");
    OpenPop() = nullptr;
    AuthenticationPopBase::Closed();
    RunOnce(closeAction);
}

REGISTER_COMPONENT(Pop_AlreadyRegister);
void Pop_AlreadyRegister::Describe(Type<Pop_AlreadyRegister>& type) {
    type.Extends<AuthenticationPopBase>()
        .Field<&Pop_AlreadyRegister::cardID>()
        .Operation("OnBtn_KnowClick", &Pop_AlreadyRegister::OnBtn_KnowClick)
        .Operation("OnBtn_Cancel", &Pop_AlreadyRegister::OnBtn_Cancel);
}

Pop_AlreadyRegister* Pop_AlreadyRegister::Open(Action closeAction) {
    auto* pop = OpenOnOverlay<Pop_AlreadyRegister>("Prefab/Pop_AlreadyRegister");
    if (pop) pop->closeAction = std::move(closeAction);
    return pop;
}

void Pop_AlreadyRegister::OnStart() {
    const UserData& record = UserData::GetData(true);
    cardID->SetText(fmt::format("姓名:{} \n身份证:{}", IdentityNumber::GetxxxString(record.idName.value_or(""), 0),
                                IdentityNumber::Masked(record.idNumber.value_or(""))));
    AuthenticationPopBase::OnStart();
}

void Pop_AlreadyRegister::OnBtn_KnowClick() {
    const UserData record = UserData::GetData();
    AuthData::SaveAuthentication(record.idName.value_or(""), record.idNumber.value_or(""));
    Closed();
    RunOnce(closeAction);
}

void Pop_AlreadyRegister::OnBtn_Cancel() {
    Closed();
    Pop_Authentication::IfNeedOpen([closeAction = closeAction] { Pop_NonageTip::IfNeedOpen(closeAction); }, false);
}
