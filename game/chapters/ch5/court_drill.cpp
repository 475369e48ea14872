/*
 * Runs a number chain across a court of cells, where the player extends the chain from neighbour
 * to neighbour and numbers already given are joined on by themselves. DrillChain holds the rules
 * as a plain value; the lock keeps the live numbers in m_MyKey and builds a DrillChain through
 * Board() to ask for candidates or the next given. A tap, the start and a skip all go through
 * ChooseCircle, which updates the number, lights, line and last cell in a fixed order. InitRest
 * rebuilds the board from m_InitKey, so CloseInit has to fill that copy first.
 */
#include "game/chapters/ch5/court_drill.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr float kLightSeconds = 1;
constexpr Color kCandidate{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr char kWrongSound[] = "ErrorClick";

Node* Part(const Image* cell, const char* name) {
    return cell ? cell->GetNode()->Find(name) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(C5BaskeballLock);
REGISTER_BOARD(C5BaskeballLock);

// With no last cell, any cell that exists may be chosen. After that only empty neighbours count: a
// given is never chosen by hand, as the chain joins it when its number comes up.
std::vector<DrillChain::Move> DrillChain::Moves() const {
    std::vector<Move> moves;
    if (last < 0) {
        for (int cell = 0; cell < Count(cells); ++cell) {
            if (cells[cell] >= 0) moves.push_back(cell);
        }
        return moves;
    }
    for (const int next : neighbours[last]) {
        if (InRange(cells, next) && cells[next] == 0) moves.push_back(next);
    }
    return moves;
}

void DrillChain::Place(int cell) {
    cells[cell] = ++number;
    last = cell;
}

// Needs a last cell, since it indexes neighbours with it. With the chain at 6 it looks for a
// neighbour that holds 7.
std::optional<int> DrillChain::NextGiven() const {
    for (const int next : neighbours[last]) {
        if (InRange(cells, next) && cells[next] == number + 1) return next;
    }
    return std::nullopt;
}

// If the chain stands at 4 and the chosen cell leads to a given 6 and then a given 7, the cell
// becomes 5 and all three are returned. Place writes each given's own number over it, so the
// givens keep their values.
std::vector<int> DrillChain::Follow(int cell) {
    std::vector<int> numbered;
    for (std::optional<int> next = cell; next; next = NextGiven()) {
        Place(*next);
        numbered.push_back(*next);
    }
    return numbered;
}

void C5BaskeballLock::Describe(Type<C5BaskeballLock>& type) {
    using Lock = C5BaskeballLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_MoveArrays>()
        .Field<&Lock::m_LineObject>()
        .Field<&Lock::m_LineParent>()
        .Field<&Lock::m_ChooseBgSprite>()
        .Field<&Lock::m_SkipKey>();
}

void C5BaskeballLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    const int cells = Count(m_MyKey);
    data.Length(m_Triggers, cells).Length(m_MoveArrays, cells).Length(m_ChooseBgSprite, 2).Positive(m_Row);
    data.Set(m_LineObject).Set(m_LineParent).Length(m_SkipKey, DrillChain::kLast - 1).Below(m_SkipKey, cells);
    for (const CustomArrays& around : m_MoveArrays) data.Below(m_MoveArrays, around.Array, cells);
    for (const Image* cell : m_Triggers) {
        const Node* text = Part(cell, "Text");
        const Node* button = Part(cell, "button");
        const Node* light = Part(cell, "light");
        data.That(m_Triggers,
                  text && text->Get<Text>() && button && button->Get<Image>() && light && light->Get<Image>(),
                  "needs children \"Text\", \"button\" and \"light\" on every cell");
    }
    // With more cells than the chain's numbers, a given could be passed by; a given 2 would be joined on at the start,
    // and the skip would then number the path one too far.
    data.That(m_MyKey, std::ranges::count_if(m_MyKey, [](int value) { return value >= 0; }) == DrillChain::kLast,
              "needs exactly 21 cells");
    data.That(m_MyKey, std::ranges::count(m_MyKey, 1) == 1, "needs exactly one start, 1");
    data.That(m_MyKey, std::ranges::count(m_MyKey, 2) == 0, "must not give 2");
    data.That(m_MyKey, std::ranges::all_of(m_MyKey, [](int value) { return value <= DrillChain::kLast; }),
              "gives a number above 21");
    // The walk below indexes m_MyKey and m_MoveArrays by the path's cells, so it needs the lengths
    // and ranges checked above.
    if (!data) return;
    // The skip numbers its path without the givens' help, so the path must pass each given at its number.
    int from = static_cast<int>(std::ranges::find(m_MyKey, 1) - m_MyKey.begin());
    for (int step = 0; step < Count(m_SkipKey); ++step) {
        const int cell = m_SkipKey[step];
        const bool isNext = std::ranges::count(m_MoveArrays[from].Array, cell) == 1;
        // The path leaves out the start, which holds 1, so step 0 is number 2 and the last of its
        // 20 steps is 21.
        const bool agrees = m_MyKey[cell] == 0 || m_MyKey[cell] == step + 2;
        data.That(m_SkipKey, isNext && agrees, "must go from cell to neighbouring cell past each given at its number");
        from = cell;
    }
}

int C5BaskeballLock::StartCell() const {
    const auto start = std::ranges::find(m_InitKey, 1);
    return start == m_InitKey.end() ? -1 : static_cast<int>(start - m_InitKey.begin());
}

void C5BaskeballLock::CloseInit() {
    LockBase::CloseInit();
    m_InitKey = m_MyKey;
    SetKey();
    m_InitBeforeSelect = StartCell();
    if (IsTouch()) ChooseCircle(m_InitBeforeSelect, false);
}

// Puts the layout's numbers back on the cells but leaves m_ChooseVaule and the lines alone;
// InitRest resets those.
void C5BaskeballLock::SetKey() {
    m_MyKey = m_InitKey;
    for (int cell = 0; cell < Count(m_MyKey); ++cell) {
        if (IsMissing(cell)) {
            m_Triggers[cell]->GetNode()->SetActive(false);
            continue;
        }
        SetText(cell, m_MyKey[cell]);
        SetButton(cell, m_MyKey[cell] != 0);
        if (m_MyKey[cell] == 1) m_BeforeSelect = cell;
    }
}

void C5BaskeballLock::SetText(int cell, int number) const {
    Part(m_Triggers[cell], "Text")->Get<Text>()->SetText(number == 0 ? "" : std::to_string(number));
}

void C5BaskeballLock::SetButton(int cell, bool isNumbered) const {
    Part(m_Triggers[cell], "button")->Get<Image>()->SetSprite(m_ChooseBgSprite[isNumbered ? 1 : 0]);
}

void C5BaskeballLock::ShowLight(int cell, bool on) const {
    Image* light = Part(m_Triggers[cell], "light")->Get<Image>();
    // ChooseCircle fades every light out and then the candidates in, so a candidate's fade-out has
    // to be killed before its fade-in starts. The colour keeps the current alpha, which lets the
    // fade go on from there without a jump.
    Tweens::Kill(light);
    if (on) light->SetColor(kCandidate.WithAlpha(light->GetColor().a));
    Tweens::Fade(light, on ? 1 : 0, kLightSeconds);
}

// The last cell is passed in because m_BeforeSelect still names the previous one when ChooseCircle
// calls this.
std::vector<int> C5BaskeballLock::GetChooseIndex(int cell) const {
    DrillChain chain = Board();
    chain.last = cell;
    return chain.Moves();
}

// Before the first choice the list is unset and any cell passes. A cell found twice in the list is
// refused, so a neighbour list must name each cell once.
bool C5BaskeballLock::IsSelectedChoose(int cell) const {
    return !m_ChooseIndexList || std::ranges::count(*m_ChooseIndexList, cell) == 1;
}

DrillChain C5BaskeballLock::Board() const {
    DrillChain chain{.cells = m_MyKey, .last = m_ChooseIndexList ? m_BeforeSelect : -1, .number = m_ChooseVaule};
    for (const CustomArrays& around : m_MoveArrays) chain.neighbours.push_back(around.Array);
    return chain;
}

void C5BaskeballLock::ChooseCircle(int cell, bool single) {
    for (std::optional<int> next = cell; next;) {
        const int at = *next;
        ++m_ChooseVaule;
        for (int other = 0; other < Count(m_MyKey); ++other) {
            if (!IsMissing(other)) ShowLight(other, false);
        }
        m_ChooseIndexList = GetChooseIndex(at);
        for (const int candidate : *m_ChooseIndexList) ShowLight(candidate, true);
        // The line runs from m_BeforeSelect to the new cell, so it is drawn before m_BeforeSelect
        // moves on. The start has no cell before it and gets no line.
        if (at != m_InitBeforeSelect) CloneLine(at);
        SetButton(at, true);
        SetText(at, m_ChooseVaule);
        m_MyKey[at] = m_ChooseVaule;
        m_BeforeSelect = at;
        // A skip's path names the givens too; joining them here as well would number them twice.
        if (single) break;
        next = Board().NextGiven();
    }
    m_IsTouch = false;
    // A skip numbers its path one cell at a time, and opens the lock itself at the end.
    if (m_ChooseVaule >= DrillChain::kLast && !m_IsSkip) LockOpen();
}

void C5BaskeballLock::CloneLine(int cell) {
    const Node* from = m_Triggers[m_BeforeSelect]->GetNode();
    Node* line = Clone(m_LineObject, m_LineParent);
    line->SetScale(1);
    line->SetAnchoredPosition(from->AnchoredPosition());
    m_LineList.push_back(line);
    line->SetActive(true);
    const int b = m_BeforeSelect, r = m_Row;
    // An angle of 0 points right and positive angles turn anticlockwise. With 5 cells in a row and
    // the chain on cell 7, cell 8 keeps 0, cell 2 above gets 90 and cell 13 at the lower right
    // gets -45. The tests are distinct only from 3 cells in a row upwards.
    float turn = 0;
    if (cell == b - 1) turn = -180;
    if (cell == b + r) turn = -90;
    if (cell == b - r) turn = 90;
    if (cell == b - r + 1) turn = 45;
    if (cell == b + r + 1) turn = -45;
    if (cell == b - r - 1) turn = 135;
    if (cell == b + r - 1) turn = -135;
    line->SetRotation(turn);
}

void C5BaskeballLock::ClearLine() {
    for (Node* line : m_LineList) Destroy(line);
    m_LineList.clear();
}

// The count goes back to 0 first, so that ChooseCircle numbers the start 1 again. The old lines
// are cleared before it runs, since it may add new ones.
void C5BaskeballLock::InitRest() {
    m_ChooseVaule = 0;
    m_BeforeSelect = m_InitBeforeSelect;
    SetKey();
    ClearLine();
    ChooseCircle(m_InitBeforeSelect, false);
}

void C5BaskeballLock::Btn_TriggerClick(int index) {
    if (!IsPlayable() || !InRange(m_MyKey, index)) return;
    if (m_IsTouch) return InitRest();
    if (!IsSelectedChoose(index)) return PlayEffect(kWrongSound);
    if (!m_TriggersSound.empty()) PlayEffect(m_TriggersSound);
    // Has to be cleared before ChooseCircle, which opens the lock at the last number only when no
    // skip is set.
    m_IsSkip = false;
    m_IsTouch = true;
    ChooseCircle(index, false);
}

void C5BaskeballLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // Clears whatever the player had numbered and leaves the chain at 1, so the path's cells
        // receive 2 to 21. As m_IsSkip is set, ChooseCircle does not call back into LockOpen at
        // 21.
        InitRest();
        for (const int cell : m_SkipKey) ChooseCircle(cell, true);
    }
    LockBase::LockOpen();
}

void C5BaskeballLock::LockReset() {
    if (m_IsTouch || !IsPlayable()) return;
    LockBase::LockReset();
    InitRest();
}

}  // namespace Hollowmere
