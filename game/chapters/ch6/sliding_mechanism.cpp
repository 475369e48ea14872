/*
 * Slides pieces between linked positions until their arrangement matches the key. SlidingNetwork
 * decides where a piece may go, while the lock keeps the arrangement in m_MyKey and the pictures
 * in m_MoveImage, both indexed by position. A tap only starts a glide; the arrangement changes in
 * Arrive(), which swaps both lists together and checks for the solution. Set-up, skip and reset
 * write m_MyKey first and then redraw from it.
 */
#include "game/chapters/ch6/sliding_mechanism.h"

#include <algorithm>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kEmpty = 0;
constexpr float kGlideSeconds = 0.3f;
constexpr int kSampledStarts = 24;

}  // namespace

REGISTER_COMPONENT(C6GMechanical2Lock);
REGISTER_BOARD(C6GMechanical2Lock);

// With pieces 2, 0, 1 and neighbours 0, 1 listed for position 2, piece 1 there passes over
// position 0, which is taken, and gets 1. A bad position, the empty one itself or a piece with no
// empty neighbour gives -1.
int SlidingNetwork::Target(int position) const {
    if (!InRange(pieces, position) || pieces[position] == kEmpty || !InRange(neighbours, position)) return -1;
    for (const int next : neighbours[position]) {
        if (InRange(pieces, next) && pieces[next] == kEmpty) return next;
    }
    return -1;
}

std::vector<SlidingNetwork::Move> SlidingNetwork::Moves() const {
    std::vector<Move> moves;
    for (int position = 0; position < Count(pieces); ++position) {
        if (Target(position) >= 0) moves.push_back(position);
    }
    return moves;
}

void SlidingNetwork::Play(Move position) {
    const int target = Target(position);
    if (target >= 0) std::swap(pieces[position], pieces[target]);
}

void C6GMechanical2Lock::Describe(Type<C6GMechanical2Lock>& type) {
    using Lock = C6GMechanical2Lock;
    type.Extends<LockBase>()
        .Field<&Lock::m_MoveImage>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_MoveArray>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_initKey>();
}

void C6GMechanical2Lock::Check(DataCheck& check) const {
    const int positions = Count(m_initKey);
    FieldCheck data(check, *this);
    data.That(m_initKey, positions >= 2, "needs two positions or more, or no start can differ from the target")
        .Length(m_Triggers, positions)
        .Length(m_MoveImage, positions)
        .Length(m_Sprites, positions)
        .Length(m_MoveArray, positions)
        .Length(m_Key, positions);
    // The tests below compare against the number of positions, so they wait until all the lengths
    // agree.
    if (!data) return;
    std::vector<int> numbers(positions);
    std::iota(numbers.begin(), numbers.end(), 0);
    // A permutation holds 0 once, which gives the target exactly one empty position.
    data.That(m_Key, std::ranges::is_permutation(m_Key, numbers), "is no arrangement of the pieces 0 to n - 1");
    data.That(m_MoveArray,
              std::ranges::all_of(m_MoveArray,
                                  [&](const CustomArrays& next) {
                                      return std::ranges::all_of(next.Array, [&](int position) {
                                          return position >= 0 && position < positions;
                                      });
                                  }),
              "names a position that is not there");
}

void C6GMechanical2Lock::Init(const Strings& itemName) {
    // The shuffle only reorders what is here, so the numbers must be written before the base call.
    // The scene's own values count for their length alone.
    std::iota(m_initKey.begin(), m_initKey.end(), 0);
    LockBase::Init(itemName);
}

SlidingNetwork C6GMechanical2Lock::Board() const {
    SlidingNetwork board{.pieces = m_MyKey, .key = m_Key};
    for (const CustomArrays& next : m_MoveArray) board.neighbours.push_back(next.Array);
    return board;
}

