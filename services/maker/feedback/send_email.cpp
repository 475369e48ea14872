#include "services/maker/feedback/send_email.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <algorithm>
#include <filesystem>

#include "core/config/settings.h"
#include "core/crypto/encoding.h"
#include "core/sdk/channel.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/time/date.h"
#include "services/maker/real_name/authentication_flow.h"

using namespace Engine;

namespace {

constexpr long kTimeoutSeconds = 100;

std::string HeaderText(const std::string& text) {
    const bool isPlain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    return isPlain ? text : "=?utf-8?B?" + Velmora::Crypto::ToBase64(text) + "?=";
}

/// One conversation with a mail server. Every failure throws `std::runtime_error`.
class SmtpSession {
public:
    SmtpSession(const EmailFormat& mail, const std::string& caFile) {
        if (mail.SmtpClient.empty()) throw std::runtime_error("no mail server is set");
        Set(CURLOPT_URL,
            fmt::format("smtp://{}:{}/localhost", mail.SmtpClient, ParseInt(mail.Port).value_or(0)).c_str());
        Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        Set(CURLOPT_USERNAME, mail.From.c_str());
        Set(CURLOPT_PASSWORD, mail.AuthorizationCode.c_str());
        Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (caFile.empty()) return;
        Set(CURLOPT_CAINFO, caFile.c_str());
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void Address(const std::string& from, const std::vector<std::string>& recipients) {
        Set(CURLOPT_MAIL_FROM, from.c_str());
        for (const std::string& address : recipients) Append(m_Recipients, address);
        AddHeader("From: " + from);
        AddHeader("To: " + Join(recipients, ", "));
    }

    void AddHeader(const std::string& line) { Append(m_Headers, line); }

    curl_mimepart* AddPart(std::string_view bytes, const char* type) {
        curl_mimepart* part = curl_mime_addpart(m_Message.get());
        Require(curl_mime_data(part, bytes.data(), bytes.size()));
        Require(curl_mime_type(part, type));
        Require(curl_mime_encoder(part, "base64"));
        return part;
    }

    void Attach(const std::filesystem::path& file) {
        const std::optional<std::string> bytes = ReadWholeFile(file);
        if (!bytes) throw std::runtime_error("cannot read " + file.string());
        Require(curl_mime_filename(AddPart(*bytes, "application/octet-stream"), file.filename().c_str()));
    }

    void Send(const std::stop_token& stop) {
        Set(CURLOPT_MAIL_RCPT, m_Recipients.get());
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
        Set(CURLOPT_MIMEPOST, m_Message.get());
        Set(CURLOPT_XFERINFOFUNCTION, &ShouldStop);
        Set(CURLOPT_XFERINFODATA, &stop);
        Set(CURLOPT_NOPROGRESS, 0L);
        Require(curl_easy_perform(m_Easy.get()));
    }

private:
    using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

    static void Require(CURLcode code) {
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }
    static void Append(List& list, const std::string& line) {
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }
    static int ShouldStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<const std::stop_token*>(stop)->stop_requested();
    }

    template <class T>
    void Set(CURLoption option, T value) {
        Require(curl_easy_setopt(m_Easy.get(), option, value));
    }

    List m_Recipients{nullptr, curl_slist_free_all};
    List m_Headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> m_Message{curl_mime_init(m_Easy.get()), curl_mime_free};
};

}  // namespace

SendEmailWrapper::SendEmailWrapper()
    : m_CaFile(Settings::Text("network.caFile")),
      m_TestRecipient(Settings::Text("mail.testRecipient")),
      m_Now(UnixNow()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

bool SendEmailWrapper::SendEmail(std::span<const EmailFormat> mails, const std::stop_token& stop) const {
    return std::ranges::any_of(mails, [&](const EmailFormat& mail) { return SendEmail(mail, stop); });
}

bool SendEmailWrapper::SendEmail(const EmailFormat& mail, const std::stop_token& stop) const {
    if (mail.To.empty()) {
        LogError("EmailFormat 收件人不能为空 ");
        return false;
    }
    try {
        SmtpSession session(mail, m_CaFile);
        session.Address(mail.From, mail.IsTest ? std::vector{m_TestRecipient} : mail.To);
        session.AddHeader("Subject: " + HeaderText(mail.Subject));
        session.AddHeader(fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(m_Now)));
        session.AddPart(mail.Body, "text/plain; charset=utf-8");
        for (const std::string& file : mail.Attachments) session.Attach(file);
        LogInfo("开始发送邮件");
        session.Send(stop);
    } catch (const std::runtime_error& error) {
        LogWarning("The mail was not sent: {}", error.what());
        Toast("反馈发送失败");
        return false;
    }
    LogInfo("邮件发送成功");
    Toast("反馈发送成功");
    return true;
}

void SendEmailWrapper::Toast(const char* message) const {
    m_MainThread.Post([message] {
        using namespace V_SDK;
        if (Tools::IsHardCore() || Tools::Channel() == ChannelID::TapTap || Tools::Channel() == ChannelID::HYKB)
            Authentication_Flow::ShowMsg(message);
    });
}
