#pragma once

#include <map>

#include "game/windows/window_base.h"

namespace Hollowmere {

/// For developers: jumps to any room of the open chapter.
class Window_Map : public Window<Window_Map, WindowName::Window_Map> {
public:
    static void Describe(Type<Window_Map>& type);

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Open() override;
    void Btn_GoPanel(const std::string& panName);

private:
    void CreateBtn();

    Node* m_MaskTrans = nullptr;
    Node* m_Scenes = nullptr;
    int NowChapter = 0;  ///< the one that the buttons were made for
    std::map<std::string, Node*> m_DicBtns;
};

}  // namespace Hollowmere
