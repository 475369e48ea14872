/*
 * Turns circles of gems until the colours match m_Key. Two records run side by side: m_MyKey holds
 * the colour at each place, while m_RotateArrays tells which gem node stands on each place of a
 * circle, the places themselves being fixed in m_InitRotateArrays. A click updates both at once
 * and lets the nodes slide after; the match is tested when the slide ends. isMove blocks clicks
 * and resets meanwhile.
 */
#include "game/chapters/ch4/house_rotate.h"

#include <algorithm>
#include <random>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

constexpr int kColours = 3;
constexpr int kGrooveColour = 2;
constexpr float kTurnSeconds = 0.5f;
constexpr char kTurnSound[] = "Puzzlewood";
constexpr int kDeals = 16;

}  // namespace

REGISTER_COMPONENT(C4HouseRotateLock);
REGISTER_BOARD(C4HouseRotateLock);

void C4HouseRotateLock::Describe(Type<C4HouseRotateLock>& type) {
    using Lock = C4HouseRotateLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_RotateArrays>()
        .Field<&Lock::m_Gem>()
        .Field<&Lock::m_Key>()
        .Field<&Lock::m_InsectSprite>()
        .Field<&Lock::m_InsectItem>()
        .Field<&Lock::m_GrooveImage>();
}

void C4HouseRotateLock::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.AtLeast(m_RotateArrays, 1)
        .Length(m_Triggers, Count(m_RotateArrays))
        .Length(m_InsectSprite, kColours)
        .Set(m_InsectItem)
        .Set(m_GrooveImage);
    data.That(m_Gem, !m_Gem.empty() && Count(m_Gem) <= Count(m_Key), "needs a gem for each of the first places");
    for (const Node* gem : m_Gem) data.That(m_Gem, !gem || gem->Get<Image>(), "needs an Image on every gem");
    for (const CustomArrays& circle : m_RotateArrays) {
        data.That(m_RotateArrays,
                  circle.Array.size() >= 2 &&
                      std::ranges::all_of(circle.Array, [this](int gem) { return InRange(m_Gem, gem); }),
                  "needs circles of two gems or more");
    }
    // The deal gives the gems their colours in turn, so the targets must be those colours in some order.
    std::vector<int> wanted(m_Key.begin(), m_Key.begin() + std::min(m_Key.size(), m_Gem.size())), dealt;
    // Four gems are dealt 0, 1, 2, 0 before the shuffle, so a key of 2, 0, 0, 1 passes and one of
    // 0, 1, 2, 2 fails.
    for (int gem = 0; gem < Count(m_Gem); ++gem) dealt.push_back(gem % kColours);
    std::ranges::sort(wanted);
    std::ranges::sort(dealt);
    data.That(m_Key, wanted == dealt, "must ask for the dealt colours, colour j mod 3 for gem j");
}

void C4HouseRotateLock::CloseInit() {
    LockBase::CloseInit();
    m_RandomKey.clear();
    for (int gem = 0; gem < Count(m_Gem); ++gem) m_RandomKey.push_back(gem % kColours);
    m_InitRotateArrays = m_RotateArrays;
    if (m_InsectItem->Value() == 1) m_GrooveImage->SetAlpha(0);
    Random::Shuffle(m_RandomKey);
    // Places past the last gem hold 0, and the whole list is compared with m_Key, so the key needs
    // 0 there as well.
    m_MyKey.assign(m_Key.size(), 0);
    std::ranges::copy(m_RandomKey, m_MyKey.begin());
    m_initKey = m_MyKey;
    m_ballPoint.clear();
    for (int gem = 0; gem < Count(m_Gem); ++gem) {
        m_ballPoint.push_back(m_Gem[gem]->LocalPosition());
        m_Gem[gem]->Get<Image>()->SetSprite(m_InsectSprite[m_MyKey[gem]]);
        // Each gem of this colour moves the groove, so the last one decides; with three to five
        // gems there is just one.
        if (m_MyKey[gem] == kGrooveColour) m_GrooveImage->GetNode()->SetLocalPosition(m_ballPoint[gem]);
    }
    m_GemStart = m_Gem;
    // Comes last because it reads all that was saved above: circles, gems, positions and colours.
    PutBack();
}

