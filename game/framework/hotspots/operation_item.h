#pragma once

#include "engine/input/pointer.h"
#include "game/framework/operation_base.h"

namespace Hollowmere {

/// A hotspot that the player works on directly, and that has an event for a refused try.
class TouchOperation : public OperationBase {
public:
    static void Describe(Type<TouchOperation>& type);

    EventTrigger m_FailCall;

protected:
    /// Completes when `allowed`, and else fires `m_FailCall`.
    bool CompleteIf(bool allowed);
};

/// The common hotspot: a tap, with or without a bag item.
class OperationItem : public TouchOperation, public PointerClickHandler {
public:
    static void Describe(Type<OperationItem>& type);

    void OnPointerClick(const PointerEvent& event) override;

    // For scene events and other components; with `isHaveItem` the item tests apply.

    /// Also completes a hotspot that is done.
    void OnPointerClick(bool isHaveItem);
    void OnPointerClickOne(bool isHaveItem);
    /// Writes the keys at once, before the sequence has moved any item.
    void OnPointerClickSave(bool isHaveItem);
};

/// One spot that takes several items, in any order, and completes with the last.
class OperationMoreSame : public TouchOperation, public PointerClickHandler {
public:
    static void Describe(Type<OperationMoreSame>& type);

    void OnPointerClick(const PointerEvent& event) override;

    std::vector<OperationItem*> m_UseItemAnim;  ///< one for each item
};

/// Completes by itself, at set-up or when asked, once a set of keys is done.
class OperationMeltConditions : public OperationBase {
public:
    static void Describe(Type<OperationMeltConditions>& type);

    void Init() override;
    void MeltOperation();

    Strings m_NeedCompleteOperation;
};

}  // namespace Hollowmere
