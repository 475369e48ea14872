#include "core/scene/engine_extensions.h"

#include <ranges>

#include "core/util/type_name.h"
#include "engine/animation/animation_player.h"
#include "engine/base/log.h"

namespace EngineExtensions {

using Engine::Node;
using Engine::Vec2;

namespace {

Node* IfNamed(Node* node, std::string_view name) {
    return node->Name() == name ? node : nullptr;
}
Node* IfTagged(Node* node, std::string_view tag) {
    return node->Tag() == tag ? node : nullptr;
}

}  // namespace

namespace Detail {

void ReportMissingPath(std::string_view path) {
    Engine::LogError("Transform is null, name = {}", path);
}

void ReportMissingChild(std::string_view name, const Node* root) {
    Engine::LogError("cann't find child transform {} in {}", name, root->Name());
}

void ReportMissingComponent(const std::type_info& type) {
    Engine::LogError("Component is null, type = {}", ShortTypeName(type));
}

}  // namespace Detail

Node* FindChild_ByName(Node* root, std::string_view name) {
    return BFSVisit(root, IfNamed, name);
}
Node* FindChild_ByTag(Node* root, std::string_view tag) {
    return BFSVisit(root, IfTagged, tag);
}
Node* FindChildSceneObjectByName(Node* root, std::string_view name) {
    return DFSVisit(root, IfNamed, name);
}

Node* GetChildByName(const Node* root, std::string_view name, bool recursive, bool includeInactive) {
    for (Node* child : root->Children()) {
        if (!includeInactive && !child->IsActive()) continue;
        if (child->Name() == name) return child;
        if (Node* found = recursive ? GetChildByName(child, name, true, includeInactive) : nullptr) return found;
    }
    return nullptr;
}

void SetActive(const Engine::Object* object, bool value) {
    if (object && object->GetNode()->IsActive() != value) object->GetNode()->SetActive(value);
}

void InitTransformLocal(Node* node) {
    Reset(node);
    node->SetRotation(0);
    node->SetTilt(Vec2(0));
}

void Reset(Node* node) {
    if (!node) return;
    node->SetLocalPosition(Vec2(0));
    node->SetScale(1.f);
}

void SetPositionX(Node* node, float x) {
    node->SetWorldPosition({x, node->WorldPosition().y});
}
void SetPositionY(Node* node, float y) {
    node->SetWorldPosition({node->WorldPosition().x, y});
}
void SetLocalPositionX(Node* node, float x) {
    node->SetLocalPosition({x, node->LocalPosition().y});
}
void SetLocalPositionY(Node* node, float y) {
    node->SetLocalPosition({node->LocalPosition().x, y});
}
void SetAnchoredPositionX(Node* node, float x) {
    node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}
void SetAnchoredPositionY(Node* node, float y) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}
void SetAnchoredPositionZero(Node* node) {
    node->SetAnchoredPosition(Vec2(0));
}
Engine::Vec3 GetPositionZ_Zero(const Node* node) {
    return {node->WorldPosition(), 0};
}

void RemoveAllChild(Node* node, const Node* exclude, bool isImmediate) {
    const std::vector<Node*> children = node->Children();
    for (Node* child : children | std::views::reverse) {
        if (child != exclude) isImmediate ? Engine::DestroyNow(child) : Engine::Destroy(child);
    }
}

void PlayLastFrame(Engine::AnimationPlayer* player) {
    if (player) player->ShowLastFrame();
}

}  // namespace EngineExtensions
