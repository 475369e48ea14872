/*
 * Runs a door puzzle in which filling or emptying a slot flips a fixed set of tiles, and the door
 * opens once the tiles match the target. InlayDoor holds the bare rules and a solver, without
 * pictures or timing; C4SHSecretDoorLock plays the same rules on screen and hands out its state as
 * an InlayDoor. A click on an inlay chooses it, and a click on a slot starts a flight. When the
 * flight lands, the slot table changes, the tiles flip and a delayed test may open the lock. Input
 * is off while an inlay flies.
 */
#include "game/chapters/ch4/secret_house.h"

#include <algorithm>
#include <bit>

#include "core/sdk/shuffle.h"
#include "engine/base/lists.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/pop_base.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/auto_motion.h"

namespace Hollowmere {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kGearFadeSeconds = 1;
// Half of a flip: a tile narrows for 0.3 seconds and widens for another 0.3, so a whole flip takes
// 0.6.
constexpr float kTurnSeconds = 0.3f;
// The share of its width that a tile keeps at the moment its picture is swapped.
constexpr float kSqueezed = 0.1f;
/// The tiles are compared this long after a flip begins, while the last of them still turn.
constexpr float kWinTestDelay = 0.4f;
constexpr int kShuffles = 10;

// Gives null when the child is missing or carries no Image. ShowPattern and Overturn use "bg"
// without a test because Check demands it.
Image* Part(const Image* image, std::string_view name) {
    Node* part = image->GetNode()->Find(name);
    return part ? part->Get<Image>() : nullptr;
}

// A picture without a light, or a light without a FadeAuto, is passed over.
void Pulse(const Image* image, bool on) {
    Image* light = Part(image, "light");
    auto* fade = light ? light->Get<FadeAuto>() : nullptr;
    if (!fade) return;
    if (on) {
        light->GetNode()->SetActive(true);
        fade->Play();
    } else {
        fade->Hide();
    }
}

}  // namespace

/// The box in the secret house, close up.
class C4ShBoxPop : public BagPopBase {
public:
    static void Describe(Type<C4ShBoxPop>& type) { type.Extends<BagPopBase>(); }
};

REGISTER_COMPONENT(C4ShBoxPop);
REGISTER_COMPONENT(C4SHSecretDoorLock);
REGISTER_BOARD(C4SHSecretDoorLock);

// The rules.

std::vector<InlayDoor::Move> InlayDoor::Moves() const {
    // An empty slot can be filled only while the tray has an inlay left, but a filled slot can
    // always be emptied. With 3 inlays and 3 slots filled, the moves are just those 3 slots.
    const int used = static_cast<int>(std::ranges::count(filled, true));
    std::vector<Move> moves;
    for (int slot = 0; slot < Count(flips); ++slot) {
        if (filled[slot] || used < inlays) moves.push_back(slot);
    }
    return moves;
}

// Filling and emptying are the same step, so playing a slot twice restores both the slot and its
// tiles. The tray's supply is not tested here; Moves does that.
void InlayDoor::Play(Move slot) {
    filled[slot] = !filled[slot];
    for (int tile : flips[slot]) tiles[tile] ^= 1;
}