std::vector<std::pair<std::string, SlidingNetwork>> C6GMechanical2Lock::Deals() const {
    SlidingNetwork board = Board();
    std::vector<int> start(m_Key.size());
    std::iota(start.begin(), start.end(), 0);
    std::vector<std::pair<std::string, SlidingNetwork>> deals;
    // Every start is one of the arrangements; these are spread over all of them.
    for (int nth = 0; Count(deals) < kSampledStarts && std::ranges::next_permutation(start).found; ++nth) {
        if (nth % 97 != 0 || start == m_Key) continue;
        board.pieces = start;
        std::string name = "start";
        for (const int piece : start) name += " " + std::to_string(piece);
        deals.emplace_back(std::move(name), board);
    }
    return deals;
}

void C6GMechanical2Lock::RandomKey() {
    do {
        // Draws again while the result equals the target. With fewer than two positions this could
        // never end, hence the minimum in Check().
        Random::Shuffle(m_initKey);
    } while (m_initKey == m_Key);
}

void C6GMechanical2Lock::CloseInit() {
    RandomKey();
    // m_initKey keeps the drawn start for LockReset(), while play alters m_MyKey only.
    m_MyKey = m_initKey;
    ShowImage();
    LockBase::CloseInit();
}

void C6GMechanical2Lock::OpenInit() {
    LockBase::OpenInit();
    m_MyKey = m_Key;
    ShowImage();
}

void C6GMechanical2Lock::ShowImage() {
    for (int position = 0; position < Count(m_MoveImage); ++position) {
        Image* picture = m_MoveImage[position];
        picture->SetSprite(m_Sprites[m_MyKey[position]]);
        // The empty position still has a picture, made invisible, so that every position has one
        // to swap.
        picture->SetAlpha(m_MyKey[position] == kEmpty ? 0 : 1);
    }
}

void C6GMechanical2Lock::PutBack() {
    // A glide under way would otherwise swap two positions of the board put back.
    StopPieces(m_MoveImage);
    // The stopped glide no longer reaches Arrive(), which would have cleared this, and taps would
    // stay ignored.
    m_IsMove = false;
    // Pictures may have changed positions in play, so each goes to the trigger of the position it
    // now has in the list. Callers set m_MyKey beforehand, since ShowImage() reads it.
    for (int position = 0; position < Count(m_MoveImage); ++position)
        m_MoveImage[position]->GetNode()->SetAnchoredPosition(m_Triggers[position]->GetNode()->AnchoredPosition());
    ShowImage();
}

void C6GMechanical2Lock::Btn_TriggerClick(int position) {
    if (m_IsMove || !IsPlayable() || !InRange(m_MyKey, position)) return;
    LockBase::Btn_TriggerClick(position);
    const int target = IsMoveIndex(position);
    if (target < 0) return;
    // Until Arrive() runs, m_MyKey still has the piece on its old position; the flag keeps a
    // second tap from acting on that.
    m_IsMove = true;
    Tweens::Move(m_MoveImage[position]->GetNode(), m_Triggers[target]->GetNode()->AnchoredPosition(), kGlideSeconds)
        .OnComplete([this, position, target] { Arrive(position, target); });
}

void C6GMechanical2Lock::Arrive(int from, int to) {
    m_IsMove = false;
    // A glide from 0 to 1 turns 2, 0, 1 into 0, 2, 1, and the pictures must swap alike or
    // ShowImage() would draw on the wrong ones.
    std::swap(m_MyKey[from], m_MyKey[to]);
    std::swap(m_MoveImage[from], m_MoveImage[to]);
    // The empty position's picture, unseen, takes the place the piece left, so each picture stays on its position.
    m_MoveImage[from]->GetNode()->SetAnchoredPosition(m_Triggers[from]->GetNode()->AnchoredPosition());
    if (m_MyKey == m_Key) LockOpen();
}

void C6GMechanical2Lock::LockOpen() {
    if (!CanOpen()) return;
    // A board solved by play already has its pictures in place; only a skip has to set them.
    if (m_IsSkip) {
        m_MyKey = m_Key;
        PutBack();
    }
    LockBase::LockOpen();
}

void C6GMechanical2Lock::LockReset() {
    if (!IsPlayable()) return;
    LockBase::LockReset();
    m_MyKey = m_initKey;
    PutBack();
}

}  // namespace Hollowmere
