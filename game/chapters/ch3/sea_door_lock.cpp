/*
 * Puts a `SeaDoorBoard` on screen and plays it. A tap or a turn changes `m_Board` at once and the
 * nodes follow by tween, so the board is ahead of the picture while something moves. Whether the
 * door opens is decided when a token lands, not when it is tapped. Set-up, reset and skip all go
 * through `LayOut`, which needs the rest points in `m_InitPoint` to be recorded beforehand.
 */
#include "game/chapters/ch3/sea_door_lock.h"

#include <random>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using Location = M3SeaboardDoorItemInfo::Location;

constexpr float kTurnSeconds = 0.3f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kTokenTilt = 30;
constexpr char kTurnSound[] = "Puzzlewood";
constexpr char kCannotMoveTip[] = "3_041";
constexpr int kDeals = 64;
/// The left and right number that show each value.
constexpr int kNumbers[SeaDoorBoard::kStacks][2] = {{5, 3}, {1, 2}, {6, 5}, {4, 6}, {3, 4}, {2, 1}};

Location LocationOf(int place) {
    if (place == SeaDoorBoard::kLeft) return Location::LocationLeft;
    if (place == SeaDoorBoard::kRight) return Location::LocationRight;
    return Location::LocationChunk;
}

}  // namespace

REGISTER_COMPONENT(M3SeaboardDoorItemInfo);
REGISTER_COMPONENT(M3SeaboardDoorLock);
REGISTER_BOARD(M3SeaboardDoorLock);

void M3SeaboardDoorItemInfo::Describe(Type<M3SeaboardDoorItemInfo>& type) {
    using Info = M3SeaboardDoorItemInfo;
    type.Field<&Info::m_ChunkID>().Field<&Info::m_ChunkSize>().Field<&Info::m_Key>().Field<&Info::m_State>();
}

void M3SeaboardDoorLock::Describe(Type<M3SeaboardDoorLock>& type) {
    using Lock = M3SeaboardDoorLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Info>()
        .Field<&Lock::m_ChunkTrans>()
        .Field<&Lock::m_LeftChunkTrans>()
        .Field<&Lock::m_RightChunkTrans>()
        .Field<&Lock::m_BigRotateTrans>()
        .Field<&Lock::m_ChunkSize>()
        .Field<&Lock::m_MaxKey>()
        .Field<&Lock::m_NumberSprite>()
        .Field<&Lock::m_NumberLightSprite>()
        .Operation("Btn_RoateLeftClick", &Lock::Btn_RoateLeftClick)
        .Operation("Btn_RoateRightClick", &Lock::Btn_RoateRightClick);
}

// The rest of the lock uses these fields without testing them: `SetLightNumber` calls straight
// through the found images, and `Turn` needs the hub. The loop stops at the shorter list, so a
// wrong length is reported without reading past an end.
void M3SeaboardDoorLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_Info, SeaDoorBoard::kTokens)
        .Length(m_Triggers, SeaDoorBoard::kTokens)
        .Length(m_ChunkTrans, SeaDoorBoard::kStacks)
        .Length(m_NumberSprite, SeaDoorBoard::kStacks)
        .Length(m_NumberLightSprite, SeaDoorBoard::kStacks)
        .That(m_MaxKey == SeaDoorBoard::kStacks, "m_MaxKey must be 6")
        .That(m_LeftChunkTrans && m_RightChunkTrans && m_BigRotateTrans, "needs both holders and the hub");
    for (int token = 0; token < Count(m_Info) && token < Count(m_Triggers); ++token) {
        const M3SeaboardDoorItemInfo* info = m_Info[token];
        data.That(info && info->m_ChunkID == token / 3 && info->m_ChunkSize == token % 3,
                  "token i must start in stack i / 3 at level i % 3");
        const Node* node = m_Triggers[token] ? m_Triggers[token]->GetNode() : nullptr;
        data.That(node && node->Find<Image>("leftNumber") && node->Find<Image>("rightNumber"),
                  "each token needs the images \"leftNumber\" and \"rightNumber\"");
    }
}

