#include "services/maker/overlay/overlay.h"

#include <algorithm>

#include "core/scene/engine_extensions.h"
#include "core/scene/scene_objects.h"
#include "engine/global.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/maker/overlay/widgets.h"

using namespace Engine;

namespace {

constexpr float kPopStartScale = .1f;
constexpr float kPopDelay = .06f;

struct Child {
    Ref<Node> node;
    bool wantsMask;
};

struct Overlay {
    Ref<AuthenticationRoot> root;
    std::vector<Child> childList;

    bool WantsMask() const { return std::ranges::any_of(childList, &Child::wantsMask); }
};

}  // namespace

REGISTER_COMPONENT(AuthenticationRoot);
void AuthenticationRoot::Describe(Type<AuthenticationRoot>& type) {
    type.Field<&AuthenticationRoot::maskBg>()
        .Field<&AuthenticationRoot::m_Content>()
        .Field<&AuthenticationRoot::m_root>();
}

AuthenticationRoot* AuthenticationRoot::Find() {
    return Global<Overlay>().root;
}

void AuthenticationRoot::Check(DataCheck& check) const {
    check.Require(maskBg && m_Content && m_root, "needs maskBg, m_Content and m_root");
}

void AuthenticationRoot::SetActive(bool active, bool isShowMask) {
    m_root->SetActive(active);
    maskBg->SetActive(isShowMask);
}

void AuthenticationRoot::SetMaskOpacity(float opacity) {
    maskBg->SetColor(kBlack.WithAlpha(opacity));
}

namespace Authentication_Flow {

void CreateRootTransform() {
    if (AuthenticationRoot::Find()) return;
    Node* node = Instantiate("Prefab/AuthenticationRoot");
    if (!node) return;
    node->SetName("AuthenticationRoot");
    Global<Overlay>().root = SceneObjects::KeepAcrossSceneLoads(node)->Get<AuthenticationRoot>();
}

Node* RootTransform() {
    if (AuthenticationRoot* root = AuthenticationRoot::Find()) root->SetActive(true, true);
    CreateRootTransform();
    return AuthenticationRoot::Find() ? AuthenticationRoot::Find()->GetNode() : nullptr;
}

void AddChild(Node* childTrans, bool isShowMask) {
    Overlay& overlay = Global<Overlay>();
    const auto isThis = [&](const Child& child) { return child.node == childTrans; };
    if (!childTrans || std::ranges::any_of(overlay.childList, isThis) || !RootTransform()) return;
    overlay.childList.push_back({childTrans, isShowMask});
    childTrans->SetParent(overlay.root->m_Content, Keep::LocalPose);
    EngineExtensions::Reset(childTrans);
    overlay.root->SetActive(true, overlay.WantsMask());
}

void RemoveChild(Node* childTrans) {
    if (!childTrans) return;
    Overlay& overlay = Global<Overlay>();
    std::erase_if(overlay.childList, [&](const Child& child) { return !child.node || child.node == childTrans; });
    if (overlay.root) overlay.root->maskBg->SetActive(overlay.WantsMask());
    if (overlay.childList.empty()) DestroyRoot();
    Destroy(childTrans);
}

Node* GetChildByName(std::string_view objName) {
    for (const Child& child : Global<Overlay>().childList) {
        if (child.node && child.node->Name() == objName) return child.node;
    }
    return nullptr;
}

void DestroyRoot(bool) {
    if (AuthenticationRoot* root = AuthenticationRoot::Find()) root->m_root->SetActive(false);
}

void ShowMsg(const std::string& msg) {
    if (AuthenticationRoot::Find()) PPFloatingToast::Show(msg);
}

}  // namespace Authentication_Flow

Node* OpenOnOverlay(std::string_view templateName, bool isShowMask) {
    Node* node = Instantiate(templateName);
    Authentication_Flow::AddChild(node, isShowMask);
    return node;
}

void AuthenticationPopBase::Describe(Type<AuthenticationPopBase>& type) {
    type.Field<&AuthenticationPopBase::m_PopOpenTweenNode>().Field<&AuthenticationPopBase::texts>().Operation(
        "Closed", &AuthenticationPopBase::Closed);
}

void AuthenticationPopBase::OnStart() {
    for (Text* text : texts) text->SetEnabled(true);
    ShowAnim();
}

void AuthenticationPopBase::ShowAnim() {
    if (!m_PopOpenTweenNode) return;
    const Vec2 fullScale = m_PopOpenTweenNode->Scale();
    m_PopOpenTweenNode->SetScale(kPopStartScale);
    Tweens::Scale(m_PopOpenTweenNode, fullScale, m_PopSeconds)
        .SetDelay(kPopDelay)
        .SetEase(Ease::OutBack)
        .OnComplete([this] { OnPoppedIn(); });
}
