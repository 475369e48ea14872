/*
 * Mails a bug report with a zipped, anonymized copy of the saves. `Send` loads the mail settings
 * and waits for its turn at the staging folder; then `StageSaves` fills the folder, the zip helper
 * packs it and `onPacked` cleans up and mails. The sending itself runs in the background.
 */
#include "core/io/file_util.h"
#include "engine/base/log.h"
#include "engine/time/background.h"
#include "services/maker/archive/anonymize.h"
#include "services/maker/archive/save_swap.h"
#include "services/maker/archive/staging_turn.h"
#include "services/maker/archive/zip_helper.h"
#include "services/maker/feedback/feedback.h"
#include "services/maker/feedback/report.h"
#include "services/maker/feedback/send_email.h"
#include "services/publisher/config/load_asset.h"
#include "services/publisher/config/service_assets.h"

namespace EmailFeedback {
namespace {

using namespace Engine;
using namespace Velmora::Core;

std::string BodyOf(const BugReport& report) {
    std::string body;
    for (const BugReport::Field& field : report.fields) {
        // The last field's value goes on a line of its own: "Text:" with "hi" gives "\n Text:\n
        // hi", where an earlier field gives "\n Text:hi". The address comparison works because the
        // loop takes references.
        body += fmt::format("\n {}{}{}", field.label, &field == &report.fields.back() ? "\n " : "", field.value);
    }
    return body;
}

// The folder is emptied first so that no older files get into the zip, and only the copy is
// anonymized, not the player's own saves. A `runtime_error` from any step becomes false.
bool StageSaves(const std::string& staging) try {
    MakeEmptyFolder(staging);
    FileUtil::CopyFolder(FileUtil::PersistentPath("velmora"), staging);
    AnonymizeSaves(staging);
    return true;
} catch (const std::runtime_error& error) {
    LogWarning("{}", error.what());
    return false;
}

void DoSendEmail(const MailFeedBackAsset& asset, const BugReport& report, const std::string& attachmentPath) {
    if (asset.mails.empty()) return;
    std::vector<EmailFormat> mails;
    // One mail is made per account, each to all recipients: 2 accounts and 3 recipients give 2
    // mails with 3 recipients each.
    for (const SmtpInfo& account : asset.smtpInfos) {
        mails.push_back({account.From,
                         account.AuthorizationCode,
                         account.SmtpClient,
                         account.Port,
                         report.productName + " BugFeedback",
                         BodyOf(report),
                         {attachmentPath},
                         asset.mails,
                         asset.isTest});
    }
    // The lambda owns copies of the mails and the sender, because it may run after this function
    // has returned.
    RunInBackground(
        [mails, sender = SendEmailWrapper()](std::stop_token stop) { return sender.SendEmail(mails, stop); },
        [](bool) {});
}

}  // namespace

void Send(const std::string& contact, const std::string& feedback) {
    std::optional<MailFeedBackAsset> asset = LoadConfigAsset<MailFeedBackAsset>("MailFeedBackAsset");
    if (!asset) return LogInfo("邮件反馈配置加载失败!");
    // With no account set up, one with default values and this code is added, so that the loop in
    // `DoSendEmail` has something to go through.
    if (asset->smtpInfos.empty())
        asset->smtpInfos.emplace_back().AuthorizationCode = Settings::Text("mail.fallbackAuthorizationCode");

    const std::string staging = FileUtil::PersistentPath("email/tempdata");
    const std::string attachmentPath = FileUtil::PersistentPath("email/data.zip");
    // Both outcomes must pass through here, since this is where the turn ends. The folder is
    // discarded while the turn is still held, so the next holder's files are not touched.
    const auto onPacked = [=, report = BugReport(contact, feedback)](bool isPacked) {
        LogInfo("== {}", isPacked ? "压缩成功" : "压缩失败");
        DiscardFolder(staging);
        StagingTurn::End();
        if (isPacked) DoSendEmail(*asset, report, attachmentPath);
    };
    StagingTurn::Take([=] {
        if (!StageSaves(staging)) return onPacked(false);
        V_SDK::ZipHelper::AsyncZip(staging, attachmentPath, onPacked);
    });
}

}  // namespace EmailFeedback
