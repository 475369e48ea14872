/*
 * Tells colliders and the listeners on their nodes, at each physics step, what has begun, gone on
 * or ceased to overlap them. A collider adds itself to one shared system when it is created. The
 * system's step finds the present contacts from the nodes' poses, compares them with those kept
 * from the step before, and reports the difference, exits first. Reports run other components'
 * code, which may switch colliders off, so a contact holds references and is tested again before
 * its enter or stay is told.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <optional>

#include "engine/physics/shape.h"
#include "engine/runtime.h"
#include "engine/scene/type.h"

namespace Engine {

/// Finds overlaps from the nodes' present poses, so that tweened and scaled colliders need no bodies.
class TriggerSystem {
public:
    TriggerSystem() {
        AddSystem(Phase::Physics, [this] { Step(); });
    }

    void Add(Collider* collider) { m_Colliders.emplace_back(collider); }

private:
    struct Contact {
        // Order counts: one collider hearing another and the reverse are two contacts, each with
        // its own enter and exit.
        bool operator==(const Contact& other) const {
            return listener.Get() == other.listener.Get() && toucher.Get() == other.toucher.Get();
        }
        bool IsLive() const { return listener && toucher && listener->IsRunning() && toucher->IsRunning(); }

        Ref<Collider> listener, toucher;
    };

    std::vector<Contact> FindContacts() const {
        // Each shape is made once a step, and only when something listens: a still lock holds many colliders and
        // few listeners, and making a shape costs more than testing it.
        const auto listens = [](const Collider* collider) {
            return collider->IsRunning() && (!collider->m_OnEnter.IsEmpty() || collider->Get<TriggerListener>());
        };
        std::vector<Contact> contacts;
        // The empty list is still compared in `Step`, which then ends the contacts it holds from
        // before.
        if (std::ranges::none_of(m_Colliders, listens)) return contacts;
        std::vector<std::optional<Shape>> shapes(m_Colliders.size());
        const auto shapeOf = [&](std::size_t index) -> const Shape& {
            if (!shapes[index]) shapes[index].emplace(*m_Colliders[index], m_Colliders[index]->GetNode()->ToCanvas());
            return *shapes[index];
        };
        for (std::size_t index = 0; index < m_Colliders.size(); ++index) {
            Collider* collider = m_Colliders[index];
            if (!listens(collider)) continue;
            // Starts at 0 rather than after `index`, because a contact has a direction: when both
            // colliders of a pair listen, each order gives its own contact.
            for (std::size_t next = 0; next < m_Colliders.size(); ++next) {
                Collider* other = m_Colliders[next];
                if (!other->IsRunning() || other->GetNode() == collider->GetNode()) continue;
                if (!collider->IsTrigger() && !other->IsTrigger()) continue;
                if (shapeOf(index).Overlaps(shapeOf(next))) contacts.push_back({collider, other});
            }
        }
        return contacts;
    }

    void Step() {
        // Must come before `FindContacts`, which dereferences the entries without testing them.
        std::erase_if(m_Colliders, [](const auto& ref) { return !ref; });
        const std::vector<Contact> found = FindContacts();
        const std::vector<Contact> before = std::exchange(m_Contacts, {});
        for (const Contact& contact : before) {
            if (std::ranges::find(found, contact) == found.end()) Tell(contact, &TriggerListener::OnTriggerExit);
        }
        for (const Contact& contact : found) {
            // An earlier report of this step may have switched either off.
            const bool isNew = std::ranges::find(before, contact) == before.end();
            // A contact already known is kept even if it was switched off a moment ago, so that
            // the next step, no longer finding it, reports the exit. A new one that is already off
            // is dropped, so that it causes no exit without an enter. An overlap found in two
            // steps gives enter, stay, and then exit in the third.
            if (!isNew || contact.IsLive()) m_Contacts.push_back(contact);
            if (!contact.IsLive()) continue;
            Tell(contact, isNew ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerStay);
            const Node* awaited = contact.listener->m_Awaited;
            if (isNew && (!awaited || awaited == contact.toucher->GetNode())) contact.listener->m_OnEnter.Invoke();
        }
    }

    static void Tell(const Contact& contact, void (TriggerListener::*report)(Collider&)) {
        Collider* other = contact.toucher.operator->();  // also when it has just been destroyed
        if (!contact.listener || !other) return;
        // Goes through a copy, since a report may add components and so change the node's list
        // under the loop.
        for (Component* component : std::vector(contact.listener->GetNode()->Components())) {
            if (auto* listener = dynamic_cast<TriggerListener*>(component)) (listener->*report)(*other);
        }
    }

    std::vector<Ref<Collider>> m_Colliders;
    std::vector<Contact> m_Contacts;
};

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("size", &Collider::m_Size)
        .Field("offset", &Collider::m_Offset)
        .Field("trigger", &Collider::m_IsTrigger)
        .Field("onEnter", &Collider::m_OnEnter)
        .Field("only", &Collider::m_Awaited);
}

// Once is enough: `IsRunning` is asked at each step, so switching the collider off and on needs no
// second call.
void Collider::OnCreate() {
    Global<TriggerSystem>().Add(this);
}

}  // namespace Engine
