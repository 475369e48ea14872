#pragma once

#include "game/windows/window_base.h"

namespace Engine {
class Dropdown;
class InputField;
}  // namespace Engine

namespace Hollowmere {

class Window_Start;

/// For developers: jumps between chapters and days, grants things, wipes saves and tries adverts.
class Window_Test : public Window<Window_Test, WindowName::Window_Test> {
public:
    /// What `OnClickButton` does. Most read a number field, and do nothing when it holds no number.
    enum Batch {
        kSetDay,
        kGoToEnd,
        kFinishChapters,
        kTransformations,
        kClues,
        kDialogues,
        kScore,
        kInterstitial,
        kAdvertOffer
    };

    static void Describe(Type<Window_Test>& type);

    void OnCreate() override;
    void Open() override;

    /// Then skips the tutorials, refreshes the home and closes. Needs the home window.
    void OnClickButton(int index);
    void Btn_TestClose() { Close(); }
    void Btn_AddGlobal();
    /// Lets rooms be turned over.
    void Btn_DL();
    void Btn_GoMission(int index);
    /// Skips the opening and both tutorials.
    void Btn_BreakHands();
    void HideUi();
    void GOMission();
    void AddDay() { MoveDay(1); }
    void JianDay() { MoveDay(-1); }
    void OnClickArrange();
    void OnClickNegotiate();
    // These three try out the chat and the score window.
    void AddConsciousness();
    void DeleteConsciousness();
    void DeleteAllConsciousness();
    void Btn_End();
    void Btn_DeleteInfos();
    void Btn_DeleteInfos(int Chapter);

private:
    void LoadSceneList(int chapter);
    void ChooseChapter();
    void ChooseScene() const;
    void ChooseItem() const;
    void MoveDay(int days);
    void RunBatch(int index, const Window_Start& home);
    void Ignore() {}

    Dropdown *m_ChapterDropdown = nullptr, *m_SceneDropdown = nullptr, *m_ItemDropdown = nullptr;
    Text* m_DayText = nullptr;
    InputField *m_DayField = nullptr, *m_MissionField = nullptr, *m_TransformationField = nullptr,
               *m_ClueField = nullptr;
    InputField *m_SayField = nullptr, *m_PlayerField = nullptr, *m_ConsciousnessField = nullptr;
};

}  // namespace Hollowmere
