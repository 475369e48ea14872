#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

struct ClueInfo;
struct TransformationInfo;

/// Shows a found clue's close-up at home.
class Window_Cue : public Window<Window_Cue, WindowName::Window_Cue> {
public:
    static void Describe(Type<Window_Cue>& type);

    /// Logs an error and closes when the chapter has no such close-up.
    void ShowCue(const ClueInfo& info, int mission);

private:
    Node* m_ShowClueParent = nullptr;
};

/// Says where a clue or a transformation is to be found.
class Window_CueTips : public Window<Window_CueTips, WindowName::Window_CueTips> {
public:
    static void Describe(Type<Window_CueTips>& type);

    void UpdateClue(const ClueInfo& info, int mission);
    void UpdateTransformation(const TransformationInfo& info, int mission);

private:
    void ShowTip(std::string_view words, std::string_view picture, int mission);

    Text* m_TipsText = nullptr;
    Image* m_TipsImage = nullptr;
};

}  // namespace Hollowmere