std::optional<std::vector<InlayDoor::Move>> InlayDoor::Solve() const {
    // Filling a slot twice undoes it, so a solution is a set of slots: the smallest set whose flips take the tiles to
    // the goal, with no more inlays out of the tray than it holds.
    const int slots = Count(flips);
    // Slots and tiles are packed into the bits of an unsigned, and 1u << slots ends the search
    // loop, so both counts must stay below its width. The search walks 2^slots sets: 32768 for
    // fifteen slots.
    if (slots > 30 || tiles.size() > 31 || tiles.size() != goal.size()) return std::nullopt;
    const auto maskOf = [](const std::vector<int>& lit) {
        unsigned mask = 0;
        for (int tile = 0; tile < Count(lit); ++tile) mask |= lit[tile] ? 1u << tile : 0;
        return mask;
    };
    std::vector<unsigned> flipMasks;
    for (const std::vector<int>& tilesOfSlot : flips) {
        unsigned mask = 0;
        // Xor, as in Play: a tile listed twice in one slot cancels out.
        for (int tile : tilesOfSlot) mask ^= 1u << tile;
        flipMasks.push_back(mask);
    }
    // The tiles that differ from the goal. Tiles 1,0,1 give mask 5, goal 1,1,0 gives 3, and 5 ^ 3
    // = 6 asks for tiles 1 and 2 to change.
    const unsigned wanted = maskOf(tiles) ^ maskOf(goal);
    unsigned filledMask = 0;
    for (int slot = 0; slot < slots; ++slot) filledMask |= filled[slot] ? 1u << slot : 0;
    const int used = std::popcount(filledMask);

    std::optional<unsigned> best;
    for (unsigned pick = 0; pick < 1u << slots; ++pick) {
        // Only a strictly smaller set replaces the best, so among equals the first one met stays.
        // When the tiles already match, pick 0 wins and the answer is an empty list, not nullopt.
        if (best && std::popcount(pick) >= std::popcount(*best)) continue;
        // Picked slots that are empty take an inlay, and picked slots that are filled give one
        // back. With 3 of 3 inlays in use, picking one of each leaves 3 + 1 - 1 = 3, which is
        // allowed; picking one empty slot alone makes 4 and is skipped.
        if (used + std::popcount(pick & ~filledMask) - std::popcount(pick & filledMask) > inlays) continue;
        unsigned flipped = 0;
        for (int slot = 0; slot < slots; ++slot) flipped ^= pick >> slot & 1 ? flipMasks[slot] : 0;
        if (flipped == wanted) best = pick;
    }
    if (!best) return std::nullopt;
    // Empty slots before filling others, so that the tray never runs short on the way.
    std::vector<Move> moves;
    for (bool emptying : {true, false}) {
        for (int slot = 0; slot < slots; ++slot) {
            if ((*best >> slot & 1) && ((filledMask >> slot & 1) != 0) == emptying) moves.push_back(slot);
        }
    }
    return moves;
}

// The lock.

void C4SHSecretDoorLock::Describe(Type<C4SHSecretDoorLock>& type) {
    using Lock = C4SHSecretDoorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_InlayImage>()
        .Field<&Lock::m_ChunkImage>()
        .Field<&Lock::m_meterBoxInfo>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_InlayParent>()
        .Operation("OnClickInlay", &Lock::OnClickInlay);
}

void C4SHSecretDoorLock::Check(DataCheck& check) const {
    FieldCheck fields(check, *this);
    // The lists are indexed side by side: a trigger and a tile list for each slot, and a target
    // entry for each tile.
    fields.Length(m_Triggers, kSlots).Length(m_meterBoxInfo, kSlots).Length(m_Key, Count(m_ChunkImage));
    check.Require(m_InlayParent && !m_InlayImage.empty(), "needs its inlays and the layer they fly on");
    check.Require(!Has(m_InlayImage, nullptr) && !Has(m_ChunkImage, nullptr), "names an image that is missing");
    for (const ToggleLightInfo& info : m_meterBoxInfo) {
        // A slot that flips nothing would never give input back.
        fields.That(m_meterBoxInfo, !info.m_lightIndex.empty(), "has a slot that flips no tile");
        fields.Below(m_meterBoxInfo, info.m_lightIndex, Count(m_ChunkImage));
    }
    // A null tile has been reported above and is skipped here, since Part would dereference it.
    for (const Image* image : m_ChunkImage) check.Require(!image || Part(image, "bg"), "each tile needs its bg");
}

InlayDoor C4SHSecretDoorLock::Board() const {
    InlayDoor board{.tiles = m_MyKey, .goal = m_Key, .inlays = Count(m_InlayImage)};
    for (const ToggleLightInfo& info : m_meterBoxInfo) board.flips.push_back(info.m_lightIndex);
    board.filled.resize(m_meterBoxInfo.size());
    // Before CloseInit has run, the table has no entries and all slots count as empty.
    for (int slot = 0; slot < Count(m_ChooseInlayIndex); ++slot) board.filled[slot] = m_ChooseInlayIndex[slot] >= 0;
    return board;
}

// Takes two slots out of each group of five. A group has 10 such pairs, so there are 10 * 10 * 10
// = 1000 boards, each named by its six slots. The slots themselves stay empty; only the tiles
// carry the flips.
std::vector<std::pair<std::string, InlayDoor>> C4SHSecretDoorLock::Deals() const {
    InlayDoor empty = Board();
    empty.tiles = m_Key;
    empty.filled.assign(kSlots, false);
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < kGroup; ++a) {
        for (int b = a + 1; b < kGroup; ++b) pairs.emplace_back(a, b);
    }
    std::vector<std::pair<std::string, InlayDoor>> deals;
    for (const auto& first : pairs) {
        for (const auto& second : pairs) {
            for (const auto& third : pairs) {
                InlayDoor board = empty;
                std::string name = "slots";
                int group = 0;
                for (const auto& [a, b] : {first, second, third}) {
                    // Turns places in a group into slot numbers: in group 2, the pair 1 and 4
                    // means slots 11 and 14.
                    for (int slot : {kGroup * group + a, kGroup * group + b}) {
                        for (int tile : board.flips[slot]) board.tiles[tile] ^= 1;
                        name += " " + std::to_string(slot);
                    }
                    ++group;
                }
                deals.emplace_back(name, board);
            }
        }
    }
    return deals;
}

