#include "services/maker/develop/dev_entries.h"

#include <algorithm>

#include "services/maker/develop/dev_panel.h"

namespace Velmora::Develope {

using namespace Engine;

namespace {

constexpr float btnWidth = 200, btnHeight = 50, btnSpacing = 10;

}

void BaseDevButton::OnGUI(const GuiRect& rect) {
    if (Gui::Button(rect, NameID, DevDrawStyle::Get().buttonStyle)) OnClick();
}

void DevButtonDelegate::OnGUI(const GuiRect& rect) {
    BaseDevButton::OnGUI(rect);
    if (!getName) return;
    const std::string path = getName();
    NameID = path.substr(path.rfind('/') + 1);
}

void DevButtonNext::Next() {
    DevGUIRenderer::SetPannel(NextPannel());
}

void DevButtonBack::Back() {
    if (!m_Page) return DevGUIRenderer::ToggleVisible(false);
    DevGUIRenderer::SetPannel(m_Page);
}

void DevLabel::OnGUI(const GuiRect& rect) {
    Gui::Box(rect, {}, DevDrawStyle::Get().labelBackgroundStyle);
    Gui::Label(rect, getName ? getName() : NameID, DevDrawStyle::Get().labelStyle);
}

void DevInput::OnGUI(const GuiRect& rect) {
    std::string text = Gui::TextField(rect, m_Input);
    if (text == m_Input) return;
    m_Input = std::move(text);
    Run(onInputComplete, m_Input);
}

DevPannel::DevPannel(std::string name)
    : IDevGUIContainer(std::move(name)),
      perColumnShowCount(IsLandscape() ? 9 : 15),
      m_ScrollView(IsLandscape() ? GuiRect{0, 30, 1136, 640} : GuiRect{0, 100, 640, 1138}) {}

void DevPannel::AddContent(DevEntry entry) {
    if (!std::ranges::count(m_Contents, entry)) m_Contents.push_back(std::move(entry));
}

IDevGUIRenderer* DevPannel::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(m_Contents, name, &IDevGUIRenderer::NameID);
    return found == m_Contents.end() ? nullptr : found->get();
}

void DevPannel::OnGUI(const GuiRect&) {
    const int columns = static_cast<int>(m_Contents.size()) / perColumnShowCount + 1;
    scrollPos = Gui::BeginScrollView(m_ScrollView, scrollPos, {0, 0, btnWidth * columns, m_ScrollView.height});
    // By index, since a button may add entries.
    for (int i = 0; i < std::ssize(m_Contents); ++i) m_Contents[i]->OnGUI(GetRect(i));
    Gui::EndScrollView();
}

GuiRect DevPannel::GetRect(int index) const {
    const int column = index / perColumnShowCount, row = index % perColumnShowCount;
    return {column * (btnSpacing + btnWidth), row * (btnSpacing + btnHeight), btnWidth, btnHeight};
}

}  // namespace Velmora::Develope
