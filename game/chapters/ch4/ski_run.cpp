/*
 * Runs a downhill ski game: scenery and obstacles are cloned, grow and rush along the road while
 * the player steps between three lanes until the progress bar is nearly full. The state hangs on
 * m_IsBeginGame: OnUpdate and the delayed spawns work only while it is true, and StopRun clears it
 * and pauses the moving pieces. C4SF3SkiingPlayer turns collisions into a crash or a pickup. After
 * a crash the run is continued for gold, restarted or skipped, through the lock itself or
 * C4SF3SkiingPop. Finishing and skipping both leave through LeaveForWood.
 */
#include "game/chapters/ch4/ski_run.h"

#include <algorithm>
#include <string>

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/data/content/achievement_manager.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/framework/lock_base.h"
#include "game/framework/stage.h"
#include "game/windows/widgets/blink.h"
#include "game/windows/widgets/play_frame_by_sprites.h"

namespace Hollowmere {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kUiDelay = 0.1f;
constexpr float kCountSeconds = 1;
// The time a new piece of scenery takes from its start to its end point; StartScenery gives
// standing pieces a share of it.
constexpr float kSceneryRun = 5;
// Five pairs at this gap spread one batch of trees over 4 * 0.4 = 1.6 seconds.
constexpr float kTreePairGap = 0.4f;
constexpr int kTreePairs = 5;
constexpr float kObstacleGap = 0.2f;
constexpr float kObstacleRun = 10;
constexpr float kLaneSeconds = 0.2f;
// An index into m_PlayerSprite, which is why Check wants more than two entries there.
constexpr int kCrashedSprite = 2;
constexpr int kContinueGold = 1, kSkipGold = 4;
constexpr char kRulesText[] = "4_422";
constexpr char kMusic[] = "P4_2";
constexpr char kLaneSound[] = "Whiz";
constexpr char kPickupSound[] = "Pickup";
constexpr char kHitSound[] = "Hit";
constexpr char kCollectibleMark[] = "变形物";

/// The price may be paid; when it may not, the shortage is offered as paying does, and nothing is taken.
bool CanPay(int price) {
    // A true result takes no gold: the caller still has to pay, which lets the lock wait until the
    // screen is black.
    if (GameDataManager::Gold() >= price) return true;
    GameBase::Screen().Pay(price);
    return false;
}

void PauseAll(const std::vector<Node*>& nodes) {
    for (const Node* node : nodes) Tweens::Pause(node);
}

void PlayAll(const std::vector<Node*>& nodes) {
    for (const Node* node : nodes) Tweens::Play(node);
}

}  // namespace

REGISTER_COMPONENT(C4SF3SkiingLock);
REGISTER_COMPONENT(C4SF3SkiingPlayer);
REGISTER_COMPONENT(C4SF3SkiingPop);
REGISTER_COMPONENT(C4SF3SkiingPanel);

void C4SF3SkiingLock::Describe(Type<C4SF3SkiingLock>& type) {
    using Run = C4SF3SkiingLock;
    type.Extends<MPanelBase>()
        .Field<&Run::m_TreeImage>()
        .Field<&Run::m_RoadTrans>()
        .Field<&Run::m_TreeMovePoint>()
        .Field<&Run::m_LeftTrees>()
        .Field<&Run::m_RightTrees>()
        .Field<&Run::m_GuidepostImage>()
        .Field<&Run::m_GuidepostTrans>()
        .Field<&Run::m_GuidepostMovePoint>()
        .Field<&Run::m_LeftGuidepost>()
        .Field<&Run::m_RightGuidepost>()
        .Field<&Run::m_ObstacleImage>()
        .Field<&Run::m_ObstacleTrans>()
        .Field<&Run::m_ObstacleMovePoint>()
        .Field<&Run::m_ObstacleSprite>()
        .Field<&Run::m_TransformationImage>()
        .Field<&Run::m_PlayerImage>()
        .Field<&Run::m_PlayerSprite>()
        .Field<&Run::m_HeadTrans>()
        .Field<&Run::m_HeadLifebarTrans>()
        .Field<&Run::m_BgeinButton>()
        .Field<&Run::m_NumberText>()
        .Field<&Run::m_Pop>()
        .Field<&Run::m_TreeUpdateInterval>()
        .Field<&Run::m_GuidepostUpdateInterval>()
        .Field<&Run::m_ObstacleUpdateInterval>()
        .Field<&Run::m_HeadUpdateInterval>()
        .Field<&Run::m_HeadWidth>()
        .Field<&Run::m_HeadMaxInterval>()
        .Field<&Run::m_PlayerMoveVaule>()
        .Operation("OnClickBeginGame", &Run::OnClickBeginGame)
        .Operation("OnClickDirection", &Run::OnClickDirection)
        .Operation("OnClickResest", &Run::OnClickResest)
        .Operation("OnClickContinue", &Run::OnClickContinue)
        .Operation("OnClickSkip", &Run::OnClickSkip)
        .Operation("OnClickExit", &Run::OnClickExit)
        .Operation("ContinueGame", &Run::ContinueGame)
        .Operation("GetTransformation", &Run::GetTransformation)
        .Operation("GameOver", &Run::GameOver)
        .Operation("LockOpen", &Run::LockOpen)
        .Operation("LockReset", &Run::LockReset)
        .Operation("PlayerFlickerEnd", &Run::PlayerFlickerEnd);
}

