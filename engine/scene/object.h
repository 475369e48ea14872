#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// How long things live.
//
// Destroying a node takes it out of the tree, but its memory stays valid and engine calls on it are harmless.
// Memory is given back only when a realm ends (a chapter is left), and never while a pending step holds a `Lease`.
//
//  - Within one template, plain pointers are safe.
//  - A pointer kept to something that can be destroyed before its keeper is a `Ref<T>`.
//  - `[this]` is safe in this object's delayed calls, routines and tweens.
//  - A callback handed to something that lives longer (a manager, a service) is wrapped in `Guard`.

namespace Engine {

class Node;

struct RealmState {
    bool hasEnded = false;
};

/// Shared by a node, its components and everything that watches them.
struct Lifetime {
    std::shared_ptr<RealmState> realm;
    int leases = 0;
    bool isFreed = false;

    bool IsOver() const { return isFreed || (realm && realm->hasEnded); }
};

/// A node or a component.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return m_IsDestroyed; }
    /// The node itself, or the node that the component sits on. Not yet set in a component's constructor.
    Node* GetNode() const { return m_Node; }
    const std::shared_ptr<Lifetime>& GetLifetime() const;

    /// Wraps a callback so that it does nothing once this object's realm has ended or its memory is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = GetLifetime(), callback = std::move(callback)]<class... Args>(
                   Args&&... args) -> std::enable_if_t<std::is_invocable_v<const Callback&, Args...>> {
            if (life->IsOver()) return;
            if constexpr (std::is_constructible_v<bool, Callback> && !std::is_convertible_v<Callback, bool>) {
                if (!callback) return;
            }
            callback(std::forward<Args>(args)...);
        };
    }

protected:
    Object() = default;

private:
    friend class Node;
    friend class Tree;

    Node* m_Node = nullptr;
    bool m_IsDestroyed = false;
};

/// Held by a pending step (a delayed call, a tween) to keep its owner's memory valid.
/// The step must be dropped, without running, once the lease is revoked.
class Lease {
public:
    Lease() = default;
    /// A lease on null is never revoked.
    explicit Lease(const Object* owner);
    Lease(const Lease& other) : m_Owner(other.m_Owner), m_Life(other.m_Life) {
        if (m_Life) ++m_Life->leases;
    }
    Lease& operator=(Lease other) noexcept {
        std::swap(m_Owner, other.m_Owner);
        std::swap(m_Life, other.m_Life);
        return *this;
    }
    ~Lease() {
        if (m_Life) --m_Life->leases;
    }

    bool IsRevoked() const { return m_Life && m_Life->IsOver(); }
    bool IsOwnerDestroyed() const { return m_Owner && (IsRevoked() || m_Owner->IsDestroyed()); }
    /// Null once revoked.
    const Object* Owner() const { return IsRevoked() ? nullptr : m_Owner; }

private:
    const Object* m_Owner = nullptr;
    std::shared_ptr<Lifetime> m_Life;
};

/// A pointer that reads as null once its object is destroyed. `T` may be incomplete where the `Ref` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Pointer(object), m_Object(object), m_Life(object ? m_Object->GetLifetime() : nullptr) {}

    T* Get() const { return m_Life && !m_Life->isFreed && !m_Object->IsDestroyed() ? m_Pointer : nullptr; }
    operator T*() const { return Get(); }
    /// Still reaches a destroyed object, for as long as its memory lasts.
    T* operator->() const { return m_Life && !m_Life->isFreed ? m_Pointer : nullptr; }

private:
    T* m_Pointer = nullptr;
    const Object* m_Object = nullptr;
    std::shared_ptr<Lifetime> m_Life;
};

}  // namespace Engine
