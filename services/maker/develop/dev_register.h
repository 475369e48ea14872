#pragma once

#include <utility>

#include "services/maker/develop/dev_entries.h"

/// Adds a feature's entries to the developer panel. Name each subclass in `REGISTER_DEVELOPE_BUTTONS`.
/// The instance lives as long as the engine, so actions may capture it.
class DevelopeButtonRegister {
public:
    virtual ~DevelopeButtonRegister() = default;

    /// The page below which its entries go; empty for the root.
    virtual std::string foldRoot() const = 0;
    /// Lower ones run first.
    virtual int index() const = 0;
    virtual void Init() = 0;

protected:
    using TextSource = Velmora::Develope::TextSource;
    using TextAction = Velmora::Develope::TextAction;

    std::string PathCombine(const std::string& subPath) const;
    /// The folder and the name.
    static std::pair<std::string, std::string> SplitPath(const std::string& path);

    void AddDelegateButton(const std::string& subPath, Engine::Action action) const;
    /// `label` gives the sub-path, and the button's name follows it.
    void AddDelegateButton(const TextSource& label, Engine::Action action) const;
    void AddLabel(const std::string& subPath, TextSource text) const;
    void AddDelegateButtonWithLabel(const std::string& subPath, TextSource text, Engine::Action action) const;
    void AddInput(const std::string& subPath, TextAction action) const { AddInput(subPath, {}, std::move(action)); }
    void AddInput(const std::string& subPath, std::string defaultText, TextAction action) const;
};

namespace Velmora::Develope::DevUtility {

using RegisterFactory = std::unique_ptr<DevelopeButtonRegister> (*)();

bool AddRegisterClass(RegisterFactory make);

/// Makes one of each registered class, and runs the action, if any, on them in the order of their `index`.
void CreateInherit(const std::function<void(DevelopeButtonRegister&)>& action);

}  // namespace Velmora::Develope::DevUtility

/// Use it once, in the class's source file and namespace.
#define REGISTER_DEVELOPE_BUTTONS(Class)                                                                       \
    [[maybe_unused]] static const bool kRegistered##Class = ::Velmora::Develope::DevUtility::AddRegisterClass( \
        []() -> std::unique_ptr<DevelopeButtonRegister> { return std::make_unique<Class>(); })
