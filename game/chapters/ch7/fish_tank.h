#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/game_over_panel.h"

namespace Engine {
class Body;
}

namespace Hollowmere {

class ImageBlink;
class M7FishEatFishLock;
class OperationItem;
class PlayFrameBySprites;

/// A fish of the tank that swims across it, or the big fish that swims to and fro. Its node carries its picture
/// (an `Image`) and a trigger collider; `m_TipsImage` and `m_BoneImage` are its children, both clear at first.
/// Its picture faces left: a fish that swims right is mirrored by a scale of (-1, 1), which a copy is given whatever
/// its template's, so a template's node has the size that its fish is shown at.
class Fish : public GameBase {
public:
    /// Past this anchored x a fish has left the tank, and the big fish turns back.
    static constexpr float kEdge = 850;
    /// Pictures a second of the other fish's swim while the player does not steer: steps of 1 to 4 units. While the
    /// player steers, the fish that the player's fish may meet are shown in every frame.
    static constexpr float kSwimDraws = 30;

    static void Describe(Type<Fish>& type);

    void Check(DataCheck& check) const override;
    void OnUpdate() override;

    /// Draws its speed, facing right.
    void SpawnFish();
    /// Turns it round, about the vertical axis.
    void Turn() const;
    /// +1 swimming right, -1 left.
    float Heading() const;
    /// The danger mark shows over a fish that the player's fish cannot eat.
    void ShowTips(int playerLevel) const;
    /// Eaten: it fades to its skeleton and goes.
    void ShowBone();

    Vec2 moveSpeedRange{1, 1.4f};  ///< world units a second
    float moveSpeed = 0;
    int m_Level = 0;
    Image* m_TipsImage = nullptr;
    Image* m_BoneImage = nullptr;
    M7FishEatFishLock* m_Lock = nullptr;
    bool m_IsDie = false;
};

/// A piece of rubbish that sinks through the tank; its node carries its picture and a trigger collider.
class RubbishMove : public GameBase {
public:
    /// Below this anchored y it has reached the bottom.
    static constexpr float kBottom = -300;

    static void Describe(Type<RubbishMove>& type);

    void OnUpdate() override;
    /// Fades it out and takes it away; at the bottom another piece falls after it.
    void Spend(bool isReplaced);

    float moveSpeed = 1;  ///< world units a second
    M7FishEatFishLock* m_Lock = nullptr;
    bool m_IsDie = false;
};

/// The player's fish: a node with an `Image`, a `PlayFrameBySprites` for its swim, a `Body` (no gravity, mass 1,
/// drag 3) and a round trigger collider (radius 40 at scale 1), under a parent that nothing turns. It is drawn at full
/// size and shown at a tenth of it a level: 0.1 at level 1, 1.1 at level 11. Its children: the skeleton `m_BoneImage`
/// (clear at first), the stun mark `m_DizzinessObject` (hidden at first) holding the star `m_DissinessStar`, and
/// `m_fishBlink`, an `ImageBlink` on the fish's node whose end calls `ResurgenceOver`.
class PlayerController : public GameBase, public TriggerListener {
public:
    static constexpr int kTopLevel = 11;
    static constexpr float kStartForce = 0.4f;
    static constexpr float kStartScale = 0.1f;
    /// Newtons for each unit of `moveForce`.
    static constexpr float kForceUnit = 15;
    /// The linear drag of its body in the scene, which with the push sets how fast it swims.
    static constexpr float kWaterDrag = 3;
    /// How far inside the screen's edges it stays, and how far below the top, where the level bar is.
    static constexpr float kMargin = 25;
    static constexpr float kTopMargin = 100;
    /// The goldfish is ringed while it is drawn shorter than this (levels 1 to 3).
    static constexpr float kRingedUnder = 80;
    /// Its picture's length at full size.
    static constexpr float kDrawnLength = 240;

