#pragma once

#include <functional>
#include <string>

namespace FeedBack {

using Callback = std::function<void(bool isSent)>;

/// Tries the two chat robots in turn. When both fail, the caller hears false and the report is then mailed.
void Send(const std::string& contact, const std::string& feedback, const Callback& callBack);

}  // namespace FeedBack

// A robot uploads the saves and posts the report with a link to them. With no webhook address it fails at once.

namespace DingtalkFeedback {
std::string GetUrl();
void Send(const std::string& contact, const std::string& feedback, const FeedBack::Callback& callBack);
}  // namespace DingtalkFeedback

namespace FeishuFeedback {
std::string GetUrl();
void Send(const std::string& contact, const std::string& feedback, const FeedBack::Callback& callBack);
}  // namespace FeishuFeedback

namespace EmailFeedback {
/// Mails the report with the saves attached. The outcome shows only as a toast.
void Send(const std::string& contact, const std::string& feedback);
}  // namespace EmailFeedback
