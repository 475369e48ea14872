#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/time/dispatcher.h"

/// One outgoing mail, with the account that sends it.
struct EmailFormat {
    std::string From, AuthorizationCode, SmtpClient, Port;
    std::string Subject, Body;
    std::vector<std::string> Attachments, To;
    bool IsTest = false;  ///< goes to the test recipient alone
};

/// Sends mail over SMTP, and logs in only once TLS is up. Make it on the main thread and use it on a worker: it blocks.
class SendEmailWrapper {
public:
    SendEmailWrapper();

    bool SendEmail(const EmailFormat& mail, const std::stop_token& stop = {}) const;
    /// Stops at the first that is sent.
    bool SendEmail(std::span<const EmailFormat> mails, const std::stop_token& stop = {}) const;

private:
    void Toast(const char* message) const;

    Engine::Dispatcher m_MainThread = Engine::Dispatcher::Main();
    std::string m_CaFile;
    std::string m_TestRecipient;
    std::int64_t m_Now;
};
