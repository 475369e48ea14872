#pragma once

#include <nlohmann/json.hpp>

#include "core/config/settings.h"
#include "core/crypto/encoding.h"
#include "tests/services/save_files.h"
#include "tests/support/network_wait.h"
#include "tests/support/service_peer.h"

namespace Testing {

/// The service layers with every cloud host set to the peer. No test may leave a secret or an identity in the log.
class CloudFixture : public testing::Test {
protected:
    static constexpr const char* kIdNumber = "910000199001010012";

    CloudFixture() {
        game.host.isOnline = true;
        Settings::SetText("network.caFile", peer.CaFile());
        for (const char* host : {"time.http.makerChina", "time.http.makerInternational"})
            Settings::SetText(host, peer.Host());
        Settings::SetText("cloud.storageHost", peer.Host() + "/store");
        Settings::SetText("cloud.storageDomain", "storage.example");
        // With no scheme, which must mean HTTPS: the peer speaks nothing else.
        const std::string keyUrl = peer.Host() + "/cos/tmpkey";
        Settings::SetText("cloud.main.keyUrl", keyUrl);
        for (const char* key : {"cloud.firstProject.keyUrlBase64", "cloud.bugData.keyUrlBase64"})
            Settings::SetText(key, Velmora::Crypto::ToBase64(keyUrl));
    }

    void TearDown() override {
        for (const char* secret : {"peer-key-id", "peer-storage-secret", "peer-session-token", "Hq3LmR8vTx2KcW5e",
                                   "ntgrqhvemzofjxiu", "/robot/", kIdNumber}) {
            EXPECT_FALSE(game.HasLogged(secret)) << secret;
        }
    }

    /// Starts something that takes a callback, and gives the callback's first argument.
    template <class Result, class Start>
    Result Await(Start start) {
        std::optional<Result> result;
        start([&](const Result& given, auto&&...) { result = given; });
        RunWithNetwork(game, [&] { return result.has_value(); });
        return *result;
    }

    ServicesHarness game;
    ServicePeer peer{game.host.folders.cache};
    const std::string saves = game.host.folders.saves, store = peer.Folder() + "/store";
};

}  // namespace Testing
