#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct Blueprint;

/// Where a node's rectangle stands in its parent's.
struct Pose {
    Vec2 anchorMin{.5f}, anchorMax{.5f};  ///< fractions of the parent's rectangle
    Vec2 pivot{.5f};                      ///< fraction of its own rectangle
    Vec2 position{0};                     ///< of the pivot, from the anchors
    Vec2 size{0};                         ///< beyond the span of the anchors
    Vec2 scale{1};
    float rotation = 0;  ///< degrees, counter-clockwise
    Vec2 tilt{0};        ///< degrees about the x and y axes, seen flat: 180 mirrors

    bool operator==(const Pose&) const = default;
};

/// Which pose stays the same when a node changes parent.
enum class Keep { LocalPose, WorldPose };

/// A named rectangle in the scene tree, with ordered children and components.
class Node final : public Object {
public:
    /// An empty, active node; at the top of the tree when it has no parent.
    static Node* Create(std::string_view name, Node* parent = nullptr);
    /// The unseen parent of all top-level nodes, as large as the stage.
    static Node* Root();
    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string_view name) { m_Name = name; }
    const std::string& Tag() const { return m_Tag; }
    /// "Top/Child/Name", for messages.
    std::string Path() const;

    // The tree. Later children are drawn over earlier ones.

    /// `Root()` for a top-level node; null for the root and for a destroyed subtree's top.
    Node* Parent() const { return m_Parent; }
    /// Copy the list before walking it with code that may change it.
    const std::vector<Node*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Null when out of range.
    Node* Child(int index) const;
    /// Follows a path of child names, "." and "..".
    Node* Find(std::string_view path) const;
    /// The first node of that name at any depth below this one, in tree order.
    Node* FindDescendant(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node* ancestor) const;
    /// Becomes the last child. Null means the top of the tree.
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);
    void MoveToFront();

    /// The node's own flag.
    bool IsActive() const { return m_IsActive; }
    /// Its own flag and those of all its ancestors.
    bool IsActiveInTree() const { return m_IsActiveInTree; }
    void SetActive(bool active);
    /// Grows each time the node stops being active in the tree.
    int TimesHidden() const { return m_TimesHidden; }

    // Components, found by class, base class or interface, on active and inactive nodes alike.

    const std::vector<Component*>& Components() const { return m_Components; }
    template <class T>
    T* Add() {
        return static_cast<T*>(Attach(Component::Make<T>()));
    }
    template <class T>
    T* Get() const {
        for (Component* component : m_Components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }
    /// The component on the node at `path`, or null.
    template <class T>
    T* Find(std::string_view path) const {
        const Node* node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->m_Parent) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }
    /// The first on this node or below it, in tree order.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const Node* child : m_Children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    /// All on this node and below it, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    // The pose. "Anchored" is from the anchors, "local" from the parent's pivot, "canvas" from the stage's centre,
    // and "world" is the canvas position in world units.

    const Pose& GetPose() const { return m_Pose; }
    void SetPose(const Pose& pose);
    Vec2 AnchoredPosition() const { return m_Pose.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    void SetCanvasPosition(Vec2 position);
    Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
    void SetWorldPosition(Vec2 position) { SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }

    /// As last set; not wrapped to a circle.
    float Rotation() const { return m_Pose.rotation; }
    void SetRotation(float degrees);
    /// The sum of its own and its ancestors' rotations.
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 Tilt() const { return m_Pose.tilt; }
    void SetTilt(Vec2 degrees);
    Vec2 Scale() const { return m_Pose.scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// The product of its own and its ancestors' scales.
    Vec2 WorldScale() const;

    /// The rectangle's true size, whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return m_Pose.pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Fills the parent's rectangle.
    void Stretch();
    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }

    /// From the node's own space.
    const Affine& ToCanvas() const;
    Affine ToParent() const;
    Vec2 LocalToCanvas(Vec2 point) const { return ToCanvas().Point(point); }
    Vec2 CanvasToLocal(Vec2 point) const { return ToCanvas().Inverse().Point(point); }

private:
    friend class Object;
    friend class Tree;
    friend class SceneBuilder;

    Node();
    Component* Attach(std::unique_ptr<Component> component);
    void InvalidatePose();
    void UpdateCache() const;
    Vec2 AnchorPoint() const;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (Component* component : m_Components) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        for (const Node* child : m_Children) child->Collect(all);
    }

    std::string m_Name;
    std::string m_Tag;
    Node* m_Parent = nullptr;
    std::vector<Node*> m_Children;
    std::vector<Component*> m_Components;
    /// Also holds components that were destroyed on their own.
    std::vector<std::unique_ptr<Component>> m_OwnedComponents;
    std::shared_ptr<Lifetime> m_Life = std::make_shared<Lifetime>();
    std::shared_ptr<const Blueprint> m_Blueprint;
    Pose m_Pose;
    mutable Affine m_ToCanvas;
    mutable Vec2 m_Size{0};
    mutable bool m_IsCacheValid = false;
    bool m_IsActive = true;
    bool m_IsActiveInTree = false;
    bool m_IsSceneTop = false;
    int m_TimesHidden = 0;
};

template <class T>
T* Component::Get() const {
    return GetNode()->Get<T>();
}

/// Destroys a node with all below it, or one component, at the end of the frame. Null is ignored.
void Destroy(Object* object);
void DestroyNow(Object* object);
void DestroyChildren(Node* node);

}  // namespace Engine