void C4SHSecretDoorLock::FlipTiles(std::vector<int>& tiles, int slot) const {
    for (int tile : m_meterBoxInfo[slot].m_lightIndex) tiles[tile] ^= 1;
}

void C4SHSecretDoorLock::CloseInit() {
    m_ChooseInlayIndex.assign(kSlots, -1);
    m_MyKey.assign(m_ChunkImage.size(), 0);
    for (int group = 0; group < kSlots / kGroup; ++group) {
        std::vector<int> slots;
        for (int slot = kGroup * group; slot < kGroup * (group + 1); ++slot) slots.push_back(slot);
        for (int shuffle = 0; shuffle < kShuffles; ++shuffle) slots = V_SDK::Tools::RandomSort(slots);
        // The front and back of a shuffled group are two different slots, so the second flip is
        // not simply the first one undone.
        FlipTiles(m_MyKey, slots.front());
        FlipTiles(m_MyKey, slots.back());
    }
    ShowPattern();
    // Kept so that LockReset returns to this deal instead of drawing another.
    m_InitKey = m_MyKey;
    LockBase::CloseInit();
}

void C4SHSecretDoorLock::OpenInit() {
    LockBase::OpenInit();
}

void C4SHSecretDoorLock::ShowPattern() const {
    for (int tile = 0; tile < Count(m_ChunkImage); ++tile) {
        if (tile < Count(m_MyKey)) Part(m_ChunkImage[tile], "bg")->GetNode()->SetActive(m_MyKey[tile] == 1);
    }
}

// Shows what can be clicked next: the chosen inlay pulses, and while one is chosen, so does each
// empty slot. It must run after m_ChooseIndex or the slot table changes, or the lights go on
// showing the old state.
void C4SHSecretDoorLock::RefreshLights() const {
    for (int inlay = 0; inlay < Count(m_InlayImage); ++inlay) Pulse(m_InlayImage[inlay], inlay == m_ChooseIndex);
    for (int slot = 0; slot < Count(m_Triggers); ++slot)
        Pulse(m_Triggers[slot], m_ChooseIndex >= 0 && m_ChooseInlayIndex[slot] < 0);
}

void C4SHSecretDoorLock::OnClickInlay(int index) {
    if (!IsPlayable() || index < 0 || index >= Count(m_InlayImage)) return;
    Screen().PlayButtonEffect();
    m_ChooseIndex = index == m_ChooseIndex ? -1 : index;
    RefreshLights();
}

void C4SHSecretDoorLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || index < 0 || index >= kSlots) return;
    // A filled slot gives its inlay back even while another is chosen. That choice stays, since
    // TakeOut does not touch m_ChooseIndex.
    if (m_ChooseInlayIndex[index] >= 0) return TakeOut(index, m_ChooseInlayIndex[index]);
    if (m_ChooseIndex >= 0) PutIn(index, m_ChooseIndex);
}

void C4SHSecretDoorLock::Fly(const Image* from, const Node* to, Action landed) {
    m_Flying = Clone(from->GetNode(), m_InlayParent);
    m_Flying->SetScale(1);
    // The copy is set down at its target just to read the anchored position that the tween needs,
    // then goes back to its start.
    m_Flying->SetCanvasPosition(to->CanvasPosition());
    const Vec2 arrival = m_Flying->AnchoredPosition();
    m_Flying->SetCanvasPosition(from->GetNode()->CanvasPosition());
    m_Flying->MoveToFront();
    m_Flight = Sequence::Create(this)
                   .Append(Tweens::Move(m_Flying, arrival, kFlightSeconds))
                   .AppendCallback([this, landed = std::move(landed)] {
                       Destroy(m_Flying);
                       m_Flying = nullptr;
                       landed();
                   });
}

