/*
 * Runs a seven by seven pegboard on which each column and row must hold a given number of pegs.
 * PegBoard has the rules and a solver; M5C2ConcealedLock keeps the holes in m_MyKey and builds a
 * PegBoard from them whenever it needs the counts or the verdict. In the lock, the m_Row members
 * belong to the columns and the m_List members to the rows. The m_Init counts are what is asked
 * for, while m_RowNumber and m_ListNumber are what is still missing and go to the screen.
 */
#include "game/chapters/ch5/pegboard.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr char kCircle[] = "circle";
constexpr char kText[] = "Text";
constexpr Color kMet{0, 1, 0, 1};
constexpr Color kWanting{1, 1, 1, 1};
constexpr Color kTooMany{1, 0, 0, 1};

}  // namespace

bool PegBoard::IsWhole() const {
    return Count(holes) == kSide * kSide && Count(columns) == kSide && Count(rows) == kSide;
}

// Above 0 pegs are wanting, below 0 there are too many. Holes are numbered row by row, so hole 16
// is row 2, column 2.
int PegBoard::ColumnMissing(int column) const {
    int pegs = 0;
    for (int row = 0; row < kSide; ++row) pegs += holes[row * kSide + column] == kPeg;
    return columns[column] - pegs;
}

int PegBoard::RowMissing(int row) const {
    const auto begin = holes.begin() + row * kSide;
    return rows[row] - static_cast<int>(std::count(begin, begin + kSide, kPeg));
}

std::vector<PegBoard::Move> PegBoard::Moves() const {
    std::vector<Move> moves(holes.size());
    std::iota(moves.begin(), moves.end(), 0);
    return moves;
}

void PegBoard::Play(Move hole) {
    // With three states a hole goes 0, 1, 2 and back to 0, and counts as a peg only at 1.
    if (InRange(holes, hole)) holes[hole] = (holes[hole] + 1) % states;
}

bool PegBoard::IsSolved() const {
    // The counting below indexes all three lists without checks, so their sizes are tested first.
    if (!IsWhole()) return false;
    for (int i = 0; i < kSide; ++i) {
        if (ColumnMissing(i) != 0 || RowMissing(i) != 0) return false;
    }
    return true;
}

// Fills the rows in turn, putting each row's pegs in the columns that still want the most. If
// three columns want 3, 1 and 2 and the row asks for two pegs, the first and third get them,
// leaving 2, 1 and 1. This greedy choice finds an arrangement whenever one exists, so a failure
// means that the counts cannot be met.
std::optional<std::vector<PegBoard::Move>> PegBoard::Solve() const {
    if (!IsWhole() || states < 2) return std::nullopt;
    std::vector<int> wanted = columns;
    std::vector<bool> pegged(holes.size());
    for (int row = 0; row < kSide; ++row) {
        std::vector<int> order(kSide);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, [&](int a, int b) { return wanted[a] > wanted[b]; });
        // A count above kSide would read past the end of order.
        if (rows[row] < 0 || rows[row] > kSide) return std::nullopt;
        for (int i = 0; i < rows[row]; ++i) {
            if (wanted[order[i]] <= 0) return std::nullopt;
            --wanted[order[i]];
            pegged[row * kSide + order[i]] = true;
        }
    }
    // Pegs still wanted here mean that the columns ask for more than the rows supply.
    if (std::ranges::any_of(wanted, [](int left) { return left != 0; })) return std::nullopt;
    std::vector<Move> taps;
    for (int hole = 0; hole < Count(holes); ++hole) {
        // A peg is state 1; any other state is no peg.
        int steps = 0;
        // With three states, a hole at 2 needs (1 - 2 + 3) % 3 = 2 taps to become a peg, and an
        // unwanted peg needs 2 to get back to 0. An unwanted hole at 2 is left alone.
        if (pegged[hole]) steps = (kPeg - holes[hole] + states) % states;
        if (!pegged[hole] && holes[hole] == kPeg) steps = states - 1;
        taps.insert(taps.end(), steps, hole);
    }
    return taps;
}

REGISTER_COMPONENT(M5C2ConcealedLock);
REGISTER_BOARD(M5C2ConcealedLock);

void M5C2ConcealedLock::Describe(Type<M5C2ConcealedLock>& type) {
    using Lock = M5C2ConcealedLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_CircleSprite>()
        .Field<&Lock::m_RowImage>()
        .Field<&Lock::m_ListImage>()
        .Operation("OnClickRow", &Lock::OnClickRow)
        .Operation("OnClickList", &Lock::OnClickList);
}

