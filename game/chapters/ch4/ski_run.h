#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/panel_base.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// The ski run down from snowfield 3 to the wood, seen from behind the skier: trees and guideposts rush past, obstacles
/// come down three lanes and two buttons change lanes. The bar fills in about a minute, and then the wood opens. A
/// crash offers a free restart, a continue for 1 gold and a skip for 4. It saves nothing but the collectible.
class C4SF3SkiingLock : public MPanelBase, public TriggerListener {
public:
    static void Describe(Type<C4SF3SkiingLock>& type);

    void Check(DataCheck& check) const override;
    void OnUpdate() override;
    /// Only while the run is on.
    double SecondsUntilDue() const override;
    void OnTriggerEnter(Collider& other) override;
    /// Ready to be run: the start button shown, nothing on the road, the skier in the middle lane.
    void Open() override;
    void Close() override;

    void OnClickBeginGame();
    /// 0 left, anything else right.
    void OnClickDirection(int index);
    void OnClickResest();
    void OnClickContinue();
    void OnClickSkip();
    void OnClickExit();
    void ContinueGame();
    void GetTransformation();
    void PlayerCrash();
    void GameOver();
    void LockOpen() { GameOver(); }
    void LockReset();
    void PlayerFlickerEnd();
    /// Opens the wood, with part 1 to resume on snowfield 3, out of the black; with its tune or without.
    void LeaveForWood(bool isMusic);

    bool IsRunning() const { return m_IsBeginGame; }
    int Lane() const { return m_PlayerCurrDirection; }
    int Obstacles() const { return static_cast<int>(m_ObstacleList.size()); }
    bool HasCollectible() const { return m_TansformationMoveImage != nullptr; }
    /// The share of the bar still to fill.
    float Remaining() const;

    static constexpr char kCollectibleKey[] = "C4Transformation5";
    static constexpr char kSnowfield[] = "C4_雪地3";
    static constexpr char kWood[] = "C4_树林";

private:
    void InitData();
    void StopRun();
    void ResumeAll();
    void ClearObstacles();
    void SetPlayerCollider(bool enabled) const;
    void PlayPlayer();
    Node* Spawn(const Image* image, Node* parent, float scale, const Node* end, float endScale, float seconds,
                std::vector<Node*>* list);
    void SpawnObstacles(int lane, int count, int sprite);
    void SpawnTransformation(int lane);
    void ObstacleWave();
    void StartScenery(const std::vector<Image*>& standing, const Node* end, float endScale);

    std::vector<Image*> m_TreeImage;
    Node* m_RoadTrans = nullptr;
    std::vector<Node*> m_TreeMovePoint;
    std::vector<Image*> m_LeftTrees, m_RightTrees;
    std::vector<Image*> m_GuidepostImage;
    Node* m_GuidepostTrans = nullptr;
    std::vector<Node*> m_GuidepostMovePoint;
    std::vector<Image*> m_LeftGuidepost, m_RightGuidepost;
    Image* m_ObstacleImage = nullptr;
    Node* m_ObstacleTrans = nullptr;
    std::vector<Node*> m_ObstacleMovePoint;
    std::vector<SpriteRef> m_ObstacleSprite;
    Image* m_TransformationImage = nullptr;
    Image* m_PlayerImage = nullptr;
    std::vector<SpriteRef> m_PlayerSprite;
    Node* m_HeadTrans = nullptr;
    Node* m_HeadLifebarTrans = nullptr;
    Node* m_BgeinButton = nullptr;
    std::vector<Text*> m_NumberText;
    Node* m_Pop = nullptr;

    float m_TreeUpdateInterval = 1;
    float m_GuidepostUpdateInterval = 0.5f;
    float m_ObstacleUpdateInterval = 4;
    float m_HeadUpdateInterval = 1;
    float m_HeadWidth = 610;
    float m_HeadMaxInterval = 60;
    float m_PlayerMoveVaule = 380;

    std::vector<int> m_Direction{0, 1, 2};
    int m_PlayerDirection = 0;
    int m_PlayerCurrDirection = 0;
    bool m_IsPlayerMove = false;
    bool m_IsBeginGame = false;
    bool m_IsShowTransformation = false;
    Node* m_TansformationMoveImage = nullptr;
    std::vector<Node*> m_TreesList, m_GuideList, m_ObstacleList;
    double m_TreeUpdateTime = 0, m_GuidepostUpdateTime = 0, m_ObstacleUpdateTime = 0, m_HeadUpdateTime = 0;
};

/// The skier's contact: the collectible is picked up, anything else is a crash.
class C4SF3SkiingPlayer : public Component, public TriggerListener {
public:
    static void Describe(Type<C4SF3SkiingPlayer>& type);

    void OnTriggerEnter(Collider& other) override;

    C4SF3SkiingLock* m_Lock = nullptr;
};

/// A failure pop-up of the run, with its own three choices.
class C4SF3SkiingPop : public BagPopBase {
public:
    static void Describe(Type<C4SF3SkiingPop>& type);

    void Btn_Close() override { BagPopBase::Btn_Close(); }
    void Open() override { BagPopBase::Open(); }
    void OnClickContinue();
    void OnClickResest();
    void OnClickSkip();

    C4SF3SkiingLock* m_Lock = nullptr;
};

/// A room that opens a pop-up as it is entered, such as the lift hut with its levers.
class C4SF3SkiingPanel : public MPanelBase {
public:
    static void Describe(Type<C4SF3SkiingPanel>& type);

    void Open() override;
    void Close() override;

    PopBase* m_skiingBase = nullptr;
};

}  // namespace Hollowmere