// The run indexes these lists by side, lane or picture without testing their length. The other
// methods ask HasBadData first and do nothing when it is set.
void C4SF3SkiingLock::Check(DataCheck& check) const {
    check.Require(m_TreeImage.size() == 2 && m_TreeMovePoint.size() == 2 && m_RoadTrans,
                  "needs two trees, their two end points and the road");
    check.Require(m_GuidepostImage.size() == 2 && m_GuidepostMovePoint.size() == 2 && m_GuidepostTrans,
                  "needs two guideposts, their two end points and their parent");
    check.Require(m_ObstacleImage && m_ObstacleTrans && m_ObstacleMovePoint.size() == 3 && m_ObstacleSprite.size() == 2,
                  "needs the obstacle, its parent, an end point for each of the three lanes and two pictures");
    // C4SF3SkiingPlayer tells the collectible from an obstacle by this mark in its name, so
    // without it a pickup would count as a crash.
    check.Require(
        m_TransformationImage && m_TransformationImage->GetNode()->Name().find(kCollectibleMark) != std::string::npos,
        "needs the collectible, whose name holds \"变形物\"");
    check.Require(m_PlayerImage && m_PlayerImage->GetNode()->Get<Collider>() &&
                      m_PlayerImage->GetNode()->Get<PlayFrameBySprites>() &&
                      m_PlayerImage->GetNode()->Get<ImageBlink>() && m_PlayerSprite.size() > kCrashedSprite,
                  "needs the skier with a collider, its frames, its blink and a crashed picture, entry 2");
    check.Require(m_HeadTrans && m_HeadLifebarTrans && m_BgeinButton && m_Pop && m_NumberText.size() == 3 &&
                      !Has(m_NumberText, nullptr),
                  "needs the marker, the bar, the start button, the failure panel and three count-down texts");
    // Both are divisors: the width in Remaining and the step count in OnUpdate.
    check.Require(m_HeadMaxInterval > 0 && m_HeadWidth > 0, "needs a bar of some width in some steps");
}

void C4SF3SkiingLock::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    m_IsShowTransformation = false;
    Screen().ShowHowToPlay(kRulesText);
    // A run that was finished or skipped left the road paused and the skier without a collider: it starts anew.
    StopRun();
    // Puts the skier, the bar and the start button back to their waiting state. It does not clear
    // m_IsBeginGame, so StopRun goes first.
    OnClickExit();
    SetPlayerCollider(true);
    m_Pop->SetActive(false);
    Delay(kUiDelay, [] { Screen().ShowBag(false); });
}

void C4SF3SkiingLock::Close() {
    PanelBase::Close();
    Screen().HideHowToPlay();
    Screen().ShowBag(true);
}

// Running tweens are completed before the values are set; otherwise they would go on moving the
// marker and the bar away from zero.
void C4SF3SkiingLock::InitData() {
    Tweens::Complete(m_HeadTrans);
    Tweens::Complete(m_HeadLifebarTrans);
    m_HeadLifebarTrans->SetSize({0, m_HeadLifebarTrans->Size().y});
    m_HeadTrans->SetLocalPosition(Vec2(0));
}

