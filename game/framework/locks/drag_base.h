#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "game/data/namespace.h"

namespace Hollowmere {

class LockBase;

/// A piece that stays under the pointer, by the point at which it was grabbed, within bounds.
class DragBase : public Component, public DragHandler {
public:
    static void Describe(Type<DragBase>& type);

    /// Runs when the piece is first shown, unless its owner has called it before.
    virtual void Init() { m_Init = true; }
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;

    /// Anchored, like the bounds.
    Vec2 Position() const { return GetNode()->AnchoredPosition(); }
    void SetPosition(Vec2 position) const { GetNode()->SetAnchoredPosition(position); }

    Vec2 m_Max{9999}, m_Min{-9999};

protected:
    Vec2 Clamped(Vec2 position) const;
    /// The pointer's movement in the parent's units, whatever the size of the window.
    Vec2 Movement(const PointerEvent& eventData) const;

    Vec2 m_NowPos{0};
    Vec2 m_Offset{0};

private:
    bool m_Init = false;
};

/// A lock's piece. The lock sets it up, and it lies still once the lock is solved.
class LockPiece : public DragBase {
public:
    void OnCreate() override {}
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& eventData) final;
    void OnDrag(const PointerEvent& eventData) final;
    void OnEndDrag(const PointerEvent& eventData) final;

protected:
    virtual const LockBase* Owner() const = 0;
    virtual void Grab(const PointerEvent& eventData) { DragBase::OnBeginDrag(eventData); }
    virtual void Carry(const PointerEvent& eventData) { DragBase::OnDrag(eventData); }
    virtual void Drop() = 0;
    /// In place of `Drop`, when the close-up closes under the player's hand.
    virtual void PutBack() { SetPosition(m_GrabbedAt); }

    Vec2 m_GrabbedAt{0};

private:
    bool m_IsHeld = false;
};

}  // namespace Hollowmere