    static void Describe(Type<PlayerController>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    /// Alive, its skeleton gone and its picture on at once, and free to move.
    void StarGame();
    /// As new: level 1, smallest and slowest, in the middle.
    void RestGame();
    /// Level 11 at full size.
    void BigFish();
    /// One level up, one size larger and faster, until level 11.
    void FishUpgrade();
    /// Harmless to fish and rubbish until the blink ends.
    void BegResurgence();
    void ResurgenceOver() { m_IsResurgence = false; }
    void StarAnim() const;
    void StopAnim() const;
    void InitPoint() const;
    float GetFishScale() const { return fishScale; }
    /// How heavy it is, against its body's mass at level 1: a larger fish is pushed harder but weighs more, so that it
    /// swims a little faster at each level, and the big fish stays within a player's hand.
    float Heft() const;
    /// How fast it swims with the stick held, in world units a second (a hundred of the tank's units).
    float TopSpeed() const;
    void Die() {}
    /// Eaten: it stops, fades to its skeleton, and the game is over.
    void ShowBone();
    /// The stun is over.
    void CancelRubbish();

    bool IsRight() const { return m_IsRight; }
    bool IsDizzy() const { return m_IsDizziness; }

    float moveForce = kStartForce;
    Vec2 moveDir{0};
    Vec2 m_Move{0};  ///< the joystick's
    float fishScale = kStartScale;
    int m_Level = 1;
    int m_EatCount = 0;  ///< at this level
    bool m_IsDie = false;
    bool m_IsResurgence = false;
    bool m_IsDizziness = false;
    float m_DizzinessTime = 0;
    ImageBlink* m_fishBlink = nullptr;
    PlayFrameBySprites* m_FishBy = nullptr;
    Image* m_BoneImage = nullptr;
    Node* m_Faint = nullptr;
    Node* m_DizzinessObject = nullptr;
    Node* m_DissinessStar = nullptr;
    /// A ring round the goldfish while it is still small, drawn at one size whatever the fish's, so that a player can
    /// find a fish of a few pixels in the water; it takes no part in the play.
    Node* m_Halo = nullptr;
    M7FishEatFishLock* m_Lock = nullptr;

private:
    /// The scale, with the sign of the way it faces.
    void ApplyScale() const;
    void Face(bool isRight);
    void SetStill(bool isStill) const;

    Body* m_Body = nullptr;
    bool m_IsRight = false;
};

/// The joystick, on the touch area: pressed, its base shows there; dragged, its knob follows within `radius`.
class BarGroundMove : public GameBase, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static void Describe(Type<BarGroundMove>& type);

    void Check(DataCheck& check) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
    /// As if the finger were lifted.
    void Release();

    Vec2 Direction() const { return dirV2; }

    Node* rockerOnOff = nullptr;  ///< the base, hidden at first
    Node* rockerStick = nullptr;  ///< its child
    Node* rockerFather = nullptr;
    PlayerController* m_PlayerController = nullptr;
    float radius = 50;
    Vec2 dirV2{0};

private:
    bool IsTaken() const;
};

/// The fish tank: the player steers a small fish with a joystick, eats smaller fish to grow from level to level, and
/// at level 11 eats the big fish, whose key opens the lock. Touching a fish that is not smaller is death, and the
/// game-over panel offers a restart, a continue or a skip. Nothing runs until the fish is in the tank
/// (`m_UseFishItem`). Eating 50 fish in one run saves "FishComplete50".
///
/// What the class reads from the close-up, besides the lock's own fields:
/// - `fishPrefabs`: ten fish templates, levels 0 to 9 in order, hidden, each a `Fish`; `m_FishParent` holds their
///   copies, and stands at the tank's centre with nothing turning or scaling it;
/// - `m_MaxFish`: the big fish, a `Fish` of level 10 under the same parent, with a `PlayFrameBySprites` if it is to
///   wiggle; `m_KeyObject`: the key's image, hidden, also under that parent;
/// - `m_Fish`: the player's fish under the same parent, at (0, 0); `m_UseFishItem`: the hotspot that puts it in;
/// - `m_RubbishImage`: the rubbish templates (a boot, a tin, a bottle), hidden, each a `RubbishMove`, and
///   `m_RubbishParent` for their copies, with its origin at the tank's centre;
/// - `m_FishScheduleImage`: the level bar, a node whose width grows from 0 to `m_MaxFishScheduleLenght` (420) from
///   a pivot at its left; `m_FishScheduleText`: "lv" and the level beside it;
/// - `m_BubbleObject`: the bubbles; `m_GameOver`: the panel, hidden, with three buttons calling `ReseatGame`,
///   `ContinueGame` and `SkipGame`;
/// - a touch area over the tank with a `BarGroundMove`.
/// The templates' speeds and the spawn delays are in `Ch7Layouts`; the delays are the default of `spawnRateRange`.
class M7FishEatFishLock : public LockBase {
public:
    static constexpr int kFishTemplates = Ch7Layouts::kFishTemplates;
    static constexpr int kKeyFishLevel = 10;
    static constexpr int kFishAimCount = 50;
    static constexpr float kBarSeconds = 0.1f;
    static constexpr float kKeySeconds = 2;
    static constexpr char kFishAimKey[] = "FishComplete50";

