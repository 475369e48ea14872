#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// Three dials linked by three buttons, each of which turns two or three of them a position on or back. It is
/// solved with every dial at position 0; the start is the answer scrambled by presses, so it can always be solved.
struct SafeDials {
    using Move = int;
    static constexpr int kButtons = 3;
    /// What each button adds to dials A, B and C.
    static constexpr std::array<std::array<int, 3>, kButtons> kTurns{{{1, 0, 1}, {-1, 1, 0}, {1, 1, -1}}};

    std::vector<Move> Moves() const { return {0, 1, 2}; }
    void Play(Move button);
    bool IsSolved() const;
    /// The first dial that is not at 0, or the number of dials when none is.
    int FirstAway() const;
    auto operator<=>(const SafeDials&) const = default;

    std::array<int, 3> dials{};
    int positions = 4;
};

/// The music room's safe: three buttons turn its dials, and the handle sends the pointer up one level for each dial
/// at rest from the left, and falls back, until all three are at rest and the door opens. Each dial may be mirrored
/// in the room, which only the start, a reset and the solved look turn.
class M5MRSafetyBoxLock : public LockBase {
public:
    static constexpr int kPresses = 30;

    static void Describe(Type<M5MRSafetyBoxLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int button) override;
    /// The handle. Ignored once solved, and while the pointer is moving.
    void OnClickButton();
    /// A skip sends the pointer to the top; every dial shows the solved look.
    void LockOpen() override;
    /// Back to the same scrambled start. Ignored while the pointer is moving, which could open the safe on the board
    /// put back.
    void LockReset() override;

    SafeDials Board() const;
    bool IsHandleMoving() const { return m_IsHandle; }

    std::vector<Node*> m_moveTrans, m_MainMoveTrans;
    int m_MaxKey = 4;  ///< positions on a dial
    bool m_IsObey = true;
    std::vector<int> m_Key;  ///< the positions of the solved look
    Node* m_TriangleImage = nullptr;
    std::vector<float> m_TrianglePointY;  ///< at rest, then the four levels

private:
    void OpenInit() override;
    void CloseInit() override;
    void ComputePower();
    void RandomRoate();
    void DoRotate(int button);
    void InitRotate();
    void SetDials(const std::vector<int>& positions) const;
    void Handle(int level);

    std::vector<int> m_MyKey, m_initKey;
    int m_Power = 0;
    bool m_IsHandle = false;
};

}  // namespace Hollowmere
