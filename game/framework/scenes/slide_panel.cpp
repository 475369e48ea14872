#include "game/framework/scenes/slide_panel.h"

#include "engine/scene/type.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr float kScrolledEnough = 0.01f;
constexpr float kParallax = 1.3f;

}  // namespace

REGISTER_COMPONENT(MSlidePanelBase);
REGISTER_COMPONENT(CorridorScrollView);

void MSlidePanelBase::Describe(Type<MSlidePanelBase>& type) {
    type.Extends<MPanelBase>().Field<&MSlidePanelBase::m_handeItem>().Field<&MSlidePanelBase::m_ScrollRect>();
}

Node* MSlidePanelBase::Content() const {
    return m_ScrollRect && m_ScrollRect->scrollRect ? m_ScrollRect->scrollRect->Content() : nullptr;
}

void MSlidePanelBase::Open() {
    MPanelBase::Open();
    Node* content = Content();
    if (!content) return;
    content->SetAnchoredPosition({GetFloat(m_OperationName + "x", (content->Size().x - kStageSize.x) / 2), 0});
    m_ScrollRect->OnValueChanged(Vec2(0));
}

void MSlidePanelBase::Close() {
    MPanelBase::Close();
    if (const Node* content = Content()) SaveFloat(m_OperationName + "x", content->AnchoredPosition().x);
}

void MSlidePanelBase::OnValueChanged(Vec2 position) {
    if (m_handeItem && m_handeItem->Value() == 0 && position.x > kScrolledEnough) m_handeItem->OnPointerClickSave(true);
}

void CorridorScrollView::Describe(Type<CorridorScrollView>& type) {
    type.Extends<GameBase>()
        .Field<&CorridorScrollView::scrollRect>()
        .Field<&CorridorScrollView::m_FgGroup>()
        .Field<&CorridorScrollView::m_Base>();
}

void CorridorScrollView::OnLoaded() {
    if (scrollRect) scrollRect->onValueChanged.Add([this] { OnValueChanged(scrollRect->NormalizedPosition()); });
}

void CorridorScrollView::OnValueChanged(Vec2 position) {
    if (scrollRect && scrollRect->Content())
        Extension::SetX(m_FgGroup, scrollRect->Content()->AnchoredPosition().x * kParallax);
    if (m_Base) m_Base->OnValueChanged(position);
}

}  // namespace Hollowmere
