#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/board_search.h"

namespace Hollowmere {

/// Four rings that turn about one centre, linked so that turning one turns others by as much, each kept out of the
/// open range of angles that it may not enter. Angles are counted 0 to 360, without wrapping round.
struct LinkedRings {
    /// Ring, degrees.
    using Move = std::pair<int, float>;
    static constexpr int kRings = 4;
    /// A drag turns this far at most in each direction and event.
    static constexpr float kLargestTurn = 10;

    /// The rings that turning `ring` turns, itself first.
    static const std::vector<int>& Linked(int ring);
    static float Normalized(float degrees);

    /// Every ring turned with `ring` stays out of its blocked range.
    bool CanTurn(int ring, float degrees) const;
    /// Turns the linked rings, or nothing when any of them would enter its blocked range.
    bool Turn(int ring, float degrees);
    void Play(const Move& move) { Turn(move.first, move.second); }
    bool IsSolved() const;
    /// Each ring in turn, from the one that turns them all to the one that turns only itself, in turns a drag can
    /// make; nothing when a blocked range is in the way.
    std::optional<std::vector<Move>> Solve() const;
    auto operator<=>(const LinkedRings&) const = default;

    std::array<float, kRings> angles{};
    std::array<std::pair<float, float>, kRings> blocked{};
    float target = 180;
    float tolerance = 5;
};

class M4SF2CircleRotateLock;

/// One ring of the lock, which reports its drags.
class M4SF2CircleItem : public GameBase, public DragHandler {
public:
    static void Describe(Type<M4SF2CircleItem>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int ID = 0;
    M4SF2CircleRotateLock* m_Lock = nullptr;
};

/// Snowfield 2's lock of four linked rings, which opens when a drag ends with every ring at the target angle. Each
/// opening of the unsolved lock starts from one of five presets, drawn afresh.
class M4SF2CircleRotateLock : public LockBase {
public:
    static constexpr int kPresets = 5;
    static constexpr std::array<std::array<float, LinkedRings::kRings>, kPresets> kPresetAngles{
        {{0, 0, 0, 0}, {90, 90, 90, 90}, {90, -56, -114, 50}, {-145, 145, -45, 45}, {90, -90, -90, 90}}};

    static void Describe(Type<M4SF2CircleRotateLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    /// The rings are no triggers.
    void Btn_TriggerClick(int) override {}
    void LockOpen() override;
    void LockReset() override;

    void OnBeginDrag(int index, const PointerEvent& event);
    void OnDrag(int index, const PointerEvent& event);
    void OnEndDrag(int index, const PointerEvent& event);
    /// Turns ring `index` and those linked to it by `move`, at most 10 degrees either way.
    void CircleRotate(int index, float move);

    /// The rings as they stand.
    LinkedRings Board() const;
    /// The five presets, as the lock draws them.
    std::vector<std::pair<std::string, LinkedRings>> Deals() const;
    int Preset() const { return m_Preset; }

    std::vector<Node*> m_moveTrans;  ///< ring 2's parent is the rings' centre
    std::vector<Vec2> m_Restrictio;
    int m_Angle = 180;
    int m_Excursion = 5;

private:
    void OpenInit() override;
    void CloseInit() override;
    void RandomKey();
    void InitRotate();

    std::array<float, LinkedRings::kRings> m_initKey{};
    std::vector<float> m_MyKey;
    std::vector<bool> m_IsMove;
    int m_Preset = 0;
};

}  // namespace Hollowmere
