#pragma once

#include "engine/ui/text.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The pharmacy's scale, whose display counts up to the load's weight when it is put on and back down when it is
/// taken off.
class M3PharmacyScalePop : public BagPopBase {
public:
    static void Describe(Type<M3PharmacyScalePop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& itemName) override;
    void PutOnCall() { CountFrom(m_MinWeight, m_MaxWeight); }
    void PutDownCall() { CountFrom(m_MaxWeight, m_MinWeight); }

    float m_MaxWeight = 34.83f;
    float m_MinWeight = 0.47f;
    int change_speed = 100;  ///< steps of a count
    float result = 0;

private:
    void CountFrom(float from, float to);
    void CountStep(float step, float to, int left);

    Text* m_WeightText = nullptr;
    OperationItem* m_Oper = nullptr;
};

}  // namespace Hollowmere