void M3SeaboardDoorLock::CloseInit() {
    LockBase::CloseInit();
    // Division in whole degrees: 6 gives -60, so six turns make exactly one round.
    m_Power = -360 / m_MaxKey;
    m_InitPoint.clear();
    // Recorded before `LayOut`, which puts each token back on its point.
    for (const Image* token : m_Triggers) m_InitPoint.push_back(token->GetNode()->AnchoredPosition());
    m_InitBoard = SeaDoorBoard::Deal([](int first, int end) { return Random::Range(first, end); });
    LayOut(m_InitBoard);
}

void M3SeaboardDoorLock::OpenInit() {
    LockBase::OpenInit();
    m_InitPoint.clear();
    for (const Image* token : m_Triggers) m_InitPoint.push_back(token->GetNode()->AnchoredPosition());
    LayOut(SeaDoorBoard::Sorted());
}

std::vector<std::pair<std::string, SeaDoorBoard>> M3SeaboardDoorLock::Deals() const {
    std::vector<std::pair<std::string, SeaDoorBoard>> deals;
    // A fixed seed, so one standard library gives the same series at each call. The 64 deals share
    // the one generator, captured by reference, and so continue its sequence instead of repeating
    // the first deal.
    std::mt19937 draws(3);
    for (int deal = 0; deal < kDeals; ++deal) {
        deals.emplace_back("deal " + std::to_string(deal), SeaDoorBoard::Deal([&draws](int first, int end) {
                               // This distribution includes its upper bound, while `Deal` expects
                               // `end` to be left out.
                               return std::uniform_int_distribution<int>(first, end - 1)(draws);
                           }));
    }
    return deals;
}

Node* M3SeaboardDoorLock::PlaceNode(int place) const {
    if (place == SeaDoorBoard::kLeft) return m_LeftChunkTrans;
    if (place == SeaDoorBoard::kRight) return m_RightChunkTrans;
    return m_ChunkTrans[place];
}

void M3SeaboardDoorLock::LayOut(const SeaDoorBoard& board) {
    // A token or a turn cut short ends where it is, without its callback, before everything is put back.
    StopPiece(m_BigRotateTrans);
    m_BigRotateTrans->SetRotation(0);
    m_Board = board;
    // The hub has just been set to angle 0, so the board must agree, whatever way the given one
    // faced.
    m_Board.facing = 0;
    // Flights cut short never reach the callback that counts them down, so the count is cleared by
    // hand.
    m_Moving = 0;
    for (int token = 0; token < SeaDoorBoard::kTokens; ++token) {
        Node* node = TokenNode(token);
        StopPiece(node);
        node->SetParent(PlaceNode(m_Board.place[token]), Keep::LocalPose);
        node->SetAnchoredPosition(m_InitPoint[token]);
        node->SetRotation(kTokenTilt);
        M3SeaboardDoorItemInfo* info = m_Info[token];
        info->m_ChunkID = m_Board.place[token];
        info->m_Key = m_Board.value[token];
        info->m_State = Location::LocationChunk;
        SetLightNumber(token, false);
    }
    // Lit only after every token has been darkened above; inside that loop, a later token of the
    // same stack would be put out again.
    for (int stack = 0; stack < SeaDoorBoard::kStacks; ++stack) ShowLightNumber(stack);
}

// The numbers in `kNumbers` count from 1 and the sprites from 0: value 0 shows 5 and 3, which are
// sprites 4 and 2. Left and right matter, since value 1 shows 1 and 2 and value 5 shows 2 and 1.
void M3SeaboardDoorLock::SetLightNumber(int token, bool isLit) {
    m_Lit[token] = isLit;
    const int value = m_Board.value[token];
    const Node* node = TokenNode(token);
    const auto& sprites = isLit ? m_NumberLightSprite : m_NumberSprite;
    node->Find<Image>("leftNumber")->SetSprite(sprites[kNumbers[value][0] - 1]);
    node->Find<Image>("rightNumber")->SetSprite(sprites[kNumbers[value][1] - 1]);
}

