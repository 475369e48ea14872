#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/util/conversions.h"
#include "engine/scene/node.h"

namespace Engine {
class AnimationPlayer;
}

/// Small operations on nodes. Searches take inactive nodes in, unless they say otherwise.
namespace EngineExtensions {

/// Visits the root and all below it, level by level, until `visit(node, parameter)` gives a result that is neither
/// empty nor `fail`.
template <class Visit, class P, class T = std::invoke_result_t<Visit, Engine::Node*, const P&>>
T BFSVisit(Engine::Node* root, Visit visit, const P& parameter, std::type_identity_t<T> fail = {}) {
    for (std::deque<Engine::Node*> queue{root}; !queue.empty(); queue.pop_front()) {
        Engine::Node* node = queue.front();
        if (T result = visit(node, parameter); result != T{} && result != fail) return result;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return fail;
}

/// The same in tree order.
template <class Visit, class P, class T = std::invoke_result_t<Visit, Engine::Node*, const P&>>
T DFSVisit(Engine::Node* root, Visit visit, const P& parameter, std::type_identity_t<T> fail = {}) {
    if (T result = visit(root, parameter); result != T{} && result != fail) return result;
    for (Engine::Node* child : root->Children()) {
        if (T result = DFSVisit(child, visit, parameter, fail); result != fail) return result;
    }
    return fail;
}

/// Level by level, the root included.
Engine::Node* FindChild_ByName(Engine::Node* root, std::string_view name);
Engine::Node* FindChild_ByTag(Engine::Node* root, std::string_view tag);
/// In tree order, the root included.
Engine::Node* FindChildSceneObjectByName(Engine::Node* root, std::string_view name);
/// In tree order, the root left out.
Engine::Node* GetChildByName(const Engine::Node* root, std::string_view name, bool recursive = true,
                             bool includeInactive = true);

namespace Detail {

void ReportMissingPath(std::string_view path);
void ReportMissingChild(std::string_view name, const Engine::Node* root);
void ReportMissingComponent(const std::type_info& type);

template <class T>
T* ComponentOf(const Engine::Node* node, bool reportError = true) {
    T* component = node ? node->Get<T>() : nullptr;
    if (node && !component && reportError) ReportMissingComponent(typeid(T));
    return component;
}

}  // namespace Detail

template <class T>
T* FindComponent(const Engine::Node* root, std::string_view path, bool reportError = true) {
    const Engine::Node* node = root->Find(path);
    if (!node && reportError) Detail::ReportMissingPath(path);
    return Detail::ComponentOf<T>(node, reportError);
}

template <class T>
T* FindComponent_BFS(Engine::Node* root, std::string_view name) {
    return Detail::ComponentOf<T>(FindChild_ByName(root, name));
}

template <class T>
T* FindComponent_DFS(Engine::Node* root, std::string_view name) {
    const Engine::Node* node = FindChildSceneObjectByName(root, name);
    if (!node) Detail::ReportMissingChild(name, root);
    return Detail::ComponentOf<T>(node);
}

/// Appends the `T` of each node of the subtree, children before their parent.
template <class T>
void GetChildren(const Engine::Node* root, bool includeInactive, std::vector<T*>& list) {
    if (!includeInactive && !root->IsActive()) return;
    for (const Engine::Node* child : root->Children()) GetChildren(child, includeInactive, list);
    if (T* own = root->Get<T>()) list.push_back(own);
}

/// The whole subtree either way: in the order of `GetChildren` when `recursive`, else in tree order.
template <class T>
std::vector<T*> FindComponentsInChildren(const Engine::Node* root, bool recursive = true, bool includeInactive = true) {
    std::vector<T*> list;
    if (recursive) {
        GetChildren(root, includeInactive, list);
        return list;
    }
    list = root->GetAllInChildren<T>();
    if (!includeInactive) std::erase_if(list, [](T* found) { return !found->GetNode()->IsActiveInTree(); });
    return list;
}

template <class T>
T* GetComponentsInParent(const Engine::Node* node) {
    return node->GetInParents<T>();
}

/// Shows or hides a node, or the node of a component. Null is ignored.
void SetActive(const Engine::Object* object, bool value);

template <class T>
T* SetActiveTry(T* object, bool value) {
    SetActive(object, value);
    return object;
}

void InitTransformLocal(Engine::Node* node);
/// Local position 0 and scale 1. Null is ignored.
void Reset(Engine::Node* node);
void SetPositionX(Engine::Node* node, float x);
void SetPositionY(Engine::Node* node, float y);
void SetLocalPositionX(Engine::Node* node, float x);
void SetLocalPositionY(Engine::Node* node, float y);
/// The stage is flat: every node stays at depth 0.
inline void SetPositionZ(Engine::Node*, float) {}
inline void SetLocalPositionZ(Engine::Node*, float) {}
void SetAnchoredPositionX(Engine::Node* node, float x);
void SetAnchoredPositionY(Engine::Node* node, float y);
void SetAnchoredPositionZero(Engine::Node* node);
Engine::Vec3 GetPositionZ_Zero(const Engine::Node* node);

/// Destroys the children from last to first, at the end of the frame unless `isImmediate`.
void RemoveAllChild(Engine::Node* node, const Engine::Node* exclude = nullptr, bool isImmediate = false);

/// Shows the last frame of the default clip. Null is ignored.
void PlayLastFrame(Engine::AnimationPlayer* player);

}  // namespace EngineExtensions
