#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/immediate_gui.h"

/// The developer panel: a tree of pages, each a grid of entries.
namespace Velmora::Develope {

using TextSource = std::function<std::string()>;
using TextAction = std::function<void(const std::string&)>;

/// An entry.
class IDevGUIRenderer {
public:
    explicit IDevGUIRenderer(std::string name) : NameID(std::move(name)) {}
    virtual ~IDevGUIRenderer() = default;

    virtual void OnGUI(const Engine::GuiRect& rect) = 0;

    std::string NameID;  ///< its label, and the key by which a page finds it
};

using DevEntry = std::shared_ptr<IDevGUIRenderer>;

class IDevGUILayoutButton : public IDevGUIRenderer {
public:
    using IDevGUIRenderer::IDevGUIRenderer;
    virtual void OnClick() = 0;
};

class IDevGUIContainer : public IDevGUIRenderer {
public:
    using IDevGUIRenderer::IDevGUIRenderer;

    virtual const std::vector<DevEntry>& GetContents() const = 0;
    virtual void AddContent(DevEntry entry) = 0;
    /// The first of that name, or null.
    virtual IDevGUIRenderer* FindChild(std::string_view name) const = 0;
};

/// An entry that leads to another page.
class IDevGUILinkerCommand {
public:
    virtual void Back() {}
    virtual void Next() {}
    virtual IDevGUIContainer* PrevPannel() const { return nullptr; }
    virtual IDevGUIContainer* NextPannel() const { return nullptr; }

protected:
    ~IDevGUILinkerCommand() = default;
};

class BaseDevButton : public IDevGUILayoutButton {
public:
    using IDevGUILayoutButton::IDevGUILayoutButton;
    void OnGUI(const Engine::GuiRect& rect) override;
};

class DevButtonDelegate : public BaseDevButton {
public:
    /// With `label`, the button is named anew at each drawing, by what follows that text's last "/".
    DevButtonDelegate(std::string name, Engine::Action action, TextSource label = {})
        : BaseDevButton(std::move(name)), onClick(std::move(action)), getName(std::move(label)) {}

    void OnClick() override { Engine::Run(onClick); }
    void OnGUI(const Engine::GuiRect& rect) override;

private:
    Engine::Action onClick;
    TextSource getName;
};

/// Leads to a sub-page, which it owns.
class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonNext(std::string name, std::shared_ptr<IDevGUIContainer> page)
        : BaseDevButton(std::move(name)), m_Page(std::move(page)) {}

    void OnClick() override { Next(); }
    void Next() override;
    IDevGUIContainer* NextPannel() const override { return m_Page.get(); }

private:
    std::shared_ptr<IDevGUIContainer> m_Page;
};

/// With no page to return to, it closes the panel.
class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonBack(std::string name, IDevGUIContainer* page) : BaseDevButton(std::move(name)), m_Page(page) {}

    void OnClick() override { Back(); }
    void Back() override;
    IDevGUIContainer* PrevPannel() const override { return m_Page; }

private:
    IDevGUIContainer* m_Page;
};

class DevLabel : public IDevGUIRenderer {
public:
    DevLabel(std::string name, TextSource text) : IDevGUIRenderer(std::move(name)), getName(std::move(text)) {}
    void OnGUI(const Engine::GuiRect& rect) override;

private:
    TextSource getName;
};

/// Its action runs at every change of the text.
class DevInput : public IDevGUIRenderer {
public:
    DevInput(std::string name, std::string text, TextAction action)
        : IDevGUIRenderer(std::move(name)), m_Input(std::move(text)), onInputComplete(std::move(action)) {}
    void OnGUI(const Engine::GuiRect& rect) override;

private:
    std::string m_Input;
    TextAction onInputComplete;
};

/// A page. Its entries fill a column from the top, and then the next to the right.
class DevPannel : public IDevGUIContainer {
public:
    /// Laid out for the way that the screen is turned now.
    explicit DevPannel(std::string name);

    const std::vector<DevEntry>& GetContents() const override { return m_Contents; }
    void AddContent(DevEntry entry) override;
    IDevGUIRenderer* FindChild(std::string_view name) const override;

    void OnGUI(const Engine::GuiRect&) override;
    Engine::GuiRect GetRect(int index) const;

private:
    std::vector<DevEntry> m_Contents;
    Engine::Vec2 scrollPos{0};
    int perColumnShowCount;
    Engine::GuiRect m_ScrollView;
};

}  // namespace Velmora::Develope
