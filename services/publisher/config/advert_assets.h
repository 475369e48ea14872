#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/settings.h"
#include "core/io/json_fields.h"
#include "core/sdk/platform.h"

// The ids that a build gives each advert network it carries, read with `LoadNetworkConfig`.

struct AdmobAsset {
    std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
    JSON_FIELDS(AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID)
};

struct FBAdAsset {
    std::string BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
    std::vector<std::string> TestDeviceID;
    std::string GameName, PackageName;
    JSON_FIELDS(BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID, TestDeviceID, GameName, PackageName)
};

struct GDTAdAsset {
    std::string AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
        RewardVideoCodeID, GameName, PackageName;
    JSON_FIELDS(AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
                RewardVideoCodeID, GameName, PackageName)
};

struct HonorAsset {
    std::string AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
    int IntervalTime = 0;
    bool isTest = false;
    std::string InterteristalCodeID_Test = "1698593972729413632";
    std::string RewardVideoCodeID_Test = "1698591677447143424";
    JSON_FIELDS(AppId, AdAppId, AdAppKey, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID,
                IntervalTime, isTest, InterteristalCodeID_Test, RewardVideoCodeID_Test)
};

struct HuaWeiAsset {
    std::string APPID, CPID, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
    bool isTest = false;
    int IntervalTime = 0;
    std::string InterteristalCodeID_Test = "testb4znbuh3n2";
    std::string RewardVideoCodeID_Test = "testx9dtjwj8hp";
    JSON_FIELDS(APPID, CPID, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID, isTest,
                IntervalTime, InterteristalCodeID_Test, RewardVideoCodeID_Test)
};

struct M233Asset {
    std::string AdAppId;
    std::string InterteristalCodeID = "999000003";
    std::string RewardVideoCodeID = "999000000";
    std::string FullScreenVideoCodeID = "999000001";
    JSON_FIELDS(AdAppId, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID)
};

struct M4399Asset {
    std::string AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
        SplashCodeID, FullScreenVideoCodeID;
    JSON_FIELDS(AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
                SplashCodeID, FullScreenVideoCodeID)
};

struct MTGAdAsset {
    std::string AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
        FullScreenVideoCodeID, SplashCodeID, GameName, PackageName;
    JSON_FIELDS(AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
                FullScreenVideoCodeID, SplashCodeID, GameName, PackageName)
};

struct OppoAsset {
    std::string AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
    JSON_FIELDS(AppKey, AppSecret, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID)
};

struct ZudiADAsset {
    std::string UserId, AdAppId, AppKey;
    bool HaveInterteristalAd = false;
    bool HaveRecommendAd = false;
    std::string AdmobID;
    bool isCheckUmeng = true;
    std::string GameName, PackageName;
    JSON_FIELDS(UserId, AdAppId, AppKey, HaveInterteristalAd, HaveRecommendAd, AdmobID, isCheckUmeng, GameName,
                PackageName)
};

struct TTAdAsset {
    std::string AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
        FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName;
    JSON_FIELDS(AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
                FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName)
};

struct EngineAdAsset {
    std::string AdId;
    JSON_FIELDS(AdId)
};

struct VivoAsset {
    std::string UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
        SplashCodeID;
    JSON_FIELDS(UnionAppId, AdAppId, BannerCodeID, InterteristalCodeID, InterteristalCodeID2, RewardVideoCodeID,
                SplashCodeID)
};

struct VungleAdAsset {
    std::string AdId, DefaultID, RewardedID;
    JSON_FIELDS(AdId, DefaultID, RewardedID)
};

struct XiaoMiAsset {
    std::string AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID;
    JSON_FIELDS(AppId, AppKey, AppName, AdAppId, BannerCodeID, InterteristalCodeID, RewardVideoCodeID, SplashCodeID)
};

// Mediation services.

struct MaxSdkAsset {
    std::string sdkKey = Settings::Text("adverts.maxSdkKey");
    std::string adMobAndroidAppId, BannerCodeID_Android, InterteristalCodeID_Android, RewardVideoCodeID_Android,
        adMobIosAppId, BannerCodeID_IOS, InterteristalCodeID_IOS, RewardVideoCodeID_IOS;
    JSON_FIELDS(sdkKey, adMobAndroidAppId, BannerCodeID_Android, InterteristalCodeID_Android, RewardVideoCodeID_Android,
                adMobIosAppId, BannerCodeID_IOS, InterteristalCodeID_IOS, RewardVideoCodeID_IOS)

    std::string Banner_UnitID() const { return V_SDK::Platform::IsAndroid() ? BannerCodeID_Android : BannerCodeID_IOS; }
    std::string Inter_UnitID() const {
        return V_SDK::Platform::IsAndroid() ? InterteristalCodeID_Android : InterteristalCodeID_IOS;
    }
    std::string Rewarded_UnitID() const {
        return V_SDK::Platform::IsAndroid() ? RewardVideoCodeID_Android : RewardVideoCodeID_IOS;
    }
};

struct TopOnCfg {
    std::string appId;
    std::string appKey = Settings::Text("adverts.topOnAppKey");
    std::string InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
    JSON_FIELDS(appId, appKey, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name)
};

struct TopOnAsset {
    std::optional<TopOnCfg> android;
    std::optional<TopOnCfg> ios;
    JSON_FIELDS(android, ios)
};

struct ToBidCfg {
    std::string appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
    JSON_FIELDS(appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name)
};

struct ToBidAsset {
    std::optional<ToBidCfg> android;
    std::optional<ToBidCfg> ios;
    JSON_FIELDS(android, ios)
};
