/*
 * Gear grids in which one turn runs on from gear to gear, and two locks: one built on those grids,
 * one that counts lamps lit by pins. GearGrid works out a whole chain at once, while the gear lock
 * plays the same rule one tween at a time and looks for a solved stage when the chain leaves the
 * grid. CloseInit copies the scene's start values before the first SetStage, since play overwrites
 * them and resets read the copies. In the pin lock the count changes at the tap, and the lamps
 * follow in sequences.
 */
#include "game/chapters/ch3/lighthouse_gears.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kStages = 3;
constexpr float kTurnSeconds = 0.5f, kCoverSeconds = 1, kLampSeconds = 0.1f, kPinSeconds = 0.2f;
constexpr float kLeftDoorX = -600, kRightDoorX = 500;
// Steps in columns and rows, indexed by a gear's value. Rows count downwards: on a grid three
// columns wide, gear 4 at (1, 1) with value 0 points at (1, 0), which is gear 1.
constexpr Int2 kPointed[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

// Plays the turns on a copy, because a gear met twice in one chain points elsewhere the second
// time. A gear turns first and is read afterwards: with three columns and two rows, gear 4 at
// value 0 turns to 1 and passes to gear 5; if that goes from 1 to 2, it points below the last row
// and the chain is 4, 5.
std::optional<std::vector<int>> GearGrid::Chain(int gear) const {
    GearGrid grid = *this;
    std::vector<int> chain;
    while (Count(chain) < kLongestChain) {
        chain.push_back(gear);
        grid.Turn(gear);
        const Int2 at = Int2(gear % columns, gear / columns) + kPointed[grid.values[gear]];
        if (at.x < 0 || at.y < 0 || at.x >= columns || at.y >= rows) return chain;
        gear = at.y * columns + at.x;
    }
    // Reached once 200 gears have turned and the last still points inside the grid.
    return std::nullopt;
}

// A backward turn adds one notch less than a full circle, which keeps the remainder from going
// negative: with four notches, 0 goes to (0 + 3) % 4 = 3.
void GearGrid::Turn(int gear) {
    const bool isReversed = std::ranges::find(reverse, gear) != reverse.end();
    values[gear] = (values[gear] + (isReversed ? notches - 1 : 1)) % notches;
}

std::vector<GearGrid::Move> GearGrid::Moves() const {
    std::vector<Move> moves;
    for (int gear = 0; gear < Count(values); ++gear) {
        if (Chain(gear)) moves.push_back(gear);
    }
    return moves;
}

// Chain has turned a copy in this same order, so repeating the turns here ends on the same board.
// A chain that does not end gives an empty list and leaves the values as they were.
void GearGrid::Play(Move gear) {
    for (const int turned : Chain(gear).value_or(std::vector<int>{})) Turn(turned);
}

REGISTER_COMPONENT(M3LighthouseGearLock);
REGISTER_BOARD(M3LighthouseGearLock);
REGISTER_COMPONENT(M3LighthouseGearStarLock);

void M3LighthouseGearLock::Describe(Type<M3LighthouseGearLock>& type) {
    using Lock = M3LighthouseGearLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_MyKey1>()
        .Field<&Lock::m_MyKey2>()
        .Field<&Lock::m_MyKey3>()
        .Field<&Lock::m_Key1>()
        .Field<&Lock::m_Key2>()
        .Field<&Lock::m_Key3>()
        .Field<&Lock::m_RotateTrans1>()
        .Field<&Lock::m_RotateTrans2>()
        .Field<&Lock::m_RotateTrans3>()
        .Field<&Lock::m_Reverse1>()
        .Field<&Lock::m_Reverse2>()
        .Field<&Lock::m_Reverse3>()
        .Field<&Lock::m_Row>()
        .Field<&Lock::m_List>()
        .Field<&Lock::m_CustomsObject>();
}

// Any stage other than 0 or 1 falls to the third set, here and in the selectors below, so the
// caller has to check the number.
std::vector<int>& M3LighthouseGearLock::Values(int stage) {
    return stage == 0 ? m_MyKey1 : stage == 1 ? m_MyKey2 : m_MyKey3;
}
const std::vector<int>& M3LighthouseGearLock::Start(int stage) const {
    return stage == 0 ? m_Start1 : stage == 1 ? m_Start2 : m_Start3;
}
const std::vector<int>& M3LighthouseGearLock::Key(int stage) const {
    return stage == 0 ? m_Key1 : stage == 1 ? m_Key2 : m_Key3;
}
const std::vector<int>& M3LighthouseGearLock::Reverse(int stage) const {
    return stage == 0 ? m_Reverse1 : stage == 1 ? m_Reverse2 : m_Reverse3;
}
const std::vector<Node*>& M3LighthouseGearLock::Gears(int stage) const {
    return stage == 0 ? m_RotateTrans1 : stage == 1 ? m_RotateTrans2 : m_RotateTrans3;
}

void M3LighthouseGearLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.That(Stages() >= 1 && Stages() <= kStages, "needs one cover for each of one to three stages")
        .Length(m_Row, Stages())
        .Length(m_List, Stages())
        .That(m_MaxKey == 4, "a gear points four ways");
    // The loop below reads both lists by stage, so it cannot run when either has the wrong length.
    if (Count(m_Row) != Stages() || Count(m_List) != Stages()) return;
    for (int stage = 0; stage < Stages(); ++stage) {
        const int gears = m_Row[stage] * m_List[stage];
        const std::vector<int>& start = stage == 0 ? m_MyKey1 : stage == 1 ? m_MyKey2 : m_MyKey3;
        data.That(Count(start) == gears && Count(Key(stage)) == gears && Count(Gears(stage)) == gears,
                  "each stage needs a start, a target and a gear for every cell of its grid");
        // Without this the loop over the cells could read past the target's values.
        if (Count(Key(stage)) != gears) continue;
        // A target whose arrows all lead off the grid can be reached from anywhere, and its last chain ends.
        const GearGrid grid = GridOf(stage, Key(stage));
        for (int gear = 0; gear < gears; ++gear) {
            // The clamp keeps a value outside 0 to 3 from indexing past kPointed while the data is
            // still being checked.
            const Int2 at =
                Int2(gear % grid.columns, gear / grid.columns) + kPointed[std::clamp(grid.values[gear], 0, 3)];
            data.That(at.x < 0 || at.y < 0 || at.x >= grid.columns || at.y >= grid.rows,
                      "every gear of a target must point off the grid");
        }
    }
    for (const Node* cover : m_CustomsObject)
        data.That(cover && cover->Find("leftDoor") && cover->Find("rightDoor"), "each cover needs both doors");
}

