#pragma once

#include "engine/input/pointer.h"
#include "game/framework/conditions.h"

// Spots that answer a tap and keep no state of their own.

namespace Hollowmere {

class OperationItem;

/// Only talks: a dialogue, a remark at the top, or both.
class ComponentChat : public Component, public PointerClickHandler {
public:
    static void Describe(Type<ComponentChat>& type);

    void OnLoaded() override { MakeTouchable(GetNode()); }
    void OnPointerClick(const PointerEvent& event) override;

    std::string m_NextTopTipId;
    std::string m_FirstChatId;
    bool m_IsSave = true;
    /// The spot falls silent once this key, or this hotspot, is done.
    std::string m_lastOperationName;
    OperationItem* m_LastOperation = nullptr;
    std::string m_SoundName = "TouchButton";
    OpenType m_OpenType = OpenType::OpenTypeNone;
};

struct OperationDoItem {
    static void Describe(Type<OperationDoItem>& type);

    std::string m_OperationName;
    std::string m_Tip;  ///< a dialogue, or else a top text
    bool m_IsChat = true;
};

/// A gate: it gives the tip of the first step that is not done, or else fires its event.
class OperationDo : public Component, public PointerClickHandler {
public:
    static void Describe(Type<OperationDo>& type);

    void OnPointerClick(const PointerEvent& event) override;

    std::vector<OperationDoItem> m_Items;
    Event OnClickCall;
};

}  // namespace Hollowmere
