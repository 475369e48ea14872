#pragma once

#include <functional>
#include <vector>

#include "game/windows/window_base.h"

namespace Engine {
class InputField;
}

namespace Hollowmere {

/// One item in the developers' list.
class DebugGetBagItem : public Component {
public:
    static void Describe(Type<DebugGetBagItem>& type);

    void Btn_OnClick();

    std::string m_ItemName;
    std::function<void(const std::string&)> OnClickAction;
};

/// For developers: puts any item of the chapter into the bag.
class Window_GetBagItem : public Window<Window_GetBagItem, WindowName::Window_GetBagItem> {
public:
    static void Describe(Type<Window_GetBagItem>& type);

    using WindowBase::Init;
    /// This window does not pop in.
    void Init(WindowName name) override { m_WindowName = name; }
    void Open() override;

    void Btn_GetItem() {}
    /// The item whose name was typed.
    void Btn_GetItem2();
    /// Does nothing when there is no bag.
    void Btn_GetItem3(const std::string& str);

private:
    void AddEntry(const std::string& itemName);

    InputField* m_InputField = nullptr;
    DebugGetBagItem* m_item = nullptr;
    Node* m_Content = nullptr;
    Strings options;                          ///< the names listed
    std::vector<DebugGetBagItem*> listItems;  ///< kept between openings
};

}  // namespace Hollowmere