// The share of the run still ahead, read from the bar's width: 1 for an empty bar, 0.75 when a
// quarter is filled, 0 when it is full. ObstacleWave sets its pace by it.
float C4SF3SkiingLock::Remaining() const {
    return (m_HeadWidth - m_HeadLifebarTrans->Size().x) / m_HeadWidth;
}

void C4SF3SkiingLock::SetPlayerCollider(bool enabled) const {
    m_PlayerImage->GetNode()->Get<Collider>()->SetEnabled(enabled);
}

void C4SF3SkiingLock::PlayPlayer() {
    m_PlayerImage->GetNode()->Get<PlayFrameBySprites>()->Play();
    m_PlayerImage->SetNativeSize();
}

// Sets the scenery already standing on the road in motion. Later entries get less time, so the
// list has to run from the farthest piece to the nearest: with five pieces they take 5, 4, 3, 2
// and 1 seconds.
void C4SF3SkiingLock::StartScenery(const std::vector<Image*>& standing, const Node* end, float endScale) {
    const int count = Count(standing);
    for (int i = 0; i < count; ++i) {
        Node* node = standing[i]->GetNode();
        const float seconds = static_cast<float>(count - i) / static_cast<float>(count) * kSceneryRun;
        // The end point lies under another parent, so it is converted to the piece's own local
        // space before the move.
        Tweens::MoveLocal(node, UIPointConvert(end, node->Parent()), seconds).SetEase(Ease::InExpo);
        if (endScale != 1) Tweens::Scale(node, endScale, seconds).SetEase(Ease::InExpo);
    }
}

void C4SF3SkiingLock::OnClickBeginGame() {
    if (HasBadData() || m_IsBeginGame) return;
    // Input stays off through the count-down, because m_IsBeginGame is still false then and would
    // not stop a second click.
    SetCanTouch(false);
    m_BgeinButton->SetActive(false);
    Sequence count = Sequence::Create(GetNode());
    for (Text* text : m_NumberText) {
        Node* node = text->GetNode();
        count.AppendCallback([node] {
            node->SetActive(true);
            // The previous count-down shrank this text to 0, so its size has to be restored each
            // time.
            node->SetScale(1);
        });
        count.Append(Tweens::Scale(node, 0, kCountSeconds));
    }
    count.AppendCallback([this] {
        m_IsBeginGame = true;
        // What an earlier run left on the road, paused where it was, goes on with this one.
        PlayAll(m_TreesList);
        PlayAll(m_GuideList);
        StartScenery(m_LeftTrees, m_TreeMovePoint[0], 1.5f);
        StartScenery(m_RightTrees, m_TreeMovePoint[1], 1.5f);
        StartScenery(m_LeftGuidepost, m_GuidepostMovePoint[0], 1);
        StartScenery(m_RightGuidepost, m_GuidepostMovePoint[1], 1);
        PlayPlayer();
        SetCanTouch(true);
    });
}

// The condition matches the test at the top of OnUpdate; a change to one needs the same change in
// the other.
double C4SF3SkiingLock::SecondsUntilDue() const {
    return Time::DueWhile(m_IsBeginGame && !HasBadData());
}