GearGrid M3LighthouseGearLock::GridOf(int stage, const std::vector<int>& values) const {
    return {values, Key(stage), Reverse(stage), m_Row[stage], m_List[stage], m_MaxKey};
}

// After the last stage m_CurrIndex equals Stages(), and the clamp then goes on giving the last
// stage's grid.
GearGrid M3LighthouseGearLock::Board() const {
    const int stage = std::min(m_CurrIndex, Stages() - 1);
    return GridOf(stage, stage == 0 ? m_MyKey1 : stage == 1 ? m_MyKey2 : m_MyKey3);
}

std::vector<std::pair<std::string, GearGrid>> M3LighthouseGearLock::Deals() const {
    std::vector<std::pair<std::string, GearGrid>> deals;
    for (int stage = 0; stage < Stages(); ++stage) {
        // Before CloseInit the copies are empty, and the scene's own values still stand in
        // m_MyKey1 to m_MyKey3.
        const std::vector<int>& start = Start(stage).empty() ? (stage == 0   ? m_MyKey1
                                                                : stage == 1 ? m_MyKey2
                                                                             : m_MyKey3)
                                                             : Start(stage);
        deals.emplace_back("stage " + std::to_string(stage + 1), GridOf(stage, start));
    }
    return deals;
}

void M3LighthouseGearLock::CloseInit() {
    LockBase::CloseInit();
    // Degrees for one notch: -360 / 4 = -90, so a gear with value 3 stands at -270.
    m_Power = -360 / m_MaxKey;
    m_Start1 = m_MyKey1;
    m_Start2 = m_MyKey2;
    m_Start3 = m_MyKey3;
    for (int stage = 0; stage < Stages(); ++stage) {
        const std::vector<Node*>& gears = Gears(stage);
        for (int gear = 0; gear < Count(gears); ++gear) {
            // The number is the gear's place within its own stage; Btn_TriggerClick applies it to
            // the stage being played.
            if (auto* button = gears[gear]->Get<Button>())
                button->onClick.Add([this, gear] { Btn_TriggerClick(gear); });
        }
    }
    SetStage();
}

