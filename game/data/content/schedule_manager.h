#pragma once

#include "game/data/content/content_manager.h"

namespace Hollowmere {

/// An activity for one half of a day.
struct ScheduleInfo {
    int ID = 0;
    int ImageType = 0;
    std::string TitleName;  ///< language id, and the mission flag that says it was announced
    std::string Condition;  ///< comma-separated game flags that unlock it
    std::string Property;   ///< comma-separated changes such as "T_1": an attribute and a category
    std::string PropertyValue;
    std::string PlusRandom;  ///< the chances, out of 10, of a change's first and second tier
    std::string SubtractRandom;
    std::string RandomSubhead;
    JSON_FIELDS(ID, ImageType, TitleName, Condition, Property, PropertyValue, PlusRandom, SubtractRandom, RandomSubhead)

    // One entry for each change.
    std::vector<int> PropertyState;        ///< 0 Communication, 1 Observe, 2 Memory, 3 Inference
    std::vector<int> PropertyNumber;       ///< the category: small gain, large gain, small loss, large loss
    std::vector<int> PropertyRandomValue;  ///< as last rolled

    std::vector<std::string> Subtitle;  ///< the parts of `RandomSubhead`
};

/// A selection of the manager's activities.
struct ScheduleData {
    std::vector<ScheduleInfo*> scheduleData;

    /// Rolls the changes of the activity at that position, if there is one.
    void SetPropertyRandomValue(int index) const;
};

/// The activities of the day planner: which are unlocked, and what they do to the doctor's attributes.
class ScheduleManager : public ContentManager<ScheduleManager> {
public:
    static constexpr std::string_view kName = "ScheduleManager";

    void Init();
    /// Rebuilds the list of usable activities.
    void UpdateScheduleData();
    const ScheduleData& GetScheduleData() const { return m_UsableScheduleData; }
    int GetScheduleDataCount() const { return static_cast<int>(m_UsableScheduleData.scheduleData.size()); }
    /// By position among the usable ones, not by `ID`; null when out of range.
    const ScheduleInfo* GetScheduleInfoForID(int index) const;

    /// The first activity whose `Condition` contains the text anywhere.
    const ScheduleInfo* GetScheduleInfoForCondition(std::string_view condition) const;
    /// That activity, when all its other flags are done.
    const ScheduleInfo* IsUnlockSchedule(std::string_view condition) const;
    /// Announces the activity that a saved key unlocks, once.
    void ShowSchedule(std::string_view completeName) const;

    ScheduleData m_UsableScheduleData;

private:
    std::vector<ScheduleInfo> m_ScheduleData;
};

}  // namespace Hollowmere