    static void Describe(Type<M7FishEatFishLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void Close() override;
    void OnUpdate() override;
    void LockOpen() override;

    void ReseatGame();
    void ContinueGame();
    void SkipGame();
    void HideUI() const;
    /// Pictures a second that the other fish and the rubbish need now: every frame while the player steers.
    float SwimDraws() const;

    /// Picks the next fish's level and lets it in at one side.
    void SpawnNewFish();
    void SpawnRubbish();
    /// The player's fish bit `fish`, which is smaller.
    void Eat(Fish& fish);
    /// The player's fish died: the game stops, and its panel shows.
    void PauseFish();
    void Forget(const Fish* fish);
    void Forget(const RubbishMove* rubbish);
    void RefreshTips() const;

    bool IsGameOver() const { return m_IsGameOver; }
    /// Whether the fish is in the tank, so that the game runs.
    bool IsInUse() const;
    int EatenInRun() const { return m_EatCout; }
    const std::vector<Ref<Fish>>& FishList() const { return m_FishList; }
    const std::vector<Ref<RubbishMove>>& RubbishList() const { return m_RubbishList; }
    /// The level of the next fish to come, from the pacing state; for the tests.
    int NextFishLevel();

    std::vector<Fish*> fishPrefabs;
    std::vector<Vec2> spawnRateRange = [] {
        std::vector<Vec2> delays;
        for (const auto& [least, most] : Ch7Layouts::kFishSpawnDelays) delays.emplace_back(least, most);
        return delays;
    }();
    float spawnTimer = 0;
    Node* m_FishParent = nullptr;
    PlayerController* m_Fish = nullptr;
    bool m_IsSmall = false;
    int m_FishCount = 0;
    Node* m_GameOver = nullptr;
    Text* m_FishScheduleText = nullptr;
    Node* m_FishScheduleImage = nullptr;
    int m_MaxFishScheduleLenght = 420;
    Fish* m_MaxFish = nullptr;
    Image* m_KeyObject = nullptr;
    Node* m_BubbleObject = nullptr;
    OperationItem* m_UseFishItem = nullptr;
    Node* m_RubbishParent = nullptr;
    std::vector<RubbishMove*> m_RubbishImage;
    float m_BloonTime = 0;

private:
    void CloseInit() override;
    void ShowLevel(int level) const;
    void SetBar(float width) const;
    void AdvanceBar();
    void ShowKey(Vec2 canvasPosition);
    void ClearFish();
    void ClearRubbish();

    GameOverPanel m_Over{*this, m_GameOver};
    Ref<Fish> m_KeyFish;
    std::vector<Ref<Fish>> m_FishList;
    std::vector<Ref<RubbishMove>> m_RubbishList;
    int m_EatCout = 0;
    bool m_IsGameOver = false;
};

}  // namespace Hollowmere