void C4SF3SkiingLock::OnUpdate() {
    if (HasBadData() || !m_IsBeginGame) return;
    const double now = Time::Now();
    if (now - m_TreeUpdateTime > m_TreeUpdateInterval) {
        m_TreeUpdateTime = now;
        for (int pair = 0; pair < kTreePairs; ++pair) {
            Delay(kTreePairGap * static_cast<float>(pair), [this] {
                // The run may have stopped during the delay, up to 1.6 seconds for the last pair,
                // and no trees may appear on a paused road.
                if (!m_IsBeginGame) return;
                for (int side = 0; side < 2; ++side) {
                    Spawn(m_TreeImage[side], m_RoadTrans, 0.05f, m_TreeMovePoint[side], 1.5f, kSceneryRun,
                          &m_TreesList);
                }
            });
        }
    }
    if (now - m_GuidepostUpdateTime > m_GuidepostUpdateInterval) {
        m_GuidepostUpdateTime = now;
        for (int side = 0; side < 2; ++side) {
            Spawn(m_GuidepostImage[side], m_GuidepostTrans, 0.1f, m_GuidepostMovePoint[side], 1, kSceneryRun,
                  &m_GuideList);
        }
    }
    if (now - m_ObstacleUpdateTime > m_ObstacleUpdateInterval) {
        m_ObstacleUpdateTime = now;
        ObstacleWave();
    }
    // ObstacleWave may just have ended the run through GameOver, so the flag is tested again
    // before the marker gets a new tween.
    if (m_IsBeginGame && now - m_HeadUpdateTime > m_HeadUpdateInterval) {
        m_HeadUpdateTime = now;
        // Each step lasts as long as the wait for the next, so the bar grows without stops. With
        // 60 steps of 1 second, it would fill in about 60 seconds.
        const float step = m_HeadWidth / m_HeadMaxInterval;
        Tweens::MoveLocalX(m_HeadTrans, m_HeadTrans->LocalPosition().x + step, m_HeadUpdateInterval);
        const Vec2 bar = m_HeadLifebarTrans->Size();
        Tweens::Size(m_HeadLifebarTrans, {bar.x + step, bar.y}, m_HeadUpdateInterval);
    }
}

// Clones the template and sends the copy to the end point, growing as it goes. The piece removes
// itself on arrival; until then, the list, if one is given, lets StopRun and ResumeAll reach it.
// The list must outlive the tween, as its address is kept in the callback.
Node* C4SF3SkiingLock::Spawn(const Image* image, Node* parent, float scale, const Node* end, float endScale,
                             float seconds, std::vector<Node*>* list) {
    Node* node = Clone(image->GetNode(), parent);
    // New pieces go first among their siblings, so the older ones, which are already closer, come
    // after them.
    node->SetSiblingIndex(0);
    node->SetLocalPosition(UIPointConvert(image->GetNode(), parent));
    node->SetScale(scale);
    node->SetActive(true);
    Tweens::Scale(node, endScale, seconds).SetEase(Ease::InExpo);
    Tweens::MoveLocal(node, UIPointConvert(end, parent), seconds).SetEase(Ease::InExpo).OnComplete([this, node, list] {
        // Both references are dropped before the node is destroyed, or a later pause or clear
        // would use a dead pointer.
        if (list) std::erase(*list, node);
        if (node == m_TansformationMoveImage) m_TansformationMoveImage = nullptr;
        Destroy(node);
    });
    if (list) list->push_back(node);
    return node;
}

void C4SF3SkiingLock::SpawnObstacles(int lane, int count, int sprite) {
    const auto spawn = [this, lane, sprite] {
        if (!m_IsBeginGame) return;
        Node* node =
            Spawn(m_ObstacleImage, m_ObstacleTrans, 0, m_ObstacleMovePoint[lane], 1.5f, kObstacleRun, &m_ObstacleList);
        node->Get<Image>()->SetSprite(m_ObstacleSprite[sprite]);
    };
    spawn();
    for (int next = 1; next < count; ++next) Delay(kObstacleGap * static_cast<float>(next), spawn);
}

// The collectible appears at most once in a run, and not at all once it has been saved as found.
// Open and OnClickResest allow it again.
void C4SF3SkiingLock::SpawnTransformation(int lane) {
    if (!m_IsBeginGame || IsDo(kCollectibleKey) || m_IsShowTransformation) return;
    m_IsShowTransformation = true;
    Node* node =
        Spawn(m_TransformationImage, m_ObstacleTrans, 0, m_ObstacleMovePoint[lane], 1.5f, kObstacleRun, nullptr);
    // Spawn has put it where its own template lies; here it moves to the place where obstacles
    // start.
    node->SetLocalPosition(UIPointConvert(m_ObstacleImage->GetNode(), m_ObstacleTrans));
    m_TansformationMoveImage = node;
}

