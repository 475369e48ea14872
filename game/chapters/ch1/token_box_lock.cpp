/*
 * Ties the sliding token board to its pictures. CloseInit records the starting tokens and
 * positions, and LockReset lays them out again. A tap changes the board at once and then slides
 * the matching token object, which is found by the place its token started on. When the board
 * matches the goal the lock opens; a skip lays out the goal first.
 */
#include "game/chapters/ch1/token_box_lock.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/framework/hotspots/item_slots.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr char kTokenMissing[] = "1_043";

}  // namespace

REGISTER_COMPONENT(M1LRoundBoxLock);
REGISTER_BOARD(M1LRoundBoxLock);

void M1LRoundBoxLock::Describe(Type<M1LRoundBoxLock>& type) {
    using Box = M1LRoundBoxLock;
    type.Extends<LockBase>()
        .Field(
            "m_MyKey", +[](Box& box, const SceneValue& value) { Read(value, box.m_Board.tokens); })
        .Field(
            "m_moveIndex", +[](Box& box, const SceneValue& value) { Read(value, box.m_Board.neighbours); })
        .Field(
            "m_Key", +[](Box& box, const SceneValue& value) { Read(value, box.m_Board.goal); })
        .Field<&Box::m_moveTrigger>()
        .Field<&Box::m_mainMoveTrigger>()
        .Field<&Box::m_buttonSprite>()
        .Field<&Box::m_useOperationItem>()
        .Operation("InstallGrimace", &Box::InstallGrimace);
}

void M1LRoundBoxLock::Check(DataCheck& check) const {
    const auto& [tokens, neighbours, goal] = m_Board;
    check.Require(m_Triggers.size() == tokens.size() && m_moveTrigger.size() == tokens.size() &&
                      neighbours.size() == tokens.size(),
                  "needs a trigger, a token object and neighbours for each place");
    // Slides only swap tokens, so a goal with other tokens could never be reached, and an equal
    // one would leave nothing to solve.
    check.Require(std::ranges::is_permutation(tokens, goal) && tokens != goal,
                  "m_Key must be another order of m_MyKey");
    check.Require(
        std::ranges::all_of(tokens,
                            [&](int token) {
                                // Empty places may repeat, but a token may not: GetkeyForIndex
                                // looks for its starting place, and two alike would share one
                                // object.
                                return token == TokenBoard::kEmpty ||
                                       (InRange(m_buttonSprite, token) && std::ranges::count(tokens, token) == 1);
                            }),
        "each token must stand once and have a sprite");
    for (const std::string& digits : neighbours) {
        // A neighbour is a single digit, so grooves can lead to places 0 to 9 and no further.
        check.Require(std::ranges::all_of(digits, [&](char digit) { return InRange(m_Board.tokens, digit - '0'); }),
                      "m_moveIndex names a place that does not exist");
    }
    // LayOut uses each layer's image without a null test. The second layer may have fewer objects
    // than there are places, since Layers looks for it by range.
    for (const auto* layer : {&m_moveTrigger, &m_mainMoveTrigger}) {
        check.Require(std::ranges::all_of(*layer, [](const Node* node) { return node && node->Get<Image>(); }),
                      "each token object needs an image");
    }
}

void M1LRoundBoxLock::CloseInit() {
    // Both records are taken before anything is laid out, because LayOut reads m_initPoint and
    // LockReset deals from m_initKey.
    m_initKey = m_Board.tokens;
    for (const Node* token : m_moveTrigger) m_initPoint.push_back(token->AnchoredPosition());
    LockBase::CloseInit();
    LockReset();
}

std::vector<Node*> M1LRoundBoxLock::Layers(int object) const {
    std::vector<Node*> layers{m_moveTrigger[object]};
    if (InRange(m_mainMoveTrigger, object)) layers.push_back(m_mainMoveTrigger[object]);
    return layers;
}

void M1LRoundBoxLock::LayOut(const std::vector<int>& tokens) {
    m_Board.tokens = tokens;
    for (int place = 0; place < Count(tokens); ++place) {
        const bool isEmpty = tokens[place] == TokenBoard::kEmpty;
        for (Node* layer : Layers(place)) {
            StopPiece(layer);
            // Object and place have the same index here, so slid objects return home and take the
            // picture of the token now there.
            layer->SetAnchoredPosition(m_initPoint[place]);
            Image* picture = layer->Get<Image>();
            picture->SetAlpha(isEmpty ? 0 : 1);
            // An empty place has no sprite: its -1 would index outside m_buttonSprite, so its
            // picture is made transparent instead.
            if (!isEmpty) picture->SetSprite(m_buttonSprite[tokens[place]]);
        }
    }
}

int M1LRoundBoxLock::GetkeyForIndex(int token) const {
    // With a start of {2, -1, 0}, token 0 is shown by object 2, wherever it has slid since.
    return std::max(IndexOf(m_initKey, token), 0);
}

void M1LRoundBoxLock::Btn_TriggerClick(int index) {
    LockBase::Btn_TriggerClick(index);
    const int to = m_Board.Slide(index);
    if (to < 0) return;
    // Slide has already swapped the tokens, so the moved one is read at its new place, not at
    // index.
    for (Node* layer : Layers(GetkeyForIndex(m_Board.tokens[to]))) {
        // A slide still running is completed first, so that two moves never pull at one layer.
        Tweens::Complete(layer);
        Tweens::Move(layer, m_initPoint[to], kSlideSeconds);
    }
    if (!m_Board.IsSolved()) return;
    // A box solved by hand keeps its sliding pictures, as LockOpen lays out the goal only for a
    // skip.
    m_IsSkip = false;
    LockOpen();
}

void M1LRoundBoxLock::LockReset() {
    LayOut(m_initKey);
}

void M1LRoundBoxLock::LockOpen() {
    if (!CanOpen()) return;
    if (m_IsSkip) LayOut(m_Board.goal);
    LockBase::LockOpen();
}

void M1LRoundBoxLock::InstallGrimace() {
    FitSelectedItem(m_useOperationItem, kTokenMissing);
}

}  // namespace Hollowmere