// Lights tokens but never darkens them. Only a full stack counts: values 2, 4, 2 light the first
// and third token, while two equal tokens without a third stay dark.
void M3SeaboardDoorLock::ShowLightNumber(int stack) {
    std::vector<int> tokens;
    for (int token = 0; token < SeaDoorBoard::kTokens; ++token) {
        if (m_Board.place[token] == stack) tokens.push_back(token);
    }
    if (tokens.size() != SeaDoorBoard::kLevels) return;
    for (int first = 0; first < 3; ++first) {
        for (int second = first + 1; second < 3; ++second) {
            if (m_Board.value[tokens[first]] != m_Board.value[tokens[second]]) continue;
            SetLightNumber(tokens[first], true);
            SetLightNumber(tokens[second], true);
        }
    }
}

// Goes by `m_ChunkID` and not by the board, so the token just taken to a holder goes dark together
// with those it left behind.
void M3SeaboardDoorLock::HideLightNumber(int stack) {
    for (int token = 0; token < SeaDoorBoard::kTokens; ++token) {
        if (m_Info[token]->m_ChunkID == stack) SetLightNumber(token, false);
    }
}

void M3SeaboardDoorLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    if (!IsPlayable() || !InRange(m_Triggers, index)) return;
    // Read before the tap, which overwrites the place.
    const int from = m_Board.place[index];
    switch (m_Board.TapToken(index)) {
        case SeaDoorBoard::Tap::Moved: return MoveToken(index, from);
        case SeaDoorBoard::Tap::NotOnTop:
        case SeaDoorBoard::Tap::Refused: return ShowTop(kCannotMoveTip);
        case SeaDoorBoard::Tap::Nothing: return;
    }
}

// Expects the board to have made the move already; `from` is the place the token left.
void M3SeaboardDoorLock::MoveToken(int token, int from) {
    const int to = m_Board.place[token];
    M3SeaboardDoorItemInfo* info = m_Info[token];
    info->m_State = LocationOf(to);
    if (to < SeaDoorBoard::kStacks) info->m_ChunkID = to;
    Node* node = TokenNode(token);
    Tweens::Complete(node);
    node->SetParent(PlaceNode(to));
    ++m_Moving;
    // The depth depends on the level alone, in stacks and holders alike: with a size of 38, levels
    // 0, 1 and 2 rest at 0, -38 and -76.
    const Vec2 rest(0, -static_cast<float>(m_ChunkSize * SeaDoorBoard::Level(token)));
    Tweens::Move(node, rest, kMoveSeconds).OnComplete([this, from, to] {
        --m_Moving;
        // A token in a holder means a stack is short of one, so this landing cannot solve the
        // door.
        if (to >= SeaDoorBoard::kStacks) return HideLightNumber(from);
        for (int stack = 0; stack < SeaDoorBoard::kStacks; ++stack) ShowLightNumber(stack);
        // Judged once the last token in flight has landed, so the door never opens on a token still moving.
        if (m_Moving > 0 || !m_Board.IsSolved()) return;
        // Marks the opening as played, so `LockOpen` leaves the tokens where the player put them.
        m_IsSkip = false;
        LockOpen();
    });
}

void M3SeaboardDoorLock::Btn_RoateLeftClick() {
    Turn(false);
}

void M3SeaboardDoorLock::Btn_RoateRightClick() {
    Turn(true);
}

void M3SeaboardDoorLock::Turn(bool isRight) {
    if (!IsPlayable()) return;
    PlayEffect(kTurnSound);
    isRight ? m_Board.TurnRight() : m_Board.TurnLeft();
    // The turn is relative to the present angle, so an unfinished one is completed first;
    // otherwise the hub could come to rest between two sixths.
    Tweens::Complete(m_BigRotateTrans);
    Tweens::RotateBy(m_BigRotateTrans, static_cast<float>(isRight ? m_Power : -m_Power), kTurnSeconds);
}

void M3SeaboardDoorLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        // The solved board also replaces the deal, so a later reset lays out the solved wheel.
        m_InitBoard = SeaDoorBoard::Sorted();
        LayOut(m_InitBoard);
    }
    LockBase::LockOpen();
}

void M3SeaboardDoorLock::LockReset() {
    LockBase::LockReset();
    LayOut(m_InitBoard);
}

}  // namespace Hollowmere
