/*
 * Compares the bounds of a list with those of its view, both in canvas space, and shows or hides a
 * mark at either end. Wanted makes the decision for both OnUpdate, which applies it, and
 * SecondsUntilDue, which asks for an update only while a mark differs from it. Taps on the marks
 * come in through Scroll. Incomplete data turns all of this off.
 */
#include "game/windows/widgets/overflow_marks.h"

#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"

namespace Hollowmere {
namespace {

// In canvas units; less than this beyond an edge doesn't count as hidden.
constexpr float kLeastHidden = 20;
/// Of the view's height: what was at its edge stays in sight after a tap on a mark.
constexpr float kPage = 0.75f;

}  // namespace

REGISTER_COMPONENT(OverflowMarks);

void OverflowMarks::Describe(Type<OverflowMarks>& type) {
    type.Field<&OverflowMarks::m_View>()
        .Field<&OverflowMarks::m_Content>()
        .Field<&OverflowMarks::m_Above>()
        .Field<&OverflowMarks::m_Below>()
        .Operation("ShowAbove", &OverflowMarks::ShowAbove)
        .Operation("ShowBelow", &OverflowMarks::ShowBelow);
}

void OverflowMarks::Check(DataCheck& check) const {
    check.Require(m_View && m_Content && m_Above && m_Below, "needs a view, its content and two marks");
}

void OverflowMarks::Scroll(float direction) {
    if (HasBadData()) return;
    // A view 400 high moves by 300, negative for the upper mark.
    if (ScrollView* scroll = m_View->Get<ScrollView>())
        scroll->ScrollBy({0, direction * kPage * m_View->CanvasBounds().Size().y});
}

std::pair<bool, bool> OverflowMarks::Wanted() const {
    const Rect view = m_View->CanvasBounds(), content = m_Content->CanvasBounds();
    // A list that barely exceeds its view gets no marks, wherever it is scrolled. With a view from
    // 0 to 400, content from -150 to 450 is 600 high and passes both edges by more than 20, so
    // both marks show.
    const bool isLong = content.Size().y > view.Size().y + kLeastHidden;
    return {isLong && content.max.y > view.max.y + kLeastHidden, isLong && content.min.y < view.min.y - kLeastHidden};
}

void OverflowMarks::OnUpdate() {
    if (HasBadData()) return;
    const auto [above, below] = Wanted();
    m_Above->SetActive(above);
    m_Below->SetActive(below);
}

double OverflowMarks::SecondsUntilDue() const {
    if (HasBadData()) return Time::kNeverDue;
    const auto [above, below] = Wanted();
    // Must rest on the same test as OnUpdate: if they differed, a mark could stay wrong or updates
    // could be asked for without end.
    return Time::DueWhile(above != m_Above->IsActive() || below != m_Below->IsActive());
}

}  // namespace Hollowmere