// The slot counts as filled only once the inlay lands, so a flight stopped on the way leaves the
// slot table as it was.
void C4SHSecretDoorLock::PutIn(int slot, int inlay) {
    SetCanTouch(false);
    const Image* tray = m_InlayImage[inlay];
    Fly(tray, m_Triggers[slot]->GetNode(), [this, slot, inlay] {
        m_ChooseInlayIndex[slot] = inlay;
        m_ChooseIndex = -1;
        Image* gear = Part(m_Triggers[slot], "gear");
        // TakeOut fades a slot's gear but leaves its node on, so the node and the alpha are both
        // set before fading in.
        gear->GetNode()->SetActive(true);
        gear->SetAlpha(0);
        Tweens::Fade(gear, 1, kGearFadeSeconds);
        Overturn(slot);
        RefreshLights();
    });
    Part(tray, "gear")->GetNode()->SetActive(false);
    // The copy shows the inlay, not the tray's empty place.
    if (Node* gear = m_Flying->Find("gear")) gear->SetActive(true);
}

void C4SHSecretDoorLock::TakeOut(int slot, int inlay) {
    SetCanTouch(false);
    Fly(m_Triggers[slot], m_InlayImage[inlay]->GetNode(), [this, slot, inlay] {
        Part(m_InlayImage[inlay], "gear")->GetNode()->SetActive(true);
        m_ChooseInlayIndex[slot] = -1;
        Overturn(slot);
        RefreshLights();
    });
    // The fade starts after Fly has made its copy, so the copy leaves with the gear still showing.
    Tweens::Fade(Part(m_Triggers[slot], "gear"), 0, kGearFadeSeconds);
}

// m_MyKey changes at once, but a tile shows its new side only when squeezed, 0.3 seconds later.
// The side is worked out now and carried into the callback.
void C4SHSecretDoorLock::Overturn(int slot) {
    FlipTiles(m_MyKey, slot);
    for (int tile : m_meterBoxInfo[slot].m_lightIndex) {
        Image* image = m_ChunkImage[tile];
        const bool isLit = m_MyKey[tile] == 1;
        Sequence::Create(image->GetNode())
            .Append(Tweens::ScaleX(image, kSqueezed, kTurnSeconds))
            .AppendCallback([image, isLit] { Part(image, "bg")->GetNode()->SetActive(isLit); })
            .Append(Tweens::ScaleX(image, 1, kTurnSeconds))
            .AppendCallback([] { SetCanTouch(true); });
    }
    Delay(kWinTestDelay, [this] {
        if (m_MyKey != m_Key || !IsPlayable()) return;
        // Keeps LockOpen out of its skip branch, which would cut short the tiles that are still
        // turning.
        m_IsSkip = false;
        LockOpen();
    });
}

// Both callers follow this with ShowPattern, because a tile stopped before its halfway point still
// shows its old side.
void C4SHSecretDoorLock::StopFlight() {
    // An inlay in the air, or tiles still turning, stop where they are and give input back.
    m_Flight.Kill();
    if (m_Flying) Destroy(m_Flying);
    m_Flying = nullptr;
    for (const Image* tile : m_ChunkImage) {
        Tweens::Kill(tile->GetNode());
        // A stopped turn can leave the tile at a width anywhere between 0.1 and 1.
        tile->GetNode()->SetScale(1);
    }
    // The callbacks that would have given input back were stopped with the tweens.
    SetCanTouch(true);
}

void C4SHSecretDoorLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        StopFlight();
        // A skip sets only the tiles; the inlays stay in the slots they are in.
        m_MyKey = m_Key;
        ShowPattern();
    }
    LockBase::LockOpen();
}

void C4SHSecretDoorLock::LockReset() {
    LockBase::LockReset();
    if (!IsPlayable()) return;
    // Comes before the tables are set back, or an inlay still in the air could land afterwards and
    // fill a slot of the restored board.
    StopFlight();
    m_ChooseIndex = -1;
    m_MyKey = m_InitKey;
    m_ChooseInlayIndex.assign(kSlots, -1);
    ShowPattern();
    for (const Image* inlay : m_InlayImage) {
        Part(inlay, "gear")->GetNode()->SetActive(true);
        Pulse(inlay, false);
    }
    for (const Image* slot : m_Triggers) {
        Image* gear = Part(slot, "gear");
        // A fade left running would go on changing the gear's alpha after the reset.
        Tweens::Kill(gear);
        gear->GetNode()->SetActive(false);
        Pulse(slot, false);
    }
}

}  // namespace Hollowmere
