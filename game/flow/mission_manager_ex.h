#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/data/namespace.h"

namespace Hollowmere {

class MissionSceneBase;
class PanelBase;
class PopBase;

/// Scene objects by name, in the order in which the names were first entered.
template <class T>
class NameRegistry {
public:
    struct Entry {
        std::string name;
        Ref<T> object;
    };

    /// Null for an unknown name and for an object that has been destroyed.
    T* Find(std::string_view name) const {
        const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
        return entry == m_Entries.end() ? nullptr : entry->object.Get();
    }
    /// Takes the place of an earlier object of that name.
    void Set(const std::string& name, T* object) {
        const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
        if (entry == m_Entries.end()) {
            m_Entries.push_back({name, object});
        } else {
            entry->object = object;
        }
    }
    void Clear() { m_Entries.clear(); }

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};

/// The open chapter's panels, pop-ups and scenes by the names of their nodes.
class MissionManagerEx {
public:
    static MissionManagerEx& Instance();

    void AddPanelDic(PanelBase* panel);
    void AddPopBaseDic(PopBase* pop);
    /// Refuses a name that is taken.
    void AddMissionSceneDic(MissionSceneBase* scene);
    MissionSceneBase* GetMissionSceneBase(std::string_view name) const { return missionSceneDic.Find(name); }
    void ClearAll();
    void OpenMission() {}

    NameRegistry<PanelBase> m_PanelDic;
    NameRegistry<PopBase> m_PopsDic;
    NameRegistry<MissionSceneBase> missionSceneDic;
};

}  // namespace Hollowmere
