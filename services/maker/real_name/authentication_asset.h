#pragma once

#include <string>
#include <vector>

#include "core/config/settings.h"
#include "core/io/json_fields.h"

/// How this game is known to the real-name service.
struct AuthenticationAsset {
    /// Picks this game's credentials out of the maker's service settings.
    int netCfg = 99;
    std::string appID = Settings::Text("realName.appID");
    std::string secretKey = Settings::Text("realName.secretKey");
    std::string bizId = Settings::Text("realName.bizId");
    bool isTest = false;
    std::string appID_test, secretKey_test, bizId_test;
    JSON_FIELDS(netCfg, appID, secretKey, bizId, isTest, appID_test, secretKey_test, bizId_test)

    /// Null, with a warning, when the resource is missing.
    static const AuthenticationAsset* GetConfig();
    /// Fetches the service settings while a player still has to be verified, trying until they come.
    static void OnAfterSceneLoadRuntimeMethod();
    /// The service settings have come, or are not needed.
    static bool isReqAuthenticationOk();
    /// They ask for the game's own verification even where a store would do it.
    static bool isUseSelf();
};

/// The resource "Cfg/AuthenticationWhiteList". It exempts nobody from the minors' rules, whatever it holds.
struct AuthenticationWhite {
    struct Item {
        std::string name, idNumber;
        JSON_FIELDS(name, idNumber)
    };

    std::vector<Item> authenticationWhiteList;
    JSON_FIELDS(authenticationWhiteList)

    bool CheckIsInWhiteList(const std::string& /*idNumber*/, const std::string& /*name*/) const { return false; }
};
