#pragma once

#include "game/framework/game_base.h"

namespace Hollowmere {

/// A still portrait with a name plate, lit while its role speaks.
class ChatRole : public Component {
public:
    static void Describe(Type<ChatRole>& type);

    /// An empty id takes the role away.
    void ShowRole(const std::string& roleID, const std::string& name);
    /// Greys the portrait, or with `isRemove` takes it away, and closes the plate.
    void ClearObj(bool isRemove);

private:
    void StopTweens() const;

    Image* m_RoleImage = nullptr;
    Text* m_RoleName = nullptr;
    Node* m_NameBgTrans = nullptr;
    std::string m_RoleId;
};

}  // namespace Hollowmere
