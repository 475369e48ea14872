#pragma once

#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A stroke over three rows of three dots, numbered 1 to 9 from the top left. Each segment between two dots stands
/// for a letter, whichever way it is drawn; a segment that has none, or whose letter the stroke already has, adds
/// nothing, so a dot may be passed again from another side.
struct DotStroke {
    /// The dot's column and row, each -1, 0 or 1 with row 1 at the top, of a point in the grid's plane.
    static std::optional<Int2> DotAt(Vec2 point, Vec2 interval, float dotSize);
    static int Number(Int2 dot) { return dot.x - 3 * dot.y + 5; }
    /// The letter of the segment between two dots, if it has one.
    static std::optional<char> Letter(int from, int to);

    void Begin(int dot);
    /// True when the segment to the dot added its letter.
    bool Reach(int dot);
    /// As many letters as the answer, each of them in it: the order does not matter.
    bool Matches(std::string_view answer) const;

    std::string letters;
    int last = 0;  ///< the dot the stroke ends on
    bool isStarted = false;
};

/// The phone in the lighthouse, locked by a pattern drawn over its dots. Once open, its screen pages sideways.
class M3Lighthouse2DrawSpell : public LockBase, public DragHandler {
public:
    static void Describe(Type<M3Lighthouse2DrawSpell>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    /// A skip shows the finished stroke with every dot lit.
    void LockOpen() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void ShowMessage() { MoveMessage(true); }
    void HideMessage() { MoveMessage(false); }
    void Btn_Like();

    const DotStroke& Stroke() const { return m_Stroke; }

private:
    void AddSegment(Int2 from, Int2 to);
    void Wipe();
    void SetTitle(std::string_view textId) const;
    void MoveMessage(bool isShown);
    Vec2 DotPoint(Int2 dot) const { return {m_Interval.x * dot.x, m_Interval.y * dot.y}; }
    std::optional<Int2> DotUnder(const PointerEvent& event) const;

    Node* m_Trans = nullptr;
    Vec2 m_Interval{100};
    int m_DotSize = 30;
    std::vector<Image*> m_LightImage;
    Image* m_Line = nullptr;  ///< a segment of the stroke, copied for each
    Node* m_LineTrans = nullptr;
    Node* m_LineOver = nullptr;
    std::string m_Key = "aghmstocbk";
    Text* m_TitleText = nullptr;
    Text* m_TimesText = nullptr;
    Text* m_DayText = nullptr;
    Image* m_PhoneBgImage = nullptr;
    int m_PhoneWidth = 278;
    int m_IntervalX = 100;
    bool m_IsRight = false;  ///< resting at + m_PhoneWidth / 2; settling at the other side saves "PhoneSmallGame"
    Vec2 m_BeginPoint{0};
    Image* m_MessageImage = nullptr;
    bool m_IsShowMessage = false;

    DotStroke m_Stroke;
    Int2 m_LastDot{0};
    std::vector<Node*> m_Segments;
    bool m_IsPaging = false;
};

}  // namespace Hollowmere