// Puts the current stage at its start, values and pictures alike. It serves as the reset too, so a
// turn still running is killed first, or it would move the gear off the angle set here and carry
// the chain on.
void M3LighthouseGearLock::SetStage() {
    if (m_CurrIndex >= Stages()) return;
    m_initKey = Start(m_CurrIndex);
    Values(m_CurrIndex) = m_initKey;
    const std::vector<Node*>& gears = Gears(m_CurrIndex);
    for (int gear = 0; gear < Count(gears); ++gear) {
        Tweens::Kill(gears[gear]);
        gears[gear]->SetRotation(static_cast<float>(m_initKey[gear] * m_Power));
    }
}

void M3LighthouseGearLock::Btn_TriggerClick(int index) {
    // Each gear keeps its own handler: a tap after the last stage, or on a gear that the stage does not have, is none.
    if (m_IsMove || !IsPlayable() || m_CurrIndex >= Stages() || !InRange(Values(m_CurrIndex), index)) return;
    // Held until the chain leaves the grid, so that a second tap cannot start another chain
    // meanwhile.
    m_IsMove = true;
    LockBase::Btn_TriggerClick(index);
    TurnGear(index);
}

// Turns one gear and, when its tween is done, calls itself for the gear it now points at. The
// value changes at once and the picture follows in half a second, so a chain of four gears takes
// two seconds.
void M3LighthouseGearLock::TurnGear(int gear) {
    GearGrid grid = Board();
    grid.Turn(gear);
    const bool isReversed = std::ranges::find(grid.reverse, gear) != grid.reverse.end();
    Values(m_CurrIndex) = grid.values;
    PlayEffect("Gear");
    Node* node = Gears(m_CurrIndex)[gear];
    // Turning by one notch, not to the value's angle, lets 3 to 0 carry on the same way instead of
    // swinging back. A reversed gear adds 90 degrees, which agrees with its value: 0 becomes 3,
    // and -270 is the same angle as 90.
    Tweens::RotateBy(node, static_cast<float>(isReversed ? -m_Power : m_Power), kTurnSeconds).OnComplete([this, gear] {
        const GearGrid now = Board();
        const Int2 at = Int2(gear % now.columns, gear / now.columns) + kPointed[now.values[gear]];
        if (at.x >= 0 && at.y >= 0 && at.x < now.columns && at.y < now.rows) return TurnGear(at.y * now.columns + at.x);
        m_IsMove = false;
        // Tested at the end of a chain, so a board that matches the key halfway through one does
        // not count.
        if (now.IsSolved()) SolveStage();
    });
}

// The index moves on before the cover slides, so the next stage is set and takes taps while the
// doors are still opening. With three stages, solving stage 2 makes the index 3: SetStage then
// does nothing, and the cover is opened as the last.
void M3LighthouseGearLock::SolveStage() {
    const int solved = m_CurrIndex++;
    SetStage();
    PlayEffect("Move");
    OpenCover(solved, m_CurrIndex >= Stages());
}

