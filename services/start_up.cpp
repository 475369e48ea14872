/*
 * Runs the start-up hooks of the service layers in a fixed order, one group before the first scene
 * and one after it. Engine hooks, the publisher's callbacks and the clock come first; the other
 * services follow once a scene exists.
 */
#include "services/start_up.h"

#include "core/scene/scene_objects.h"
#include "core/time/server_time.h"
#include "engine/scene/instantiate.h"
#include "services/maker/develop/develope_manager.h"
#include "services/maker/real_name/authentication_asset.h"
#include "services/maker/store/rate_mgr.h"
#include "services/publisher/analytics/install_referrer.h"
#include "services/publisher/native_callback.h"
#include "services/publisher/quor/adapter.h"

namespace Services {

void BeforeFirstScene() {
    NativeCallBack::OnBeforeSceneLoadRuntimeMethod();
    V_SDK::GetServerTime::OnBeforeSceneLoadRuntimeMethod();
    // If the blueprint gives no node, start-up goes on without it.
    if (Engine::Node* setup = Engine::Instantiate("Publisher/Setup")) SceneObjects::KeepAcrossSceneLoads(setup);
}

void AfterFirstScene() {
    QuorSdkRegister::OnAfterSceneLoadRuntimeMethod();
    AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
    GooglePlayInstallReferrer::OnAfterSceneLoadRuntimeMethod();
    Velmora::RateMgr::OnAfterSceneLoadRuntimeMethod();
    Velmora::Develope::DevelopeManager::InitAuto();
}

}  // namespace Services
