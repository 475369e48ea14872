#pragma once

#include <compare>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/polyline.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// Mirrors that pass a beam on toward the side each faces (0 up, 1 right, 2 down, 3 left). The beam enters by the
/// origin and must pass every mirror once, then leave from the destination. A tap turns a mirror one side on.
struct BeamBoard {
    using Move = int;  ///< the mirror tapped
    /// Where a trace ends.
    struct Trace {
        std::vector<int> lit;  ///< the mirrors passed, in order
        bool isLoop = false;   ///< it came back to a mirror already passed
    };

    Trace Run() const;
    std::vector<Move> Moves() const;
    void Play(Move mirror) { directions[mirror] = (directions[mirror] + 1) % maxKey; }
    bool IsSolved() const;
    /// Every turn of the mirrors, reached along the beam, that solves the board, the origin turned as it is.
    std::vector<std::vector<int>> Solutions() const;
    /// The taps that bring the mirrors to the first of those.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const BeamBoard&) const = default;

    std::vector<std::vector<int>> next;
    std::vector<int> directions;
    int origin = 0, destination = 0, maxKey = 4;
};

/// The bell lamp: one of two arrangements of mirrors, picked at each set-up, with the mirrors turned at random but
/// the origin facing up. The beam is drawn as it runs after each finished turn, and the lamp opens once it passes
/// every mirror once and leaves from the destination.
class M7LightReflectLock : public LockBase {
public:
    static constexpr float kTurnSeconds = 0.1f;

    static void Describe(Type<M7LightReflectLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Btn_TriggerClick(int mirror) override;
    /// A skip turns every mirror to the solution and draws the beam through them.
    void LockOpen() override;
    /// The start directions back, any turn under way ended.
    void LockReset() override;

    /// The beam from the origin as the mirrors now stand; it opens the lock when it solves it, unless `isSkip`.
    void ShowLight(bool isSkip = false);
    BeamBoard Board() const;
    /// Each arrangement, its mirrors all facing up.
    std::vector<std::pair<std::string, BeamBoard>> Deals() const;
    int Arrangement() const { return m_RandomIndex; }
    const std::vector<Vec2>& LinePoints() const { return m_LinePoints; }

    std::vector<Node*> m_ArrangeObejct, m_LightOut;
    std::vector<Node*> m_moveTrans1, m_moveTrans2;
    std::vector<CustomArrays> m_MoveIndex, m_MoveIndex2;
    std::vector<Image*> m_Triggers1, m_Triggers2;
    std::vector<int> m_Key1, m_Key2;
    std::vector<Vec2> m_LightIn;
    std::vector<int> m_OriginIndex, m_DestinationIndex;
    Node* m_LightLeftUp = nullptr;
    Node* m_LightRightDown = nullptr;
    int m_MaxKey = 4;
    Polyline* m_Line = nullptr;
    Node* m_LightObject = nullptr;

    std::vector<int> m_Key, m_MyKey, m_InitKey;
    std::vector<bool> m_IsLight;
    int m_Power = 0;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    void ComputePower() { m_Power = m_MaxKey == 0 ? 0 : -360 / m_MaxKey; }
    void RandomKey();
    void InitRotate();
    void InitLight();
    void AddPoint(Vec2 point);
    void DrawLine() const;
    std::vector<BeamBoard> Arrangements() const;

    int m_RandomIndex = 0;
    std::vector<Node*> m_moveTrans;
    std::vector<CustomArrays> m_CurrMoveIndex;
    std::vector<Vec2> m_LinePoints;
};

}  // namespace Hollowmere
