#pragma once

#include "game/data/content/content_manager.h"
#include "game/data/content/word_table.h"

namespace Hollowmere {

struct TransformationInfo {
    int ID = 0;
    std::string BeforeName;  ///< its hotspot's key, done once it is caught; with "Unlock" after it, its tip was bought
    std::string Name;        ///< word id
    int InSection = 0;
    int TransformationTime = 0;      ///< seconds of the first phase
    int TransformationComeTime = 0;  ///< seconds of the second
    std::string TipsImageName;
    std::string TipsTitleName;
    int UseGold = 0;
    JSON_FIELDS(ID, BeforeName, Name, InSection, TransformationTime, TransformationComeTime, TipsImageName,
                TipsTitleName, UseGold)
};

/// The things that change shape and can be caught doing so. The counts read the open mission store.
class TransformationManager : public ContentManager<TransformationManager> {
public:
    static constexpr std::string_view kName = "TransformationManager";

    void Init();
    const TransformationInfo* GetTransformationInfoForName(std::string_view name) const;
    std::vector<const TransformationInfo*> GetTransformationForMission(int mission) const;
    int GetTransformationCountForMission(int mission) const;
    int GetTransformationCompleteCountForMission(int mission) const;
    /// The chapter's first one that is not yet caught, or null.
    const TransformationInfo* GetTransformationForMissionUnlock(int mission) const;
    /// The name of the chapter's first one.
    std::string GetTransformationNameForMission(int mission) const;
    std::string GetTransformationWord(std::string_view id) const { return m_TransformationWordData.GetTipWord(id); }

private:
    std::vector<TransformationInfo> m_TransformationData;
    WordTable m_TransformationWordData;
};

}  // namespace Hollowmere