// Sends the next obstacles and sets the wait until the wave after. Random::Range leaves out its
// upper bound for integers, so a row has 1 to 4 obstacles and the lane is 0, 1 or 2.
void C4SF3SkiingLock::ObstacleWave() {
    const int twoRows = Random::Range(0, 2), count = Random::Range(1, 5), count2 = Random::Range(1, 5);
    const int lane = Random::Range(0, 3);
    const float remaining = Remaining();
    // Waves come closer together as the run goes on: 4 seconds apart at the start, 2 at the half,
    // and 1.5 from 0.375 remaining onwards.
    m_ObstacleUpdateInterval = std::max(4 * remaining, 1.5f);
    // Two rows come on a random half of the waves, and on each wave once less than 0.3 of the run
    // remains.
    if (twoRows == 1 || remaining < 0.3f) {
        const int sprite1 = Random::Range(0, 2), sprite2 = Random::Range(0, 2);
        // Shuffles the lanes, so that the first two entries are different lanes for the two rows
        // and the third stays free for the collectible.
        for (int i = Count(m_Direction) - 1; i > 0; --i)
            std::swap(m_Direction[i], m_Direction[Random::Range(0, i + 1)]);
        SpawnObstacles(m_Direction[0], count, sprite1);
        SpawnObstacles(m_Direction[1], count2, sprite2);
        if (remaining <= 0.3f) SpawnTransformation(m_Direction[2]);
    } else {
        SpawnObstacles(lane, count, Random::Range(0, 2));
    }
    // The finish is tested only when a wave is sent, at 95 percent of the bar, so the run ends
    // with the first wave after that point.
    if (remaining <= 0.05f) GameOver();
}

// Index 0 steps towards lane -1 and any other index towards lane 1. At the edge the clamp leaves
// the lane unchanged, and the click ends without a sound or a move.
void C4SF3SkiingLock::OnClickDirection(int index) {
    if (HasBadData() || m_IsPlayerMove || !m_IsBeginGame) return;
    m_PlayerDirection = index == 0 ? std::max(m_PlayerCurrDirection - 1, -1) : std::min(m_PlayerCurrDirection + 1, 1);
    if (m_PlayerDirection == m_PlayerCurrDirection) return;
    PlayEffect(kLaneSound);
    // Further clicks are ignored until the 0.2 second move is complete, so each step starts from a
    // settled lane.
    m_IsPlayerMove = true;
    m_PlayerCurrDirection = m_PlayerDirection;
    // Lanes are measured from the middle: with m_PlayerMoveVaule at 200, lanes -1, 0 and 1 lie at
    // x = -200, 0 and 200.
    Tweens::MoveLocalX(m_PlayerImage->GetNode(), static_cast<float>(m_PlayerCurrDirection) * m_PlayerMoveVaule,
                       kLaneSeconds)
        .OnComplete([this] { m_IsPlayerMove = false; });
}

void C4SF3SkiingLock::OnTriggerEnter(Collider&) {
    PlayerCrash();
}

void C4SF3SkiingLock::GetTransformation() {
    if (!m_TansformationMoveImage) return;
    // The piece is only hidden here. Its move goes on, and the callback set in Spawn destroys it
    // at the end; ClearObstacles does so if it comes sooner.
    m_TansformationMoveImage->SetActive(false);
    SaveDo(kCollectibleKey);
    AchievementManager::Instance().ShowAchievementComplete(kCollectibleKey);
}

// Pauses the pieces instead of removing them, so that ContinueGame can pick the run up where it
// stood. The flag is cleared as well, because delayed spawns are not in the lists and look only at
// the flag.
void C4SF3SkiingLock::StopRun() {
    m_IsBeginGame = false;
    PauseAll(m_TreesList);
    PauseAll(m_GuideList);
    PauseAll(m_ObstacleList);
    Tweens::Pause(m_HeadTrans);
    Tweens::Pause(m_HeadLifebarTrans);
    if (m_TansformationMoveImage) Tweens::Pause(m_TansformationMoveImage);
}

// The counterpart of StopRun for the tweens alone; the caller sets m_IsBeginGame.
void C4SF3SkiingLock::ResumeAll() {
    PlayAll(m_TreesList);
    PlayAll(m_GuideList);
    PlayAll(m_ObstacleList);
    Tweens::Play(m_HeadTrans);
    Tweens::Play(m_HeadLifebarTrans);
    if (m_TansformationMoveImage) Tweens::Play(m_TansformationMoveImage);
}

