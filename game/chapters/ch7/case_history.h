#pragma once

#include "game/framework/pop_base.h"

namespace Hollowmere {

/// Tamsin's case history, found in the record room: the file's cover, and its details on a second view. It always
/// reopens on the cover.
class C7MRCaseHistoryPop : public BagPopBase {
public:
    static void Describe(Type<C7MRCaseHistoryPop>& type);

    void Check(DataCheck& check) const override;
    void BtnShowDetails();
    void Close() override;

    Node* m_ShowDetails = nullptr;
};

}  // namespace Hollowmere
