/*
 * Gathers the factories of registration classes during static initialization and turns them into
 * live objects when the panel is built. `CreateInherit` makes the objects, sorts them and runs the
 * action on each; their `Init` can then call the protected helpers. Each helper joins its sub-path
 * to `foldRoot`, splits off the last part as the entry's name and hands the rest to
 * `DevViewMaker::AddContent` as the folder.
 */
#include "services/maker/develop/dev_register.h"

#include <algorithm>

#include "engine/global.h"
#include "services/maker/develop/dev_panel.h"

using namespace Velmora::Develope;

namespace {

/// Filled before `main`, and not changed after that.
std::vector<DevUtility::RegisterFactory>& RegisterClasses() {
    // A local static is made on the first call, so registrations in other source files can use it
    // whatever order the files are initialized in.
    static std::vector<DevUtility::RegisterFactory> classes;
    return classes;
}

/// The place for the service layer's own entries, of which it has none.
class DevBase_Main : public DevelopeButtonRegister {
public:
    std::string foldRoot() const override { return {}; }
    int index() const override { return -999; }
    void Init() override {}
};

REGISTER_DEVELOPE_BUTTONS(DevBase_Main);

}  // namespace

bool DevUtility::AddRegisterClass(RegisterFactory make) {
    RegisterClasses().push_back(make);
    return true;
}

void DevUtility::CreateInherit(const std::function<void(DevelopeButtonRegister&)>& action) {
    auto& kept = Engine::Global<std::vector<std::unique_ptr<DevelopeButtonRegister>>>();
    std::vector<DevelopeButtonRegister*> made;
    // The raw pointers stay good while `kept` grows, because only the owning pointers move. A
    // second call makes a new set and runs the action on that set alone.
    for (const RegisterFactory make : RegisterClasses()) made.push_back(kept.emplace_back(make()).get());
    // Equal indexes keep their order of registration.
    std::ranges::stable_sort(made, {}, &DevelopeButtonRegister::index);
    for (DevelopeButtonRegister* registration : made) Engine::Run(action, *registration);
}

std::string DevelopeButtonRegister::PathCombine(const std::string& subPath) const {
    return foldRoot().empty() ? subPath : foldRoot() + "/" + subPath;
}

std::pair<std::string, std::string> DevelopeButtonRegister::SplitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return {"", path};
    // "Shop//Add" gives "Shop" and "Add". For "/Add" the search finds no other character, `npos +
    // 1` wraps to 0 and the folder is empty.
    return {path.substr(0, path.find_last_not_of('/', slash) + 1), path.substr(slash + 1)};
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, Engine::Action action) const {
    const auto [folder, name] = SplitPath(PathCombine(subPath));
    DevViewMaker::AddContent(folder, std::make_shared<DevButtonDelegate>(name, std::move(action)));
}

void DevelopeButtonRegister::AddDelegateButton(const TextSource& label, Engine::Action action) const {
    // The label is read here once to choose the folder and name, so a later change of its text
    // does not move the button to another page.
    const auto [folder, name] = SplitPath(PathCombine(label()));
    DevViewMaker::AddContent(folder, std::make_shared<DevButtonDelegate>(name, std::move(action), label));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, TextSource text) const {
    const auto [folder, name] = SplitPath(PathCombine(subPath));
    DevViewMaker::AddContent(folder, std::make_shared<DevLabel>(name, std::move(text)));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath, TextSource text,
                                                        Engine::Action action) const {
    // The suffix keeps the two names apart in one folder: "Shop/Gold" gives the label "Goldlabel"
    // and the button "Gold".
    AddLabel(subPath + "label", std::move(text));
    if (action) AddDelegateButton(subPath, std::move(action));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath, std::string defaultText, TextAction action) const {
    const auto [folder, name] = SplitPath(PathCombine(subPath));
    DevViewMaker::AddContent(folder, std::make_shared<DevInput>(name, std::move(defaultText), std::move(action)));
}