// Both doors take the same time, so the right one alone carries the callback that opens the gate.
void M3LighthouseGearLock::OpenCover(int stage, bool isLast) {
    const Node* cover = m_CustomsObject[stage];
    Tweens::MoveLocalX(cover->Find("leftDoor"), kLeftDoorX, kCoverSeconds);
    Tweens::MoveLocalX(cover->Find("rightDoor"), kRightDoorX, kCoverSeconds).OnComplete([this, isLast] {
        if (!isLast) return;
        // LockOpen then takes its plain path, not the one that slides the covers and waits.
        m_IsSkip = false;
        LockOpen();
        if (!IsPlayable()) return;
        // Refused until a step elsewhere is done, the last stage starts again, to be solved once more.
        m_CurrIndex = Stages() - 1;
        SetStage();
    });
}

// Serves both a solved last stage and a skip. The skip opens covers from the current stage on, as
// earlier ones have been opened already, and passes false so that their callbacks do not come back
// here. Setting the index to Stages() refuses further taps, and the delay is as long as the doors
// slide.
void M3LighthouseGearLock::LockOpen() {
    if (!CanOpen()) return;
    if (!m_IsSkip) return LockBase::LockOpen();
    m_IsMove = false;
    for (int stage = std::min(m_CurrIndex, Stages()); stage < Stages(); ++stage) OpenCover(stage, false);
    m_CurrIndex = Stages();
    Delay(kCoverSeconds, [this] { LockBase::LockOpen(); });
}

void M3LighthouseGearLock::LockReset() {
    // Cleared here because SetStage kills the tween whose callback would have cleared it.
    m_IsMove = false;
    LockBase::LockReset();
    SetStage();
}

void M3LighthouseGearStarLock::Describe(Type<M3LighthouseGearStarLock>& type) {
    using Lock = M3LighthouseGearStarLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MoveTrans>()
        .Field<&Lock::m_MyKey>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_KeyCount>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_Distance>()
        .Field<&Lock::isMoveInit>()
        .Field<&Lock::m_WordImage>();
}

void M3LighthouseGearStarLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_MoveTrans, Count(m_Triggers))
        .Length(m_MyKey, Count(m_Triggers))
        .Length(m_KeyCount, Count(m_Triggers));
    // With more than two values, or a pin that starts pushed, the count drifts from the lamps.
    data.That(m_MaxKey == 2, "m_MaxKey must be 2")
        .That(std::ranges::all_of(m_MyKey, [](int v) { return v == 0; }), "every pin must start at 0");
    // A skip pushes just these two pins, so their counts must make a solution by themselves, such
    // as 2 and 5 for an m_Key of 7.
    data.That(!m_KeyCount.empty() && m_KeyCount.front() + m_KeyCount.back() == m_Key,
              "the first and last pins must light m_Key lamps, as the skip shows");
}

// Resting places are noted before a pin is moved. Pushes, resets and the skip aim at the resting
// place plus a multiple of m_Distance, so repeated pushes do not add up to a drift.
void M3LighthouseGearStarLock::CloseInit() {
    m_initKey = m_MyKey;
    m_RegionPos.clear();
    for (int pin = 0; pin < Count(m_MoveTrans); ++pin) {
        m_RegionPos.push_back(m_MoveTrans[pin]->AnchoredPosition());
        if (isMoveInit)
            m_MoveTrans[pin]->SetAnchoredPosition(m_RegionPos[pin] + m_Distance * static_cast<float>(m_MyKey[pin]));
    }
    LockBase::CloseInit();
}

void M3LighthouseGearStarLock::OpenInit() {
    for (Node* pin : m_MoveTrans) pin->SetAnchoredPosition(pin->AnchoredPosition() + m_Distance);
    LockBase::OpenInit();
}

