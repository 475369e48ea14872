#pragma once

#include "game/windows/window_base.h"

namespace Hollowmere {

/// Asks for a rating. Either answer leads back to the start window.
class Window_Aprise : public Window<Window_Aprise, WindowName::Window_Aprise> {
public:
    static void Describe(Type<Window_Aprise>& type);

    using WindowBase::Init;
    void Init(WindowName name) override;
    void Close() override;
    void Btn_Aprise() { Close(); }

private:
    Text *m_ContentText = nullptr, *m_ApriseText = nullptr, *m_CancelText = nullptr;
    Node* m_MaskTrans = nullptr;
};

/// Explains the system's question about the advertising id, which follows when this closes.
class Window_Follow : public Window<Window_Follow, WindowName::Window_Follow> {
public:
    void Close() override;
};

}  // namespace Hollowmere