void M5C2ConcealedLock::Check(DataCheck& check) const {
    constexpr int kHoles = PegBoard::kSide * PegBoard::kSide;
    FieldCheck data(check, *this);
    data.That(m_Row, m_Row == PegBoard::kSide, "must be 7: the board is seven by seven")
        .Length(m_MyKey, kHoles)
        .Length(m_Triggers, kHoles)
        .AtLeast(m_CircleSprite, 2)
        .Length(m_RowImage, PegBoard::kSide)
        .Length(m_ListImage, PegBoard::kSide)
        .Below(m_MyKey, std::max(Count(m_CircleSprite), 1))
        .That(m_MyKey, !Has(m_MyKey, PegBoard::kPeg), "must start with no peg, so that the counts agree");
    for (const Image* hole : m_Triggers)
        data.That(m_Triggers, !hole || hole->GetNode()->Find<Image>(kCircle), "needs an image \"circle\" on each hole");
    for (const auto* counters : {&m_RowImage, &m_ListImage}) {
        for (const Image* counter : *counters) {
            data.That(*counters,
                      !counter || (counter->GetNode()->Find<Image>(kCircle) && counter->GetNode()->Find<Text>(kText)),
                      "needs an image \"circle\" and a text \"Text\" on each counter");
        }
    }
}

void M5C2ConcealedLock::CloseInit() {
    m_InitKey = m_MyKey;
    m_InitRowNumber.assign(std::begin(kCounts), std::end(kCounts));
    // Both lists hold the same counts before they are shuffled apart, so the columns and the rows
    // ask for the same total, without which no board could be solved.
    m_InitListNumber = m_InitRowNumber;
    Random::Shuffle(m_InitRowNumber);
    Random::Shuffle(m_InitListNumber);
    m_RowNumber = m_InitRowNumber;
    m_ListNumber = m_InitListNumber;
    InitNumber();
    LockBase::CloseInit();
}

void M5C2ConcealedLock::InitNumber() {
    for (int i = 0; i < PegBoard::kSide; ++i) {
        SetText(m_RowImage[i], m_RowNumber[i]);
        SetText(m_ListImage[i], m_ListNumber[i]);
    }
    for (Image* hole : m_Triggers) hole->GetNode()->Find<Image>(kCircle)->SetSprite(m_CircleSprite[0]);
}

// A count of 2 with three pegs in place gives -1: the number is left blank and the circle takes
// kTooMany.
void M5C2ConcealedLock::SetText(Image* counter, int number) const {
    counter->GetNode()->Find<Text>(kText)->SetText(number < 0 ? std::string() : std::to_string(number));
    counter->GetNode()->Find<Image>(kCircle)->SetColor(number == 0 ? kMet : number > 0 ? kWanting : kTooMany);
}

void M5C2ConcealedLock::SetCircleSprite(int cell) const {
    m_Triggers[cell]->GetNode()->Find<Image>(kCircle)->SetSprite(m_CircleSprite[m_MyKey[cell]]);
}

// Takes the counts asked for, not the missing ones: PegBoard subtracts the pegs itself, and
// m_RowNumber would have them taken off twice.
PegBoard M5C2ConcealedLock::Board() const {
    return {m_MyKey, Count(m_CircleSprite), m_InitRowNumber, m_InitListNumber};
}

void M5C2ConcealedLock::Btn_TriggerClick(int cell) {
    if (!InRange(m_MyKey, cell)) return;
    LockBase::Btn_TriggerClick(cell);
    m_MyKey[cell] = (m_MyKey[cell] + 1) % Count(m_CircleSprite);
    SetCircleSprite(cell);
    UpdateText();
    if (!Board().IsSolved()) return;
    m_IsSkip = false;
    LockOpen();
}

// Recounts all the lines from the board rather than adjusting two of them, so the numbers cannot
// drift from the holes.
void M5C2ConcealedLock::UpdateText() {
    const PegBoard board = Board();
    for (int i = 0; i < PegBoard::kSide; ++i) {
        m_RowNumber[i] = board.ColumnMissing(i);
        m_ListNumber[i] = board.RowMissing(i);
        SetText(m_RowImage[i], m_RowNumber[i]);
        SetText(m_ListImage[i], m_ListNumber[i]);
    }
}

void M5C2ConcealedLock::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    m_MyKey = m_InitKey;
    // Goes back to the counts now asked for, including changes made through OnClickRow and
    // OnClickList.
    m_RowNumber = m_InitRowNumber;
    m_ListNumber = m_InitListNumber;
    InitNumber();
}

// Steps the count a column asks for through 0 to 6, with 6 going back to 0, and then clears the
// board through LockReset. One step makes the column total differ from the row total, and Solve
// finds nothing until they agree again.
void M5C2ConcealedLock::OnClickRow(int column) {
    if (!IsPlayable() || !InRange(m_InitRowNumber, column)) return;
    m_InitRowNumber[column] = (m_InitRowNumber[column] + 1) % PegBoard::kSide;
    LockReset();
}

void M5C2ConcealedLock::OnClickList(int row) {
    if (!IsPlayable() || !InRange(m_InitListNumber, row)) return;
    // Changes the asked count, not m_ListNumber, because LockReset copies the one over the other.
    m_InitListNumber[row] = (m_InitListNumber[row] + 1) % PegBoard::kSide;
    LockReset();
}

}  // namespace Hollowmere
