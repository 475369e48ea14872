/*
 * Answers which transformations a mission has, which of them are done and what they are called.
 * Init fills both tables, so it has to run before any lookup. The rows hold no progress: a row's
 * BeforeName is looked up through DataMgr::IsDo on each call, so the answers follow the open
 * chapter's store.
 */
#include "game/data/content/transformation_manager.h"

#include "engine/base/lists.h"
#include "game/data/data_mgr.h"
#include "game/data/table_reader.h"

namespace Hollowmere {

void TransformationManager::Init() {
    m_TransformationData = ReadRequiredTable<TransformationInfo>("TransformationData", "transformationData");
    m_TransformationWordData = WordTable::Load("TransformationWord", "transformationWord");
}

const TransformationInfo* TransformationManager::GetTransformationInfoForName(std::string_view name) const {
    return FirstRow(m_TransformationData, &TransformationInfo::BeforeName, name);
}

std::vector<const TransformationInfo*> TransformationManager::GetTransformationForMission(int mission) const {
    return RowsInSection(m_TransformationData, mission);
}

int TransformationManager::GetTransformationCountForMission(int mission) const {
    return Count(GetTransformationForMission(mission));
}

int TransformationManager::GetTransformationCompleteCountForMission(int mission) const {
    // IsDo is the predicate and BeforeName the projection: stored texts "1", "0" and none give a
    // count of 1.
    return static_cast<int>(
        std::ranges::count_if(GetTransformationForMission(mission), DataMgr::IsDo, &TransformationInfo::BeforeName));
}

const TransformationInfo* TransformationManager::GetTransformationForMissionUnlock(int mission) const {
    for (const TransformationInfo* row : GetTransformationForMission(mission)) {
        if (!DataMgr::IsDo(row->BeforeName)) return row;
    }
    // Also reached when the mission has no rows, so null does not prove that something was caught.
    LogInfo("没有未解锁的变形物");
    return nullptr;
}

std::string TransformationManager::GetTransformationNameForMission(int mission) const {
    const TransformationInfo* first = FirstRow(m_TransformationData, &TransformationInfo::InSection, mission);
    return first ? GetTransformationWord(first->Name) : std::string();
}

}  // namespace Hollowmere
