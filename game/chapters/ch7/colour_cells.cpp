/*
 * Holds the rules of a lamp puzzle, the lock that plays it and a search that solves it. ChangeKey
 * is the one rule for a press, shared by the scramble, the player's taps and the search, so the
 * three cannot drift apart. The lock changes its colours at once and lets the pictures follow in
 * two timed fades, ignoring further presses until they end. A skip or a reset first ends such a
 * press, then sets the colours and redraws.
 */
#include "game/chapters/ch7/colour_cells.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/ui/text.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

constexpr char kText[] = "Text";
// One name for both waits of a press, so that EndPress cancels whichever is pending.
constexpr char kPressCall[] = "press";
constexpr int kColours = 3;

void ShowNumber(Image* image, int colour) {
    if (auto* text = image->GetNode()->Find<Text>(kText)) text->SetText(std::to_string(colour));
}

}  // namespace

std::vector<LanternBoard::Move> LanternBoard::Moves() const {
    std::vector<Move> buttons(Ch7Layouts::kLanternButtons);
    std::iota(buttons.begin(), buttons.end(), 0);
    return buttons;
}

void LanternBoard::Play(Move button) {
    M7GFChangeColorLock::ChangeKey(colours, *lists, button);
}

// Breadth-first from both ends, a whole layer at a time, until a colouring turns up on both sides.
// A board already solved gives an empty list, which is not the same as no result.
std::optional<std::vector<LanternBoard::Move>> LanternBoard::Solve() const {
    using Code = std::uint64_t;
    // Two bits a lamp; each side's map gives a colouring the one it was reached from, and the press between them.
    struct Reached {
        Code from;
        Move move;
    };
    // Lamp 0 takes the lowest two bits: colours 1, 2, 0 give 1 + 2 * 4 + 0 = 9. Nineteen lamps
    // need 38 bits, and 64 bits have room for 32.
    const auto encode = [](const std::vector<int>& lamps) {
        Code code = 0;
        for (int lamp = 0; lamp < Count(lamps); ++lamp) code |= static_cast<Code>(lamps[lamp]) << (2 * lamp);
        return code;
    };
    const int lamps = Count(colours);
    const auto press = [&](Code code, Move button) {
        std::vector<int> shown(lamps);
        for (int lamp = 0; lamp < lamps; ++lamp) shown[lamp] = static_cast<int>((code >> (2 * lamp)) & 3);
        M7GFChangeColorLock::ChangeKey(shown, *lists, button);
        return encode(shown);
    };
    // Must come before the first encode and press, which count on the lists and on equal lengths.
    if (!lists || Count(key) != lamps) return std::nullopt;
    const Code start = encode(colours), goal = encode(key);
    if (start == goal) return std::vector<Move>{};

    // The ends carry move -1, which is never read, because `path` stops on reaching them.
    std::unordered_map<Code, Reached> fromStart{{start, {start, -1}}}, fromGoal{{goal, {goal, -1}}};
    std::vector<Code> startEdge{start}, goalEdge{goal};
    // The walk back to the start collects its presses last first, hence the reverse. The walk to
    // the goal already meets them in playing order, and needs no inverse since a press undoes
    // itself.
    const auto path = [&](Code meeting) {
        std::vector<Move> moves;
        for (Code at = meeting; at != start; at = fromStart.at(at).from) moves.push_back(fromStart.at(at).move);
        std::ranges::reverse(moves);
        for (Code at = meeting; at != goal; at = fromGoal.at(at).from) moves.push_back(fromGoal.at(at).move);
        return moves;
    };
    // Tested between layers only, so the last layer may run past it.
    constexpr std::size_t kMostColourings = 4'000'000;
    while (!startEdge.empty() && !goalEdge.empty() && fromStart.size() + fromGoal.size() < kMostColourings) {
        // The smaller side goes one press further.
        const bool isStartSide = startEdge.size() <= goalEdge.size();
        auto& mine = isStartSide ? fromStart : fromGoal;
        const auto& theirs = isStartSide ? fromGoal : fromStart;
        std::vector<Code>& edge = isStartSide ? startEdge : goalEdge;
        std::vector<Code> next;
        for (const Code code : edge) {
            for (Move button = 0; button < Count(*lists); ++button) {
                const Code pressed = press(code, button);
                // A colouring this side has already reached keeps its first entry, which is by no
                // more presses than this one.
                if (!mine.try_emplace(pressed, Reached{code, button}).second) continue;
                if (theirs.contains(pressed)) return path(pressed);
                next.push_back(pressed);
            }
        }
        edge = std::move(next);
    }
    // Reached when one side has nothing new to try, but also when the limit stops the search, so
    // no result does not prove the key out of reach.
    return std::nullopt;
}

REGISTER_COMPONENT(M7GFChangeColorLock);

void M7GFChangeColorLock::Describe(Type<M7GFChangeColorLock>& type) {
    using Lock = M7GFChangeColorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MoveArray>()
        .Field<&Lock::m_ColorImage>()
        .Field<&Lock::m_MainColorImage>()
        .Field<&Lock::m_ColorSprite>()
        .Field<&Lock::m_ColorButtonSprite>();
}

// The button's colour is read once, before any lamp changes. With a button of colour 0, a lamp of
// colour 1 becomes 3 - 0 - 1 = 2, and a second press makes it 3 - 0 - 2 = 1 again. A cell listed
// twice would change twice and end as it began.
void M7GFChangeColorLock::ChangeKey(std::vector<int>& key, const std::vector<CustomArrays>& lists, int button) {
    const int colour = key[Ch7Layouts::kLanternButtonCells[button]];
    for (const int cell : lists[button].Array) key[cell] = SetColor(colour, key[cell]);
}