// Before set-up m_InitRotateArrays is empty and the circles come from the data; afterwards
// m_RotateArrays follows the turns and no longer names places.
HouseGems C4HouseRotateLock::Laid(std::vector<int> values) const {
    HouseGems board{{.values = std::move(values), .goal = m_Key}};
    // A circle's places are where its gems started.
    for (const CustomArrays& circle : m_InitRotateArrays.empty() ? m_RotateArrays : m_InitRotateArrays)
        board.circles.circles.push_back(circle.Array);
    return board;
}

HouseGems C4HouseRotateLock::Board() const {
    return Laid(m_MyKey);
}

std::vector<std::pair<std::string, HouseGems>> C4HouseRotateLock::Deals() const {
    std::vector<std::pair<std::string, HouseGems>> deals;
    // The fixed seed gives the same deals on every call. The loop below ends only if some order of
    // the colours differs from m_Key; two gems are enough, as theirs are 0 and 1.
    std::mt19937 draws(4);
    std::vector<int> colours;
    for (int gem = 0; gem < Count(m_Gem); ++gem) colours.push_back(gem % kColours);
    while (Count(deals) < kDeals) {
        std::ranges::shuffle(colours, draws);
        std::vector<int> values(m_Key.size(), 0);
        std::ranges::copy(colours, values.begin());
        // The deal may equal the target; such a deal is not a board to prove.
        if (values == m_Key) continue;
        deals.emplace_back("deal " + std::to_string(deals.size()), Laid(values));
    }
    return deals;
}

void C4HouseRotateLock::Btn_TriggerClick(int index) {
    if (isMove || !IsPlayable() || !InRange(m_InitRotateArrays, index)) return;
    PlayEffectAgain(kTurnSound);
    isMove = true;
    Turn(index);
}

void C4HouseRotateLock::Turn(int circle) {
    const std::vector<int>& slots = m_InitRotateArrays[circle].Array;
    const std::vector<int>& gems = m_RotateArrays[circle].Array;
    const int last = Count(slots) - 1;
    HouseGems board = Board();
    board.Play(circle);
    // The colours change here, ahead of the pictures; only the test against m_Key waits for the
    // slide.
    m_MyKey = board.circles.values;
    for (int p = 0; p <= last; ++p) {
        // In a circle of places 4, 7, 5, the gem on 4 goes to 7, the one on 7 to 5, and the last
        // wraps round to 4.
        Tween leg = Tweens::MoveLocal(m_Gem[gems[p]], m_ballPoint[slots[p == last ? 0 : p + 1]], kTurnSeconds);
        if (p != 0) continue;
        // Once, when the turn's moves have ended.
        leg.OnComplete([this] {
            isMove = false;
            if (m_MyKey != m_Key) return;
            // A solved lock must not pass for a skipped one, or LockOpen would send the gems back
            // to their starting places.
            m_IsSkip = false;
            LockOpen();
        });
    }
    // gems refers into m_RotateArrays, so the list is turned only after the loop has read it.
    TurnSharedCircle(m_RotateArrays, m_InitRotateArrays, circle);
}

void C4HouseRotateLock::PutBack() {
    isMove = false;
    m_RotateArrays = m_InitRotateArrays;
    m_Gem = m_GemStart;
    for (int gem = 0; gem < Count(m_Gem); ++gem) {
        // Stopped before it is placed, or a slide under way would carry the gem off again.
        StopPiece(m_Gem[gem]);
        m_Gem[gem]->SetLocalPosition(m_ballPoint[gem]);
    }
    m_MyKey = m_initKey;
}

void C4HouseRotateLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) {
        m_initKey = m_Key;
        PutBack();
    }
    LockBase::LockOpen();
}

void C4HouseRotateLock::LockReset() {
    if (!IsPlayable() || isMove) return;
    LockBase::LockReset();
    PutBack();
}

}  // namespace Hollowmere
