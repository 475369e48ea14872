#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/realm.h"
#include "game/data/mission_name.h"

namespace Hollowmere {

class MissionBase;
class MissionSceneBase;

/// Builds and tears down chapters, and switches between a chapter's full-screen scenes.
class MissionManager : public Component {
public:
    static MissionManager& Instance();

    /// `LastMission`, with -1 read as 0.
    static int GetNowChapter();
    /// The names of a chapter's template and picture archives.
    static std::string LoadNowChapterAsset(int chapter = GetNowChapter()) { return ChapterTemplateArchive(chapter); }
    static std::string LoadNowTexturesAsset(int chapter = GetNowChapter()) { return ChapterTextureArchive(chapter); }
    /// Whether this is a later chapter that the installed game does not have.
    static bool IsStillToCome(int chapter);
    /// Loads both archives, unless the chapter is still to come.
    static void LoadArchives(int chapter);

    void Init();
    /// Opens the saves of `LastMission`, then builds and opens the chapter. Logs an error and gives false, with no
    /// chapter open, when it has no template.
    bool OpenMission(MissionName name);
    /// Closes the chapter and drops all that it had set going.
    void CloseMissionNow();
    /// Destroys the chapter without closing it.
    void ClearAll();
    /// `Mission0` when none is open.
    MissionName GetNowMissionName() const;
    void CompleteChapter() {}

    void OpenMissionScene(MissionSceneBase* scene, Action action = {});
    void OpenMissionSceneNoAnim(MissionSceneBase* scene, Action action = {});
    MissionSceneBase* OpenMissionSceneByName(std::string_view name, bool isAnim);
    void CloseMissionScene(MissionSceneBase* scene, Action action = {});

    /// Everything that goes away with the chapter is instantiated into this.
    const Realm& GetRealm() const { return m_Realm; }

    Ref<MissionBase> m_MissionNow;
    Ref<MissionSceneBase> NowOpenScene;

private:
    void OpenSaves();
    void ShowScene(MissionSceneBase* scene);

    Node* m_MissionParent = nullptr;
    MissionName m_NowName = MissionName::Mission0;
    Realm m_Realm;
};

}  // namespace Hollowmere
