#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/settings.h"
#include "core/io/json_fields.h"

// Ids, keys and links that differ from build to build. Each is a JSON resource, read with `LoadConfigAsset`.

struct AnalyzeAsset {
    std::string BuglyAppID, TalkingDataAppId, UmengAppKey, UmengChannel, GDTActionAppID, GDTActionSecretKey,
        GDTActionChannel, BDActionAppID, BDActionAppName;
    JSON_FIELDS(BuglyAppID, TalkingDataAppId, UmengAppKey, UmengChannel, GDTActionAppID, GDTActionSecretKey,
                GDTActionChannel, BDActionAppID, BDActionAppName)

    /// The channel's copy, or null. The first answer stays.
    static const AnalyzeAsset* GetConfig();
    // False, with an alert, when ids are given for a service that this build does not carry.
    static bool CheckUmeng(const AnalyzeAsset* aconfig);
    static bool CheckGDTAction(const AnalyzeAsset* aconfig);
    static bool CheckBDAction(const AnalyzeAsset* aconfig);
};

struct BeaconAsset {
    std::string AppKey, ChannelID, Version;
    JSON_FIELDS(AppKey, ChannelID, Version)

    /// The channel's copy, or null; a missing one is looked for again.
    static BeaconAsset* GetConfig();
    static bool CheckBeacon(const BeaconAsset* aconfig);
};

struct FBInstallReferrerAsset {
    std::string FB_Install_Referrer_Decryption_Key;
    JSON_FIELDS(FB_Install_Referrer_Decryption_Key)
};

struct AntiAddictionAsset {
    std::string taptapClientID, hykbGameID;
    JSON_FIELDS(taptapClientID, hykbGameID)

    /// Empty, with an alert, when none is configured.
    static std::string getTapTapClientID();
};

struct FeedBackWebHookAsset {
    std::string dingtalkWebhookUrl, feishuWebhookUrl, wechatWebhookUrl;
    JSON_FIELDS(dingtalkWebhookUrl, feishuWebhookUrl, wechatWebhookUrl)
};

struct SmtpInfo {
    std::string From = Settings::Text("mail.from");
    std::string AuthorizationCode = Settings::Text("mail.authorizationCode");
    std::string SmtpClient = Settings::Text("mail.host");
    std::string Port = "587";
    JSON_FIELDS(From, AuthorizationCode, SmtpClient, Port)
};

struct MailFeedBackAsset {
    std::vector<SmtpInfo> smtpInfos;
    std::vector<std::string> mails;
    bool isTest = false;
    JSON_FIELDS(smtpInfos, mails, isTest)
};

enum class MiniGameType { Wx, QQ, Byte, Vivo, Oppo };

struct MiniGameCfg {
    std::string AppID, RewardID, InterID, BannerID, adsRequestUrl, openIdPostUrl, ReviewUrl;
    JSON_FIELDS(AppID, RewardID, InterID, BannerID, adsRequestUrl, openIdPostUrl, ReviewUrl)
};

struct MiniGameCfgAsset {
    MiniGameCfg WxMiniCfg;
    MiniGameCfg QQMiniCfg;
    MiniGameCfg BytenMiniCfg;
    MiniGameCfg VivoMiniCfg;
    MiniGameCfg OppoMiniCfg;
    MiniGameType type = MiniGameType::Wx;
    JSON_FIELDS(WxMiniCfg, QQMiniCfg, BytenMiniCfg, VivoMiniCfg, OppoMiniCfg, type)

    static constexpr std::string_view remoteURL = "";
    static constexpr int requestType = 0;
    /// The ids of the asset's own platform, or null.
    static const MiniGameCfg* GetCfg();
    static std::optional<MiniGameType> GetType();
};

struct PGSIDAsset {
    std::string GooglePlayGameServerID;
    JSON_FIELDS(GooglePlayGameServerID)

    static std::optional<std::string> GetPGSID();
};

struct PrivacyUrlAsset {
    std::string velmora_cn_privacy, velmora_cn_terms, velmora_en_privacy, velmora_en_terms, cedar_privacy, cedar_terms,
        partner1_privacy, partner1_terms, partner2_privacy, partner2_terms, partner3_privacy, partner3_terms;
    JSON_FIELDS(velmora_cn_privacy, velmora_cn_terms, velmora_en_privacy, velmora_en_terms, cedar_privacy, cedar_terms,
                partner1_privacy, partner1_terms, partner2_privacy, partner2_terms, partner3_privacy, partner3_terms)
};

/// How a store bundle is signed.
struct GoogleAPPBundle {
    std::string ksPath, ksPass, alias, aliasPass;
};
