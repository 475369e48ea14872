#pragma once

#include <functional>

#include "game/framework/game_base.h"

namespace Hollowmere {

struct ClueInfo;

/// A clue's place in the dossier. It shows the clue once that is found; until then it sells a tip.
class ClueItem : public Component {
public:
    using ClueAction = std::function<void(const ClueInfo&)>;

    static void Describe(Type<ClueItem>& type);

    void Init(const ClueInfo& info, ClueAction showTip, ClueAction showClue);
    void Check(DataCheck& check) const override;

private:
    void UpdateClueInfo();
    void OnClickBuy();

    Text* m_TitleText = nullptr;
    Image *m_MagnifyingGlassImage = nullptr, *m_LockImage = nullptr;
    Image *m_ItemBgImage = nullptr, *m_ClueImage = nullptr;
    Node* m_LockImageObj = nullptr;

    const ClueInfo* m_info = nullptr;
    ClueAction m_callback, m_callback2;
    std::string clueImageName;  ///< the picture that was asked for last
    int m_Refreshes = 0;
};

}  // namespace Hollowmere
