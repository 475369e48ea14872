#pragma once

#include <vector>

#include "game/framework/pop_base.h"

namespace Hollowmere {

class OperationItem;

/// The projector's glass in room 9, with two places for the papers it accepts, in either order. A paper put on it can
/// be taken back once it lies there.
class C5CRPlatformPop : public BagPopBase {
public:
    static void Describe(Type<C5CRPlatformPop>& type);

    void Check(DataCheck& check) const override;
    /// Puts the selected paper in the first free place. The paper leaves the bag only when a place takes it.
    void OnClickUseItem();
    void GetQNW_5BGSA_PatternPaper() const;
    void GetQNW_5BGSA_DigitalPaper() const;

    static constexpr char kNothingSelected[] = "5_503";

private:
    void GiveBack(const char* usedKey, const char* item) const;

    Strings m_ItemName;                  ///< the papers it accepts
    std::vector<OperationItem*> m_Item;  ///< the first place, then the second
};

}  // namespace Hollowmere