void M7GFChangeColorLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_MoveArray, Ch7Layouts::kLanternButtons)
        .Length(m_ColorImage, Ch7Layouts::kLanternCells)
        .Length(m_MainColorImage, Ch7Layouts::kLanternCells)
        .Length(m_ColorSprite, kColours)
        .Length(m_ColorButtonSprite, kColours)
        .Length(m_Triggers, Ch7Layouts::kLanternButtons);
    // The loop below indexes `m_MoveArray` by button, so its length must be right first.
    if (!data) return;
    for (int button = 0; button < Ch7Layouts::kLanternButtons; ++button) {
        const std::vector<int>& cells = m_MoveArray[button].Array;
        data.Below(m_MoveArray, cells, Ch7Layouts::kLanternCells)
            .That(m_MoveArray, !Has(cells, Ch7Layouts::kLanternButtonCells[button]), "lists a button's own lamp");
    }
}

void M7GFChangeColorLock::CloseInit() {
    m_Key.assign(Ch7Layouts::kLanternKey.begin(), Ch7Layouts::kLanternKey.end());
    m_MoveIndex.assign(Ch7Layouts::kLanternButtonCells.begin(), Ch7Layouts::kLanternButtonCells.end());
    LockBase::CloseInit();
    // The scramble indexes the move lists and the images, which bad data may leave short.
    if (HasBadData()) return;
    InitKey();
}

// Scrambles by real presses from the solved colours, so the same presses in reverse order solve
// it. Four different buttons come from the shuffled order (places 1 to 4), then button 0, then 6
// to 9 random ones: 11 to 14 presses in all.
void M7GFChangeColorLock::InitKey() {
    m_MyKey = m_Key;
    const int presses = Random::Range(6, 10);
    std::vector<int> order{1, 2, 3, 4, 5, 6, 0};
    Random::Shuffle(order);
    for (int at = 1; at < Count(order) - 2; ++at) ChangeKey(m_MyKey, m_MoveArray, order[at]);
    ChangeKey(m_MyKey, m_MoveArray, 0);
    for (int press = 0; press < presses; ++press)
        ChangeKey(m_MyKey, m_MoveArray, Random::Range(0, Ch7Layouts::kLanternButtons));
    ShowImage();
    // Kept for LockReset, which returns to this scramble and does not draw another.
    m_InitKey = m_MyKey;
}

bool M7GFChangeColorLock::IsButton(int cell) const {
    return Has(m_MoveIndex, cell);
}

void M7GFChangeColorLock::ShowCell(int cell) {
    // The colour indexes either set of pictures, so both need one for each of the colours 0 to 2.
    const SpriteRef& sprite = (IsButton(cell) ? m_ColorButtonSprite : m_ColorSprite)[m_MyKey[cell]];
    for (Image* image : {m_ColorImage[cell], m_MainColorImage[cell]}) {
        image->SetSprite(sprite);
        image->SetNativeSize();
        ShowNumber(image, m_MyKey[cell]);
    }
}

void M7GFChangeColorLock::ShowImage() {
    // Colours not dealt yet would be indexed out of range by ShowCell.
    if (Count(m_MyKey) != Ch7Layouts::kLanternCells) return;
    for (int cell = 0; cell < Ch7Layouts::kLanternCells; ++cell) ShowCell(cell);
}

void M7GFChangeColorLock::Btn_TriggerClick(int button) {
    if (!IsPlayable() || !InRange(m_MoveArray, button) || m_MyKey.empty()) return;
    LockBase::Btn_TriggerClick(button);
    if (m_IsAction) return;
    m_IsAction = true;
    ChangeKey(m_MyKey, m_MoveArray, button);
    // A copy, since the delayed calls below run after this method has returned.
    const std::vector<int> cells = m_MoveArray[button].Array;
    for (const int cell : cells) Extension::Hide(m_ColorImage[cell], kFadeSeconds);
    // The lamps are redrawn while faded out. The whole press takes two fades, 0.6 seconds, and the
    // solution is tested only after the second.
    CallLater(this, kPressCall, kFadeSeconds, [this, cells] {
        for (const int cell : cells) {
            ShowCell(cell);
            Extension::Show(m_ColorImage[cell], kFadeSeconds);
        }
        CallLater(this, kPressCall, kFadeSeconds, [this] {
            m_IsAction = false;
            if (m_MyKey == m_Key) LockOpen();
        });
    });
}

// Leaves the lamps fully visible but perhaps with their old pictures: `m_MyKey` changed when the
// press began, so callers must follow with ShowImage.
void M7GFChangeColorLock::EndPress() {
    CancelCalls(this, kPressCall);
    StopPieces(m_ColorImage);
    for (Image* image : m_ColorImage) Extension::SetAlpha(image, 1);
    m_IsAction = false;
}

void M7GFChangeColorLock::LockOpen() {
    if (!CanOpen()) return;
    // A solve by play has already shown the key's colours; only a skip must set them, after
    // dropping a press whose delayed calls would still redraw and test.
    if (m_IsSkip) {
        EndPress();
        m_MyKey = m_Key;
        ShowImage();
    }
    LockBase::LockOpen();
}

void M7GFChangeColorLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    EndPress();
    m_MyKey = m_InitKey;
    ShowImage();
}

}  // namespace Hollowmere
