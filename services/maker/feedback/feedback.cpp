/*
 * Delivers a bug report through a chain of fallbacks: one chat robot, then the other, then mail.
 * Both robots share `UpData`, which packs the saves, uploads them and posts a message with the
 * link; a `Robot` value supplies what differs, namely the address, the message format and the
 * status member of the answer. Each step starts from the callback of the one before. The chain
 * moves on only when that callback is called, so every path has to report its result.
 */
#include "services/maker/feedback/feedback.h"

#include "core/http/transport.h"
#include "engine/base/action.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "services/maker/cloud/cos_mgr.h"
#include "services/maker/cloud/cos_zip_util.h"
#include "services/maker/feedback/report.h"
#include "services/publisher/config/load_asset.h"
#include "services/publisher/config/service_assets.h"
#include "services/web_address.h"

using namespace Engine;
using FeedBack::Callback;

namespace {

constexpr float kTimeoutSeconds = 10;

struct Robot {
    std::string url;  ///< holds the robot's access token
    Json (*compose)(const BugReport& report, const std::string& dataUrl);
    const char* codeMember;  ///< 0 in the answer to a message that was taken
};

FeedBackWebHookAsset WebHooks() {
    // A config that fails to load is replaced by a default asset instead of stopping the chain.
    return LoadConfigAsset<FeedBackWebHookAsset>("FeedBackWebHookAsset").value_or(FeedBackWebHookAsset{});
}

Json MarkdownMessage(const BugReport& report, const std::string& dataUrl) {
    std::string text;
    for (const auto& [label, value] : report.fields) text += fmt::format("- {}{}\n", label, value);
    text += "- [点击下载存档](" + dataUrl + ")";
    return {{"msgtype", "markdown"},
            {"markdown", {{"title", report.productName + " Bug"}, {"text", text}}},
            {"at", {{"isAtAll", true}}}};
}

Json RichTextPost(const BugReport& report, const std::string& dataUrl) {
    Json lines = Json::array();
    // Each line of the post is itself a list of elements, so two fields give four lines: the
    // mention, two texts and the link. `Json::array` is spelled out because a plain brace list can
    // be read as something other than a one-element array.
    const auto addLine = [&](const Json& element) { lines.push_back(Json::array({element})); };
    addLine({{"tag", "at"}, {"user_id", "all"}});
    for (const auto& [label, value] : report.fields)
        addLine({{"tag", "text"}, {"text", fmt::format("▪{}{}", label, value)}});
    addLine({{"tag", "a"}, {"text", "▪[点击下载存档]"}, {"href", dataUrl}});

    Json post = {{"msg_type", "post"}};
    // `[]` makes the missing objects on the way down.
    post["content"]["post"]["zh_cn"] = {{"title", report.productName + " Bug"}, {"content", lines}};
    return post;
}

bool WasTaken(const WebResponse& response, const char* codeMember) {
    if (!response.Succeeded()) {
        LogWarning("The feedback robot was not reached: {}", response.error);
        return false;
    }
    const Json answer = Engine::ParseOutsideJson(response.body);
    // HTTP success is not enough: an answer of {"errcode": 1} counts as refused. So does one that
    // lacks the member or is no object, since `contains` is then false and the member is not read.
    const bool isTaken = answer.contains(codeMember) && answer[codeMember] == 0;
    if (isTaken) LogInfo("反馈发送成功");
    LogInfo("Response: {}", response.body);
    return isTaken;
}

void SendMarkDownMessage(const Robot& robot, const Json& message, const Callback& callBack) {
    WebRequest request;
    request.method = "POST";
    request.url = WithScheme(robot.url);
    request.headers["Content-Type"] = "application/json";
    // The text comes from the player, and by default `dump` throws on invalid UTF-8. With
    // `replace`, bad bytes become a replacement character and the report still goes out.
    request.body = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    request.timeout = kTimeoutSeconds;
    Velmora::Core::SendRequest(
        std::move(request), [=](const WebResponse& response) { Run(callBack, WasTaken(response, robot.codeMember)); });
}

void UpData(const Robot& robot, const BugReport& report, const Callback& callBack) {
    // Tested before any packing, so a robot without an address costs no zip and no upload.
    if (robot.url.empty()) return Run(callBack, false);
    CosMgr::Instance().Init(CosProjectName::other);
    // The lambdas copy the robot, the report and the callback, because the steps may finish after
    // `UpData` has returned. Each failure reports false and ends the chain here, so the callback
    // runs once.
    CosZipUtil::ZipBugData([=](bool isPacked) {
        if (!isPacked) return Run(callBack, false);
        CosMgr::Instance().PutBugData([=](const CosRet& upload) {
            if (!upload.IsSuc()) return Run(callBack, false);
            SendMarkDownMessage(robot, robot.compose(report, upload.putFullUrl), callBack);
        });
    });
}

}  // namespace

std::string DingtalkFeedback::GetUrl() {
    return WebHooks().dingtalkWebhookUrl;
}
std::string FeishuFeedback::GetUrl() {
    return WebHooks().feishuWebhookUrl;
}

void DingtalkFeedback::Send(const std::string& contact, const std::string& feedback, const Callback& callBack) {
    // The braces build the `Robot` and the `BugReport` in place, and the robot's members must stay
    // in their declared order.
    UpData({GetUrl(), MarkdownMessage, "errcode"}, {contact, feedback}, callBack);
}

void FeishuFeedback::Send(const std::string& contact, const std::string& feedback, const Callback& callBack) {
    UpData({GetUrl(), RichTextPost, "StatusCode"}, {contact, feedback}, callBack);
}

void FeedBack::Send(const std::string& contact, const std::string& feedback, const Callback& callBack) {
    DingtalkFeedback::Send(contact, feedback, [=](bool isSentByFirst) {
        if (isSentByFirst) return Run(callBack, true);
        // The second robot starts from the beginning, so if the first failed only at posting, the
        // saves are packed and uploaded again.
        FeishuFeedback::Send(contact, feedback, [=](bool isSent) {
            // The caller hears false before the mail is tried, and a mail that succeeds later does
            // not change that answer.
            Run(callBack, isSent);
            if (!isSent) EmailFeedback::Send(contact, feedback);
        });
    });
}
