/*
 * Builds live nodes from a blueprint in separate passes. `MakeNodes` creates the whole tree and
 * notes each component in `m_Made`; `Load` then reads all fields, checks them and calls
 * `OnLoaded`; only after that are the nodes made active. The order matters because a field may
 * refer to a node that comes later in the scene. A builder serves one call, and `Clone` differs
 * mainly in where it builds and in the scope its references are read with.
 */
#include "engine/scene/instantiate.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/global.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/tree.h"
#include "engine/scene/type.h"

namespace Engine {

/// Makes nodes from a blueprint. No hook runs until every node exists and every field is read.
class SceneBuilder {
public:
    static Node* Instantiate(const std::shared_ptr<const Blueprint>& plan, Node* parent, const Realm* realm) {
        SceneBuilder builder;
        Node* top = builder.MakeNodes(plan, parent, realm ? realm->State() : nullptr);
        top->m_IsSceneTop = true;
        builder.Load(top);
        Global<Tree>().RefreshActive(top);
        return top;
    }

    static Node* Clone(const Node* original, Node* parent) {
        if (!original->m_Blueprint) {
            LogError("Cannot clone '{}': it was not built from scene data", original->Path());
            return nullptr;
        }
        // Built beside the original, where its paths lead to the same nodes, and moved afterwards.
        // A destroyed original may have no parent left; like all that is made there, its copy never lives.
        Node* site = original->m_Parent ? original->m_Parent : original->GetNode();
        // The original's realm comes first; the new parent's counts only when the original has
        // none.
        const Node* inRealm = parent && !original->m_Life->realm ? parent : original;
        SceneBuilder builder;
        Node* copy = builder.MakeNodes(original->m_Blueprint, site, inRealm->m_Life->realm);
        copy->m_IsSceneTop = original->m_IsSceneTop;
        copy->m_Name = original->m_Name;
        copy->SetPose(original->m_Pose);
        // Set directly, so that the copy stays inactive while it is loaded and moved. `SetActive`
        // below then applies the original's flag in the final place.
        copy->m_IsActive = false;
        // Climbs to the nearest scene top, so that paths leading out of the copy can be resolved.
        // `Load` still touches only the components in `m_Made`, which are the copy's.
        const Node* scope = copy;
        while (!scope->m_IsSceneTop && scope->m_Parent) scope = scope->m_Parent;
        builder.Load(scope);
        if (parent && parent->IsDestroyed()) DestroyNow(copy);
        if (parent) copy->SetParent(parent, Keep::LocalPose);
        copy->SetActive(original->m_IsActive);
        return copy;
    }

private:
    struct Made {
        Component* component;
        const Blueprint* plan;
        const Blueprint::Part* part;

        void Report(std::string_view problem) const {
            LogError("{}: {}: {}: {}", plan->file, component->GetNode()->Path(), part->type->name, problem);
        }
    };

    Node* MakeNodes(const std::shared_ptr<const Blueprint>& plan, Node* parent,
                    const std::shared_ptr<RealmState>& realm) {
        Node* node = Global<Tree>().NewNode(plan->name, parent);
        if (realm) node->m_Life->realm = realm;
        // Each node keeps its own part of the plan, so a child can be cloned alone. It also keeps
        // alive the blueprint that the raw pointers in `m_Made` point into.
        node->m_Blueprint = plan;
        node->m_Tag = plan->tag;
        node->m_IsActive = plan->isActive;
        node->m_Pose = plan->pose;
        for (const Blueprint::Part& part : plan->components)
            m_Made.push_back({node->Attach(part.type->make()), plan.get(), &part});
        for (const auto& child : plan->children) MakeNodes(child, node, realm);
        return node;
    }

    void Load(const Node* scope) {
        // Three loops, not one: a `Check` may rely on the fields of every component, and an
        // `OnLoaded` on every `Check` being done.
        for (const Made& made : m_Made) ReadFields(made, scope);
        for (const Made& made : m_Made) {
            DataCheck check;
            // With an unreadable field the component is already marked and reported, so `Check` is
            // skipped; `OnLoaded` still runs for it.
            if (!made.component->m_HasBadData) made.component->Check(check);
            for (const std::string& problem : check.Problems()) made.Report(problem);
            made.component->m_HasBadData |= !check.Problems().empty();
        }
        for (const Made& made : m_Made) made.component->OnLoaded();
    }

    static void ReadFields(const Made& made, const Node* scope) {
        const SceneValue fields(*made.part->fields, made.component->GetNode(), scope, made.plan->drawing);
        // The `try` is inside the loop, so a bad field does not keep the others from being read.
        for (const auto& [name, value] : fields.AsRecord()) {
            try {
                made.part->type->type().ReadField(made.component, name, value);
            } catch (const SceneError& error) {
                made.Report(error.what());
                made.component->m_HasBadData = true;
            }
        }
    }

    std::vector<Made> m_Made;
};

Node* Instantiate(const SceneRef& scene, Node* parent, const Realm* realm) {
    const std::shared_ptr<const Blueprint> plan = scene ? PlanScene(*scene) : nullptr;
    return plan ? SceneBuilder::Instantiate(plan, parent, realm) : nullptr;
}

Node* Instantiate(std::string_view id, Node* parent, const Realm* realm) {
    const SceneRef scene = Assets::FindScene(id);
    // The null scene goes on to the other overload, which gives null for it.
    if (!scene) LogError("No loaded archive has the scene or template '{}'", id);
    return Instantiate(scene, parent, realm);
}

Node* Clone(const Node* original, Node* parent) {
    return SceneBuilder::Clone(original, parent);
}

}  // namespace Engine
