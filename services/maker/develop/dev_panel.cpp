/*
 * Keeps one tree of developer pages in global state and grows it on demand from "/"-separated
 * paths. `Init` makes the root, then runs the registrations, which come back in through
 * `DevViewMaker::AddContent`; that walks down from `Root()` and lets `Enter` find or make the page
 * for each segment. The present page is a plain pointer into this tree. `SetMatrix` and
 * `BackMatrix` share one saved scale, so they have to be called as a pair.
 */
#include "services/maker/develop/dev_panel.h"

#include "core/util/type_name.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/global.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "services/maker/develop/dev_register.h"

namespace Velmora::Develope {

using namespace Engine;

namespace {

constexpr float kFontSize = 15;
constexpr float kReferenceLong = 1138, kReferenceShort = 640;

struct Panel {
    std::unique_ptr<DevPannel> root;
    IDevGUIContainer* m_CurrentContainer = nullptr;
    Vec2 m_OriginMatrix{1};
    bool isOpen = false;
};

// The local `page` ends with this function, so the returned pointer relies on the button added to
// `parent` to hold the page.
IDevGUIContainer* AddSubPage(IDevGUIContainer& parent, const std::string& name) {
    const auto page = std::make_shared<DevPannel>(name);
    page->AddContent(std::make_shared<DevButtonBack>("返回", &parent));
    parent.AddContent(std::make_shared<DevButtonNext>(name, page));
    return page.get();
}

/// The page itself when the name is taken by an entry that leads nowhere.
IDevGUIContainer* Enter(IDevGUIContainer& page, const std::string& name) {
    IDevGUIRenderer* entry = page.FindChild(name);
    if (!entry) return AddSubPage(page, name);
    if (auto* container = dynamic_cast<IDevGUIContainer*>(entry)) return container;
    if (const auto* linker = dynamic_cast<IDevGUILinkerCommand*>(entry)) {
        if (linker->NextPannel()) return linker->NextPannel();
        LogError("<color=red>{}</color> 没有下级界面", name);
    } else {
        LogError("<color=red>{}</color> type=={} , 不是 IDevGUIContainer 类型", name, FullTypeName(typeid(*entry)));
    }
    // The walk goes on from the same page, so for "x/y" with a plain button "x" in the root, "y"
    // is made in the root.
    return &page;
}

}  // namespace

bool IsLandscape() {
    return Screen::Size().x > Screen::Size().y;
}

namespace DevGUIRenderer {

void Init() {
    Panel& panel = Global<Panel>();
    // The root has to exist before the registrations run, since `AddContent` drops an entry while
    // `Root()` is null.
    panel.root = std::make_unique<DevPannel>("Root");
    panel.root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
    DevUtility::CreateInherit([](DevelopeButtonRegister& registration) { registration.Init(); });
    SetPannel(Root());
}

IDevGUIContainer* Root() {
    return Global<Panel>().root.get();
}
IDevGUIContainer* CurrentContainer() {
    return Global<Panel>().m_CurrentContainer;
}
bool IsOpen() {
    return Global<Panel>().isOpen;
}
void ToggleVisible(bool isOpen) {
    Global<Panel>().isOpen = isOpen;
}

void SetPannel(IDevGUIContainer* page) {
    if (page) Global<Panel>().m_CurrentContainer = page;
}

void SetMatrix() {
    Global<Panel>().m_OriginMatrix = Gui::Scale();
    // Each axis has its own factor: 2276 x 1280 gives (2, 2), while 2276 x 960 gives (2, 1.5) and
    // stretches the panel.
    Gui::SetScale(Screen::Size() /
                  (IsLandscape() ? Vec2(kReferenceLong, kReferenceShort) : Vec2(kReferenceShort, kReferenceLong)));
}

void BackMatrix() {
    Gui::SetScale(Global<Panel>().m_OriginMatrix);
}

}  // namespace DevGUIRenderer

void DevViewMaker::AddContent(std::string_view path, DevEntry entry) {
    IDevGUIContainer* page = DevGUIRenderer::Root();
    if (!page) return LogError("The developer panel is not built yet, so \"{}\" is not added", entry->NameID);
    for (const std::string& segment : Split(path, '/')) {
        // Empty segments are skipped, so "/a//b" leads to the same page as "a/b", and an empty
        // path stays at the root.
        if (!segment.empty()) page = Enter(*page, segment);
    }
    page->AddContent(std::move(entry));
}

void Dev2UITester::StartTest() {
    // The two "1" pages are distinct, because a name is looked up only in the page reached so far.
    DevViewMaker::AddContent("你好/1/1", std::make_shared<DevButtonDelegate>("a", [] {}));
}

DevDrawStyle& DevDrawStyle::Get() {
    return Global<DevDrawStyle>();
}

DevDrawStyle::DevDrawStyle()
    : buttonStyle(Gui::ButtonStyle()), labelStyle(Gui::LabelStyle()), labelBackgroundStyle(Gui::BoxStyle()) {
    buttonStyle.bold = labelStyle.bold = false;
    buttonStyle.fontSize = labelStyle.fontSize = kFontSize;
    labelStyle.align = TextAlign::Center;
    labelStyle.textColor = kWhite;
    labelBackgroundStyle.background = Texture::FromPixels(Bitmap({2, 2}, Pixel::From({0, 0, .4f, .5f})));
}

}  // namespace Velmora::Develope
