#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch2/ring_pairs.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The token changer: twelve numbered tokens on four rings of four, the first and third rings sharing two places and
/// the second and fourth likewise. Button i turns ring i one place, carrying the tokens and their numbers round; it
/// opens when every place holds the number of `m_Key`. The rules are `RingPairs`.
///
/// `PuzzleNID` are the places of ring N in ring order and `PuzzleNRect` the tokens that stand there at the start; a
/// shared place names the same token in both rings. `Puzzle` and `m_KeyText` are the picture and number of the token
/// that starts at each place.
class M2_1_RotatePuzzle : public LockBase {
public:
    static void Describe(Type<M2_1_RotatePuzzle>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Solved or skipped, the tokens stand sorted.
    void LockOpen() override;
    /// Back to the start, tokens still turning included.
    void LockReset() override;

    /// The rings as the buttons turn them, in the direction of `IsRight`.
    Rules::RingBoard Board() const { return Rings(m_MyKey).Board(IsRight); }
    /// The number at each place.
    const std::vector<int>& Numbers() const { return m_MyKey; }
    /// The token standing at each place.
    std::vector<const Node*> Tokens() const;

private:
    void OpenInit() override;
    void CloseInit() override;
    /// The places and the tokens of each ring.
    std::array<std::pair<const std::vector<int>*, const std::vector<Node*>*>, RingPairs::kRings> Groups() const;
    RingPairs Rings(std::vector<int> values) const;
    /// Each token at the place it starts from.
    void FindTokens();
    /// Each token back at the place it started from, showing `numbers`.
    void PutBack(const std::vector<int>& numbers);
    void SetSprite();

    std::vector<Image*> Puzzle;
    std::vector<SpriteRef> PuzzleSprite;  ///< indexed by the number; none leaves the tokens as drawn
    std::vector<Text*> m_KeyText;
    std::vector<int> m_MyKey, m_Key;
    bool IsRight = true;
    std::vector<int> Puzzle1ID, Puzzle2ID, Puzzle3ID, Puzzle4ID;
    std::vector<Node*> Puzzle1Rect, Puzzle2Rect, Puzzle3Rect, Puzzle4Rect;
    bool isComplete = false;

    std::vector<int> ResetKey;
    std::vector<Node*> m_Tokens;     ///< in the order of the places they start from
    std::vector<int> m_TokenAt;      ///< which of `m_Tokens` stands at each place
    std::vector<Vec2> m_PlacePoint;  ///< where each place is
};

}  // namespace Hollowmere
