#pragma once

#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// Rings of settings, some shared between rings, each turned a setting round either way until every setting shows
/// its goal.
struct GemRings {
    using Move = int;  ///< ring r clockwise is r, back is r plus the number of rings, as the seal's triggers are

    std::vector<Move> Moves() const;
    void Play(Move move);
    bool IsSolved() const { return pictures == goal; }
    /// Raises the count of settings that show their goal again and again: by the fewest plain turns, up to a few, and
    /// else by one commutator of two rings, set up by up to two turns and undone after, which moves few settings.
    /// Nothing when neither raises it. The way ends at the first turn that solves the board.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const GemRings&) const = default;

    std::vector<std::vector<int>> rings;  ///< each clockwise
    std::vector<int> pictures, goal;
};

/// The seal in the clerk's office: rings of gem settings that overlap, so that a setting shared by two rings passes
/// its gem from one to the other. A ring turns one setting clockwise or back, carrying its gems; the seal opens when
/// every setting shows its target picture. It starts scrambled from the target by random turns.
class M7FigureRotateLock : public LockBase {
public:
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr int kScrambleTurns = 50;

    static void Describe(Type<M7FigureRotateLock>& type);

    /// Clockwise: the picture on each setting of `ring` moves to the next one, the last to the first.
    static void RightRotate(std::vector<int>& key, const std::vector<int>& ring);
    static void LeftRotate(std::vector<int>& key, const std::vector<int>& ring);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// Triggers 0 to 3 turn rings 0 to 3 clockwise, 4 to 7 back.
    void Btn_TriggerClick(int index) override;
    /// Stops a turn and puts the gems back on their settings as the scramble left them, every ring at angle 0.
    void LockReset() override;
    /// A skip puts the gems back as a reset does, each showing its setting's target.
    void LockOpen() override;
    /// Shows the next picture on the colour card.
    void TouchChange();

    bool IsMove() const { return isMove; }
    /// As the gems now stand.
    GemRings Board() const;

    int angle = 8;
    std::vector<Node*> m_Circle;
    std::vector<CustomArrays> m_RotateDot;
    std::vector<Image*> m_Gem;
    Node* m_gemObject = nullptr;
    std::vector<int> m_Key, m_MyKey;
    std::vector<SpriteRef> m_Sprite;
    Image* m_ChangeImage = nullptr;
    int m_ChangeIndex = 0;

protected:
    void CloseInit() override;

private:
    void RandomKey();
    void RotateCircle(int circle, bool clockwise);
    void PutGemsBack(const std::vector<int>& pictures);
    void GatherGems();

    std::vector<int> m_initKey;
    std::vector<Image*> m_GemStart;
    std::vector<Vec2> m_ballPoint;
    std::vector<float> m_Rotate;
    float RotateEuler = 0;
    bool isMove = false;
};

}  // namespace Hollowmere
