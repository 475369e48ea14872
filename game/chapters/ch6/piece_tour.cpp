/*
 * Runs a tour in which a piece must visit every cell, moving along each cell's list of next cells.
 * A tap on a listed cell hides the hints and glides the piece; Arrive then changes the current
 * cell, marks the visit, shows new hints and tests for the win. m_Key holds the visit marks and
 * m_ChooseIndex the piece's cell, and Board copies both into a PieceTour, whose Solve looks for a
 * walk.
 */
#include "game/chapters/ch6/piece_tour.h"

#include <algorithm>
#include <ranges>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"
#include "game/windows/widgets/auto_motion.h"

namespace Hollowmere {
namespace {

constexpr char kLight[] = "light";
constexpr float kGlideSeconds = 0.3f;
constexpr float kLightSeconds = 1;

}  // namespace

REGISTER_COMPONENT(C6BChessLock);
REGISTER_BOARD(C6BChessLock);

void PieceTour::Play(Move to) {
    cell = to;
    // A cell may be entered again; its mark stays 1.
    visited[to] = 1;
}

bool PieceTour::IsSolved() const {
    return std::ranges::all_of(visited, [](int mark) { return mark != 0; });
}

// Joins legs, each the shortest way to the nearest unvisited cell, so the whole walk need not be
// the shortest. Each leg visits a new cell, so the loop ends. No value means that no unvisited
// cell can be reached from where the piece then stands.
std::optional<std::vector<PieceTour::Move>> PieceTour::Solve() const {
    PieceTour board = *this;
    std::vector<Move> walk;
    while (!board.IsSolved()) {
        // Breadth first from the piece to the nearest cell not yet visited.
        std::vector<int> from(visited.size(), -2);
        // In from, -2 marks a cell not reached and -1 the leg's first cell; other values name the
        // cell before it.
        std::vector<int> queue{board.cell};
        from[board.cell] = -1;
        int goal = -1;
        for (int i = 0; i < Count(queue) && goal < 0; ++i) {
            for (const int next : moves[queue[i]]) {
                if (from[next] != -2) continue;
                from[next] = queue[i];
                if (!board.visited[next]) {
                    goal = next;
                    break;
                }
                queue.push_back(next);
            }
        }
        if (goal < 0) return std::nullopt;
        std::vector<Move> leg;
        // Read back from the goal, hence reversed below. With cells 0 1 2 in a row, the piece on 0
        // and only 2 unvisited, the leg is 2, 1 and is played as 1, 2.
        for (int at = goal; at != board.cell; at = from[at]) leg.push_back(at);
        for (const Move step : leg | std::views::reverse) {
            board.Play(step);
            walk.push_back(step);
        }
    }
    return walk;
}

void C6BChessLock::Describe(Type<C6BChessLock>& type) {
    using Lock = C6BChessLock;
    type.Extends<LockBase>().Field<&Lock::m_MoveKey>().Field<&Lock::m_ChessTrans>().Field<&Lock::m_Key>();
}

void C6BChessLock::Check(DataCheck& check) const {
    const int cells = Count(m_Triggers);
    FieldCheck data(check, *this);
    data.AtLeast(m_Triggers, 2).Length(m_MoveKey, cells).Length(m_Key, cells).Set(m_ChessTrans);
    if (!data) return;
    data.That(m_MoveKey,
              std::ranges::all_of(m_MoveKey,
                                  [&](const CustomArrays& next) {
                                      return std::ranges::all_of(next.Array,
                                                                 [&](int cell) { return cell >= 0 && cell < cells; });
                                  }),
              "names a cell that is not there");
    data.That(m_Triggers,
              std::ranges::all_of(m_Triggers,
                                  [](const Image* cell) {
                                      const Node* light = cell->GetNode()->Find(kLight);
                                      return light && light->Get<Image>() && light->Get<FadeAuto>();
                                  }),
              "needs a child \"light\" with a FadeAuto on each cell");
}

Image* C6BChessLock::Light(int cell) const {
    return m_Triggers[cell]->GetNode()->Find(kLight)->Get<Image>();
}

PieceTour C6BChessLock::Board() const {
    PieceTour board{.visited = m_Key, .cell = m_ChooseIndex};
    for (const CustomArrays& next : m_MoveKey) board.moves.push_back(next.Array);
    return board;
}

// One board for each start cell, since CloseInit draws the start at random; marks copied from
// m_Key are cleared first.
std::vector<std::pair<std::string, PieceTour>> C6BChessLock::Deals() const {
    std::vector<std::pair<std::string, PieceTour>> deals;
    for (int start = 0; start < Count(m_Triggers); ++start) {
        PieceTour board = Board();
        board.visited.assign(m_Triggers.size(), 0);
        board.Play(start);
        deals.emplace_back("start on cell " + std::to_string(start), std::move(board));
    }
    return deals;
}

void C6BChessLock::CloseInit() {
    LockBase::CloseInit();
    // Kept apart from m_ChooseIndex so that LockReset returns to this same start.
    m_InitChooseIndex = Random::Range(0, Count(m_Triggers));
    m_ChooseIndex = m_InitChooseIndex;
    m_ChessTrans->SetLocalPosition(m_Triggers[m_ChooseIndex]->GetNode()->LocalPosition());
    SetKey(m_ChooseIndex);
}

void C6BChessLock::SetKey(int cell) {
    m_Key[cell] = 1;
    Image* light = Light(cell);
    auto* fade = light->Get<FadeAuto>();
    // Turned off before the node is activated, so that the automatic fade does not start over the
    // steady light.
    fade->m_PlayOnEnable = false;
    fade->Stop();
    light->GetNode()->SetActive(true);
    Tweens::Fade(light, 1, kLightSeconds);
    // The lights of the cells in reach show the next choices.
    for (const int next : m_MoveKey[cell].Array) Light(next)->GetNode()->SetActive(true);
}

// Visited cells keep their lights; the others, hints for the cell being left, are hidden.
void C6BChessLock::HideLight() {
    for (int cell = 0; cell < Count(m_Triggers); ++cell) {
        if (!m_Key[cell]) Light(cell)->GetNode()->SetActive(false);
    }
}

void C6BChessLock::Btn_TriggerClick(int cell) {
    // During a glide m_ChooseIndex still names the cell left, so a second tap would be judged from
    // the wrong one.
    if (m_IsMove || !IsPlayable() || !InRange(m_Key, cell)) return;
    LockBase::Btn_TriggerClick(cell);
    if (!Has(m_MoveKey[m_ChooseIndex].Array, cell)) return;
    HideLight();
    m_IsMove = true;
    Tweens::MoveLocal(m_ChessTrans, m_Triggers[cell]->GetNode()->LocalPosition(), kGlideSeconds)
        .OnComplete([this, cell] { Arrive(cell); });
}

void C6BChessLock::Arrive(int cell) {
    m_IsMove = false;
    m_ChooseIndex = cell;
    SetKey(cell);
    if (Board().IsSolved()) LockOpen();
}

void C6BChessLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        for (const CustomArrays& next : m_MoveKey) {
            for (const int cell : next.Array) Light(cell)->GetNode()->SetActive(true);
        }
    }
    LockBase::LockOpen();
}

void C6BChessLock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    // A glide under way would otherwise land the piece, and a visit, on the board put back.
    StopPiece(m_ChessTrans);
    m_IsMove = false;
    // Cleared before SetKey, which marks the start cell as visited again.
    std::ranges::fill(m_Key, 0);
    m_ChooseIndex = m_InitChooseIndex;
    m_ChessTrans->SetLocalPosition(m_Triggers[m_ChooseIndex]->GetNode()->LocalPosition());
    SetKey(m_ChooseIndex);
}

}  // namespace Hollowmere
