/*
 * Shows and hides a window together with its sound and pop-in motion. Opening activates the node,
 * brings it in front of its siblings and restarts the motion; closing rewinds the motion and
 * deactivates the node, which stays alive for another opening.
 */
#include "game/windows/window_base.h"

#include "engine/scene/type.h"
#include "engine/ui/image.h"

namespace Hollowmere {

REGISTER_COMPONENT(WindowBase);

void WindowBase::Describe(Type<WindowBase>& type) {
    type.Extends<GameBase>()
        .Field<&WindowBase::m_Depth>()
        .Field<&WindowBase::OpenWindowSoundName>()
        .Field<&WindowBase::CloseWindowSoundName>()
        .Field<&WindowBase::m_PopScaleTrans>()
        .Field<&WindowBase::m_MaskImage>()
        .Operation("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
}

void WindowBase::Init(WindowName name) {
    m_WindowName = name;
    m_PopIn.Init(m_PopScaleTrans, m_MaskImage);
}

void WindowBase::Open() {
    // An empty name makes the opening silent; a window whose data sets none keeps the default from
    // the header.
    if (!OpenWindowSoundName.empty()) PlayEffect(OpenWindowSoundName);
    SetActive(true);
    GetNode()->MoveToFront();
    IsOpen = true;
    m_PopIn.Restart();
}

void WindowBase::Close() {
    if (!CloseWindowSoundName.empty()) PlayEffect(CloseWindowSoundName);
    m_PopIn.Rewind();
    SetActive(false);
    IsOpen = false;
}

}  // namespace Hollowmere
