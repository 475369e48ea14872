/*
 * Delivers named notifications to the functions registered for them. A shared template keeps a
 * list of listeners for each name, and two centres offer it under their own method names, each
 * with its own enum and global instance. Listeners run during the call, in the order they were
 * added, and one that throws stops those after it. The owner pointer is only compared, never
 * followed, so owners must take their listeners back before anything these use is destroyed.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/global.h"

/// Listeners by notification name, each registered for an owner that can take all of its own back.
template <class Name>
class NotificationRegistry {
public:
    using Listener = std::function<void(const std::any& args)>;

protected:
    void Add(Listener action, const void* regTaget, Name enumName) {
        // Duplicates are kept: a listener added twice is called twice.
        notifyDic[enumName].push_back({regTaget, std::move(action)});
    }

    void RemoveAllOf(const void* regTaget) {
        // Goes through every name, so the owner need not remember where it registered. Emptied
        // lists stay in the map.
        for (auto& [name, listeners] : notifyDic) {
            std::erase_if(listeners, [&](const NotCenterStruct& entry) { return entry.regTaget == regTaget; });
        }
    }

    void Notify(Name enumName, const std::any& args) const {
        const auto found = notifyDic.find(enumName);
        if (found == notifyDic.end()) return;
        // Walks a copy, since a listener may add or remove others and so change the list. Such
        // changes count from the next call; a listener removed during this one still runs.
        for (const NotCenterStruct& entry : std::vector(found->second)) entry.action(args);
    }

private:
    struct NotCenterStruct {
        const void* regTaget;
        Listener action;
    };

    std::map<Name, std::vector<NotCenterStruct>> notifyDic;
};

namespace Hollowmere {

enum class NotificationName { RefreshGlod, RefreshLanguage, Combi, ShowCrusor, ShowImage };

class NotificationCenter : public NotificationRegistry<NotificationName> {
public:
    static NotificationCenter& Instance() { return Engine::Global<NotificationCenter>(); }

    void add(Listener action, const void* regTaget, NotificationName enumName) {
        Add(std::move(action), regTaget, enumName);
    }
    void Remove(const void* regTaget) { RemoveAllOf(regTaget); }
    // Without args the listeners get an empty std::any, from which a std::any_cast to a value
    // throws.
    void Do(NotificationName enumName, const std::any& args = {}) const { Notify(enumName, args); }
};

}  // namespace Hollowmere

namespace Velmora::SDK {

enum class NotificationName { RefreshGlod, RefreshLanguage };

class NotificationCenter : public NotificationRegistry<NotificationName> {
public:
    static NotificationCenter& Instance() { return Engine::Global<NotificationCenter>(); }

    void addObserver(Listener action, const void* regTaget, NotificationName enumName) {
        Add(std::move(action), regTaget, enumName);
    }
    void RemoveObserver(const void* regTaget) { RemoveAllOf(regTaget); }
    void DoNotificationCenter(NotificationName enumName, const std::any& args = {}) const { Notify(enumName, args); }
};

}  // namespace Velmora::SDK
