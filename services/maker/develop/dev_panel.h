#pragma once

#include "services/maker/develop/dev_entries.h"

namespace Velmora::Develope {

/// The panel's tree and its present page. The game neither builds nor draws it; a build that wants it calls `Init`, and
/// in a `Gui::Show` callback draws `CurrentContainer` between `SetMatrix` and `BackMatrix`.
namespace DevGUIRenderer {

/// Builds the tree from all registrations (dev_register.h).
void Init();

// Both are null before `Init`.
IDevGUIContainer* Root();
IDevGUIContainer* CurrentContainer();

bool IsOpen();
void ToggleVisible(bool isOpen);
/// Null is ignored.
void SetPannel(IDevGUIContainer* page);

/// Scales what is drawn from the panel's reference screen to the real one, and back.
void SetMatrix();
void BackMatrix();

}  // namespace DevGUIRenderer

namespace DevViewMaker {

/// Adds the entry to the page at a "/"-separated path, making the pages that are missing.
void AddContent(std::string_view path, DevEntry entry);

}  // namespace DevViewMaker

namespace Dev2UITester {
void StartTest();
}

struct DevDrawStyle {
    /// Made on first use.
    static DevDrawStyle& Get();
    DevDrawStyle();

    Engine::GuiStyle buttonStyle, labelStyle, labelBackgroundStyle;
};

bool IsLandscape();

}  // namespace Velmora::Develope
