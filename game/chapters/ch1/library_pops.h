#pragma once

#include "engine/input/pointer.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

class OperationItem;

/// A bookcase too tall to be seen at once. It opens when all the locks on its shelves are solved.
class M1LBookcasePop : public BagPopBase {
public:
    static void Describe(Type<M1LBookcasePop>& type);

    void Check(DataCheck& check) const override;
    /// 1 raises the picture, which shows its foot.
    void OnClickUpDown(int value);
    /// Each of its locks calls this when it opens.
    void LockOver();

private:
    Image* m_bookcaseImage = nullptr;
    int m_type = 0;
    std::vector<Node*> m_arrowObject;  ///< shown while the picture is raised, and while it is not
    std::vector<LockBase*> m_bookcaseLock;
    OperationItem* m_bookcaseAllItem = nullptr;
};

/// A photograph that is drawn up out of its sleeve.
class M1LPhotoPop : public LockBase, public DragHandler {
public:
    static void Describe(Type<M1LPhotoPop>& type);

    void Check(DataCheck& check) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void CloseInit() override;
    float Height() const;

    Image* m_photoImage = nullptr;
    float minY = 0;
    float maxY = 0;  ///< it is out at this height
};

}  // namespace Hollowmere