// Destroying a node does not take it out of the list, so the list is emptied and the pointer
// cleared by hand. Trees and guideposts stay on the road.
void C4SF3SkiingLock::ClearObstacles() {
    for (Node* node : m_ObstacleList) Destroy(node);
    m_ObstacleList.clear();
    Destroy(m_TansformationMoveImage);
    m_TansformationMoveImage = nullptr;
}

void C4SF3SkiingLock::PlayerCrash() {
    if (HasBadData()) return;
    SetCanTouch(false);
    StopRun();
    // The frame animation stops before the crashed picture is set, or its next frame would replace
    // it.
    m_PlayerImage->GetNode()->Get<PlayFrameBySprites>()->Stop();
    m_PlayerImage->SetSprite(m_PlayerSprite[kCrashedSprite]);
    m_PlayerImage->SetNativeSize();
    // With the collider off, the obstacles around the skier cannot cause a second crash;
    // OnClickResest or the end of the blink switches it on again.
    SetPlayerCollider(false);
    Screen().ShowBlack(kFadeSeconds, Guard([this] {
                           SetCanTouch(true);
                           m_Pop->SetActive(true);
                           Screen().HideBlackEx(0);
                       }));
}

// Starts over behind the black screen, without a count-down. The skier keeps the lane it crashed
// in, and the trees and guideposts go on from where they were paused.
void C4SF3SkiingLock::OnClickResest() {
    if (HasBadData()) return;
    SetCanTouch(false);
    Screen().ShowBlack(kFadeSeconds, Guard([this] {
                           SetCanTouch(true);
                           m_IsBeginGame = true;
                           m_IsShowTransformation = false;
                           // The obstacles go before the collider comes back, so that the skier
                           // does not run into the one that stopped it.
                           ClearObstacles();
                           m_PlayerImage->GetNode()->SetActive(true);
                           SetPlayerCollider(true);
                           InitData();
                           PlayPlayer();
                           PlayAll(m_TreesList);
                           PlayAll(m_GuideList);
                           m_Pop->SetActive(false);
                           Screen().HideBlackEx(0);
                       }));
}

void C4SF3SkiingLock::OnClickContinue() {
    if (HasBadData() || !CanPay(kContinueGold)) return;
    SetCanTouch(false);
    Screen().ShowBlack(kFadeSeconds, Guard([this] {
                           SetCanTouch(true);
                           ContinueGame();
                           m_Pop->SetActive(false);
                           Screen().HideBlackEx(0);
                       }));
}

void C4SF3SkiingLock::ContinueGame() {
    if (HasBadData()) return;
    // The gold is taken here, so OnClickContinue, in the lock and in the failure panel, only tests
    // for it; paying there as well would charge twice.
    Screen().Pay(kContinueGold);
    m_IsBeginGame = true;
    // The skier cannot crash until the blink ends and gives it its collider back.
    m_PlayerImage->GetNode()->Get<ImageBlink>()->Play();
    PlayPlayer();
    // The obstacles from before the crash go on too, so they have to pass the skier while its
    // collider is off.
    ResumeAll();
}

void C4SF3SkiingLock::PlayerFlickerEnd() {
    if (!HasBadData()) SetPlayerCollider(true);
}

// Ends with the black screen fading out, so callers bring it up first and call this from its
// callback. The failure panel's skip passes false and leaves the music as it is.
void C4SF3SkiingLock::LeaveForWood(bool isMusic) {
    DataMgr::SetExitPanelP1Name(kSnowfield);
    PanelMgr::Instance().OpenPanelByNameNoAnim(kWood);
    Screen().HideBlack(kFadeSeconds);
    if (isMusic) PlayBGM(kMusic);
}

void C4SF3SkiingLock::OnClickSkip() {
    if (HasBadData() || !CanPay(kSkipGold)) return;
    SetCanTouch(false);
    Screen().ShowBlack(kFadeSeconds, Guard([this] {
                           SetCanTouch(true);
                           // Taken only once the screen is black; the test at the top has made
                           // sure of the price but taken nothing.
                           Screen().Pay(kSkipGold);
                           OnClickExit();
                           m_Pop->SetActive(false);
                           LeaveForWood(true);
                       }));
}