void M3LighthouseGearStarLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || !InRange(m_MyKey, index)) return;
    // Lit lamps form one row from 0 and belong to no pin: with 3 lit, a pin of 2 lights lamps 3
    // and 4 and makes 5; taking back a pin of 3 then puts out lamps 4, 3 and 2.
    const int lit = m_MyKeyCount, count = m_KeyCount[index];
    m_MyKey[index] = (m_MyKey[index] + 1) % m_MaxKey;
    if (m_MyKey[index] != 0) {
        m_MyKeyCount = lit + count;
        Light(lit, count);
    } else {
        m_MyKeyCount = lit - count;
        PutOut(lit, count);
    }
    Node* pin = m_MoveTrans[index];
    // A quick second tap finishes the earlier move first, so that two tweens do not pull at one
    // pin.
    Tweens::Complete(pin);
    Tweens::Move(pin, m_RegionPos[index] + m_Distance * static_cast<float>(m_MyKey[index]), kPinSeconds);
}

void M3LighthouseGearStarLock::Light(int from, int count) {
    Sequence sequence = Sequence::Create(this);
    for (int lamp = from; lamp < from + count; ++lamp) {
        // Lamps past the end of the row are passed over, though the total still counts them: with
        // 10 lamps, 9 lit and a pin of 3, lamp 9 alone lights and the total is 12.
        if (!InRange(m_WordImage, lamp)) continue;
        sequence.Append(Tweens::Fade(m_WordImage[lamp], 1, kLampSeconds)).AppendCallback([this] {
            PlayEffect("CorrectClick");
        });
    }
    // Reads the total once these lamps are done, so taps made during the fades count too. A total
    // short of m_Key leaves the pins as they are.
    sequence.AppendCallback([this] {
        if (m_MyKeyCount == m_Key) {
            m_IsSkip = false;
            return LockOpen();
        }
        if (m_MyKeyCount < m_Key) return;
        PlayEffect("ErrorClick");
        ResetPuzzle();
    });
    m_seq.push_back(sequence);
}

// Goes from the highest lit lamp down, which keeps the lit ones a row from 0. The total is not
// tested here: with no lamps still being lit it is at most m_Key, and lowering it cannot open the
// lock.
void M3LighthouseGearStarLock::PutOut(int from, int count) {
    Sequence sequence = Sequence::Create(this);
    for (int lamp = from - 1; lamp >= from - count; --lamp) {
        if (!InRange(m_WordImage, lamp)) continue;
        sequence.Append(Tweens::Fade(m_WordImage[lamp], 0, kLampSeconds)).AppendCallback([this] {
            PlayEffect("CorrectClick");
        });
    }
    m_seq.push_back(sequence);
}

void M3LighthouseGearStarLock::ResetPuzzle() {
    // Every lamp sequence still running goes, not only the last, or an earlier one would light lamps again.
    for (const Sequence& sequence : m_seq) sequence.Kill();
    m_seq.clear();
    m_MyKeyCount = 0;
    m_MyKey = m_initKey;
    for (int pin = 0; pin < Count(m_MoveTrans); ++pin) {
        // Ends a push under way, which would otherwise carry the pin off the place set next.
        Tweens::Complete(m_MoveTrans[pin]);
        m_MoveTrans[pin]->SetAnchoredPosition(m_RegionPos[pin] + m_Distance * static_cast<float>(m_MyKey[pin]));
    }
    for (Image* lamp : m_WordImage) Tweens::Fade(lamp, 0, kLampSeconds);
}

void M3LighthouseGearStarLock::LockOpen() {
    if (!CanOpen()) return;
    // Shows the solution that Check asks for; a pin between the first and last goes back to rest
    // even if the player had pushed it. After a real solution the pins stay as they were left.
    if (m_IsSkip) {
        for (Image* lamp : m_WordImage) Tweens::Fade(lamp, 1, kLampSeconds);
        for (int pin = 0; pin < Count(m_MoveTrans); ++pin) {
            const bool isPushed = pin == 0 || pin == Count(m_MoveTrans) - 1;
            Tweens::Move(m_MoveTrans[pin], m_RegionPos[pin] + (isPushed ? m_Distance : Vec2(0)), kLampSeconds);
        }
    }
    LockBase::LockOpen();
}

void M3LighthouseGearStarLock::LockReset() {
    LockBase::LockReset();
    ResetPuzzle();
}

}  // namespace Hollowmere
