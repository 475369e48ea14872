#pragma once

#include <functional>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A row of picture cards. A flip shows a card's next picture, round its own cycle; a swap changes two neighbouring
/// cards over. Each of two target rows, once shown, is earned for good, and the row is solved when both are.
struct CardRow {
    struct Move {
        bool isSwap = false;
        int index = 0;  ///< the card flipped, or the first of the two slots swapped
        auto operator<=>(const Move&) const = default;
    };
    struct Card {
        std::vector<int> cycle;  ///< its pictures, in the order it flips through them
        int index = 0;
        int Picture() const { return cycle[index]; }
        auto operator<=>(const Card&) const = default;
    };
    /// Re-deals in a door's life, after which a deal stands whatever it shows.
    static constexpr int kMostRedeals = 100;
    /// From `first` up to but not including `end`.
    using Draw = std::function<int(int first, int end)>;

    /// Each card its pictures in a shuffled order and a position in them, dealt again while every card shows a picture
    /// of one group (picture / number of cards), at most `redeals` times; the re-deals are counted in `redeals`.
    static std::vector<Card> Deal(const std::vector<std::vector<int>>& pictures, const Draw& draw, int& redeals);

    std::vector<Move> Moves() const;
    void Play(const Move& move);
    /// A flip or a swap, without earning a row.
    void Change(const Move& move);
    /// Earns the row now shown, if it is one of the two; true when it earned one.
    bool Earn();
    bool IsSolved() const { return isYellow && isGreen; }
    /// The picture in each slot.
    std::vector<int> Row() const;
    auto operator<=>(const CardRow&) const = default;

    std::vector<Card> cards;
    std::vector<int> slots;  ///< the card standing in each slot
    std::vector<int> yellow, green;
    bool isYellow = false, isGreen = false;
};

class M3Lighthouse2RedDoorLock;

/// A card of the door.
class M3Lighthouse2RedDoorItem : public Component {
public:
    static void Describe(Type<M3Lighthouse2RedDoorItem>& type);

    void Check(DataCheck& check) const override;

    std::vector<int> m_Key;  ///< the pictures it cycles through
    std::vector<int> m_MyKey;
    int m_Index = 0;
    int m_ID = 0;  ///< the slot it stands in
    int m_InitID = 0, m_InitIndex = 0;
    Vec2 m_InitPoint;
    Image* m_Image = nullptr;
    Image* m_bgImage = nullptr;
};

/// The lighthouse's red door: cards that flip through pictures of their own and swap with their neighbours, until the
/// yellow row and the green row have both been shown. The rules are `CardRow`.
class M3Lighthouse2RedDoorLock : public LockBase {
public:
    static void Describe(Type<M3Lighthouse2RedDoorLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// Changes over the cards in slots `index` and `index` + 1.
    void ChangeButton(int index);
    void LockOpen() override;
    void LockReset() override;

    CardRow Board() const;
    std::vector<std::pair<std::string, CardRow>> Deals() const;
    bool IsMoving() const { return m_IsMove; }

private:
    void OpenInit() override;
    void CloseInit() override;
    void ShowCard(const M3Lighthouse2RedDoorItem& card) const;
    void Evaluate();
    void LightLamps(bool isGreen, float seconds) const;
    std::string ColourKey(bool isGreen) const { return m_OpreationName + (isGreen ? "Green" : "Yellow"); }

    std::vector<M3Lighthouse2RedDoorItem*> m_Items;
    std::vector<SpriteRef> m_Spirte;
    std::vector<int> m_MyKey;
    std::vector<int> m_KeyYellow, m_KeyGreen;
    std::vector<Image*> m_LightImage;  ///< yellow lamps, then as many green
    int m_initCount = 0;
    bool m_IsMove = false;
};

}  // namespace Hollowmere