// Returns to the state before the start button is pressed: no obstacles, an empty bar and the
// skier in the middle lane.
void C4SF3SkiingLock::OnClickExit() {
    if (HasBadData()) return;
    ClearObstacles();
    m_PlayerImage->GetNode()->Get<PlayFrameBySprites>()->ShowLastImage();
    m_PlayerImage->SetNativeSize();
    InitData();
    m_BgeinButton->SetActive(true);
    m_PlayerDirection = m_PlayerCurrDirection = 0;
    Node* player = m_PlayerImage->GetNode();
    // The lane move is stopped before the position is set, or it would carry the skier off again.
    // Its completion callback may then not run, so m_IsPlayerMove is cleared by hand.
    LockBase::StopPiece(player);
    m_IsPlayerMove = false;
    player->SetLocalPosition({0, player->LocalPosition().y});
}

void C4SF3SkiingLock::GameOver() {
    if (HasBadData()) return;
    SetCanTouch(true);
    StopRun();
    m_PlayerImage->GetNode()->Get<PlayFrameBySprites>()->Stop();
    // Keeps the skier from crashing while the screen fades to black after the finish.
    SetPlayerCollider(false);
    Screen().ShowBlack(kFadeSeconds, Guard([this] { LeaveForWood(true); }));
}

void C4SF3SkiingLock::LockReset() {
    if (HasBadData()) return;
    StopRun();
    InitData();
}

void C4SF3SkiingPlayer::Describe(Type<C4SF3SkiingPlayer>& type) {
    type.Field<&C4SF3SkiingPlayer::m_Lock>();
}

void C4SF3SkiingPlayer::OnTriggerEnter(Collider& other) {
    if (!m_Lock) return;
    // The mark is looked for inside the name instead of comparing the whole of it. Whatever else
    // the skier touches counts as a hit.
    if (other.GetNode()->Name().find(kCollectibleMark) != std::string::npos) {
        m_Lock->PlayEffect(kPickupSound);
        return m_Lock->GetTransformation();
    }
    m_Lock->PlayEffect(kHitSound);
    m_Lock->PlayerCrash();
}

void C4SF3SkiingPop::Describe(Type<C4SF3SkiingPop>& type) {
    using Pop = C4SF3SkiingPop;
    type.Extends<BagPopBase>()
        .Field<&Pop::m_Lock>()
        .Operation("OnClickContinue", &Pop::OnClickContinue)
        .Operation("OnClickResest", &Pop::OnClickResest)
        .Operation("OnClickSkip", &Pop::OnClickSkip);
}

// Continues at once, without the black screen that the lock's own OnClickContinue puts in between.
void C4SF3SkiingPop::OnClickContinue() {
    if (!m_Lock || !CanPay(kContinueGold)) return;
    m_Lock->ContinueGame();
    Btn_Close();
}

void C4SF3SkiingPop::OnClickResest() {
    if (!m_Lock) return;
    m_Lock->OnClickResest();
    Btn_Close();
}

void C4SF3SkiingPop::OnClickSkip() {
    // Pay tests and takes the price in one step here, before the fade; the lock's own skip takes
    // it only behind the black screen.
    if (!m_Lock || !Screen().Pay(kSkipGold)) return;
    m_Lock->OnClickExit();
    Screen().ShowBlack(kFadeSeconds, Guard([this] {
                           Btn_Close();
                           m_Lock->LeaveForWood(false);
                       }));
}

void C4SF3SkiingPanel::Describe(Type<C4SF3SkiingPanel>& type) {
    type.Extends<MPanelBase>().Field<&C4SF3SkiingPanel::m_skiingBase>();
}

// Opens the game along with the panel that holds it, and Close shuts both again.
void C4SF3SkiingPanel::Open() {
    MPanelBase::Open();
    if (m_skiingBase) m_skiingBase->Btn_Open();
    Delay(kUiDelay, [] { Screen().ShowBag(false); });
}

void C4SF3SkiingPanel::Close() {
    PanelBase::Close();
    if (m_skiingBase) m_skiingBase->Btn_Close();
    Delay(kUiDelay, [] { Screen().ShowBag(true); });
}

}  // namespace Hollowmere
