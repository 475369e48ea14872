#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A slot picture of a wood switch strip: where it stands now, and whether its switch is on.
class C4WoodSwitchItem : public Component {
public:
    static void Describe(Type<C4WoodSwitchItem>& type);

    int index = 0;
    int vaule = 0;
    bool IsShow = true;
};

/// The strips as the rules see them: each strip's switches at positions 1 to 5 and how far it has slid, and the
/// number of switches each position asks for. A move slides a strip one place.
struct WoodStrips {
    using Move = int;

    std::vector<Move> Moves() const;
    void Play(Move strip) { shifts[strip] = (shifts[strip] + 1) % kPositions; }
    /// The switches on at each position, as the strips stand.
    std::vector<int> Counts() const;
    bool IsSolved() const { return Counts() == goal; }
    auto operator<=>(const WoodStrips&) const = default;

    static constexpr int kPositions = 5;
    std::vector<std::vector<int>> strips;
    std::vector<int> shifts, goal;
};

/// The strips as the scene lays them out, each of six pictures with the first a copy of the last, and the slides that
/// the positions' counts were made from.
inline const std::vector<std::vector<int>> kWoodStrips{
    {0, 1, 0, 1, 0, 0}, {0, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 1, 0}, {1, 0, 0, 1, 0, 1}};
inline const std::vector<int> kWoodStripSlides{2, 1, 3, 4};

class C4WoodSwitchLock;

/// A strip of five switches that slides one place to the right at a time, the last coming round to the first. Its
/// sixth picture waits at the left edge to come in as the first.
class C4WoodSwitchCol : public Component {
public:
    static constexpr int kSlots = 6;

    static void Describe(Type<C4WoodSwitchCol>& type);

    void Check(DataCheck& check) const override;
    void Init(C4WoodSwitchLock* lock);
    void Btn_Move();
    void Reset();
    /// The item in the slot, or none.
    C4WoodSwitchItem* GetById(int slot) const;
    bool IsMoveOk() const { return isMoveOk; }

    std::vector<Image*> m_Images;
    std::vector<int> m_initKey;  ///< 1 where the switch starts on
    float m_Width = 66;

private:
    float XOf(int slot) const;

    bool isMoveOk = true;
    C4WoodSwitchLock* c4WoodSwitchLock = nullptr;
};

/// The wood's switch strips. At each of the five positions across the strips a given number of switches must be on;
/// a light by each position shows whether it is, and the lock opens when all are.
class C4WoodSwitchLock : public LockBase {
public:
    static void Describe(Type<C4WoodSwitchLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_Move(int strip);
    void LockOpen() override;
    void LockReset() override;

    /// Whether each position holds as many switches on as it asks for.
    std::vector<bool> Positions() const;
    /// The strips as they were laid out, played by `Btn_Move`.
    WoodStrips Puzzle() const;
    void SetMoveOk(bool isOk) { isMoveOk = isOk; }

private:
    void CloseInit() override;
    void ShowLights(const std::vector<bool>& right) const;

    std::vector<C4WoodSwitchCol*> m_GameCol;
    std::vector<std::string> m_Key;  ///< of each position, a "1" for each switch that must be on
    std::vector<Image*> m_Lights;
    std::vector<SpriteRef> m_LightSprite;  ///< right, wrong
    bool isMoveOk = true;
};

}  // namespace Hollowmere
