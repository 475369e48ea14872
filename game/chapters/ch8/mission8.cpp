/*
 * Carries the chapter through its negotiation to one of two endings, and runs two of its panels.
 * `ShowNegotiation` starts the talk; a closing paragraph makes `OnNegotiationReport` fix the
 * ending from the score and start its verdict, whose end calls `GameOver` to bring in the ending
 * behind a black screen. `GoodCGEnd` and `BadCGEnd` lead on from there, to the credits or back to
 * the start. The steps that run later go through `Guard`, so that they end with the chapter.
 */
#include "game/chapters/ch8/mission8.h"

#include <algorithm>
#include <string_view>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/ui_root.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/hotspots/operation_move_item.h"
#include "game/framework/stage.h"
#include "game/windows/ending/window_end.h"

namespace Hollowmere {
namespace {

constexpr char kMusic[] = "P8";
constexpr char kNegotiation[] = "D8_006";
// The window reports every paragraph that an answer leaves; only the two closing ones lead to a verdict.
constexpr std::string_view kClosingParagraphs[] = {"D8_020", "D8_038"};
constexpr char kGoodVerdict[] = "D8_021";
constexpr char kBadVerdict[] = "D8_022";
constexpr char kGoodEndingMusic[] = "Wish";
constexpr char kBadEndingMusic[] = "Revenge";
constexpr char kRubbishKey[] = "CompleteRubbish";
constexpr char kMiceKey[] = "CompleteMouseMove";
constexpr float kFadeSeconds = 1;
// The credits roll from the top and offer the way out at their end.
constexpr int kRollingCredits = 0;

int ChapterScore() {
    return GameDataManager::GetNegotiateScore(GameDataManager::LastMission());
}

template <class Hotspot>
bool AllDone(const std::vector<Hotspot*>& hotspots) {
    // An empty list has to be refused by hand, since `all_of` is true for one and would save the
    // key with nothing done. A null entry counts as not done.
    return !hotspots.empty() &&
           std::ranges::all_of(hotspots, [](const Hotspot* hotspot) { return hotspot && hotspot->Value() != 0; });
}

}  // namespace

REGISTER_COMPONENT(Mission8);
REGISTER_COMPONENT(M8Indoor);
REGISTER_COMPONENT(M8NurseryPanel);

void Mission8::Describe(Type<Mission8>& type) {
    using Root = Mission8;
    type.Extends<MissionBase>()
        .Field<&Root::RubbishItem>()
        .Field<&Root::m_MouseItem>()
        .Field<&Root::m_EndingObject>()
        .Operation("ShowNegotiation", &Root::ShowNegotiation)
        .Operation("CompleteRubbish", &Root::CompleteRubbish)
        .Operation("CompleteMouse", &Root::CompleteMouse)
        .Operation("GoodCGEnd", &Root::GoodCGEnd)
        .Operation("BadCGEnd", &Root::BadCGEnd);
}

void Mission8::Check(DataCheck& check) const {
    // `GameOver` uses the ending's number as an index into this list, so both the length and the
    // order matter.
    check.Require(Count(m_EndingObject) == 2 && std::ranges::none_of(m_EndingObject, [](Node* n) { return !n; }),
                  "needs its two endings, the bad one first");
}

void Mission8::Open() {
    MissionBase::Open();
    Stage::Current().PlayBGM(kMusic);
}

void Mission8::ShowNegotiation() {
    Stage::Current().StartNegotiation(kNegotiation, Guard([this](const ChatEndItem& end) { OnNegotiationReport(end); }),
                                      false);
}

void Mission8::OnNegotiationReport(const ChatEndItem& end) {
    LogInfo("GameDataManager.m_SuccessRate{}", ChapterScore());
    // Reports from the middle of the talk stop here, before the score is weighed.
    if (!Has(kClosingParagraphs, end.ChatId)) return;
    // Only an exact match earns the good ending; a score on either side of it gives the bad one.
    // The choice is made once and handed to both the verdict and `GameOver`, so the two can't
    // disagree.
    const int ending = ChapterScore() == kGoodEndingScore ? kGoodEnding : kBadEnding;
    Stage::Current().StartChat(ending == kGoodEnding ? kGoodVerdict : kBadVerdict,
                               Guard([this, ending] { GameOver(ending); }), false);
}

void Mission8::CompleteRubbish() {
    // Can be called after each piece: until the last hotspot has a non-zero value nothing is
    // saved.
    if (AllDone(RubbishItem)) DataMgr::SaveDo(kRubbishKey);
}

void Mission8::CompleteMouse() {
    if (AllDone(m_MouseItem)) DataMgr::SaveDo(kMiceKey);
}

void Mission8::GameOver(int ending) {
    // The number is checked before it is used as an index, and before the screen goes dark, so a
    // refused call leaves the picture as it was.
    if (HasBadData() || (ending != kBadEnding && ending != kGoodEnding)) return;
    // The fades belong to the screen, which outlives the chapter: what they do next ends with the chapter.
    Stage::Current().ShowBlack(kFadeSeconds, Guard([this, ending] {
                                   // All of this waits for full black, so the player doesn't see
                                   // the interface vanish or the ending move to its new parent.
                                   // The screen clears only once the ending is active.
                                   Stage& screen = Stage::Current();
                                   screen.PlayBGM(ending == kGoodEnding ? kGoodEndingMusic : kBadEndingMusic);
                                   screen.ShowUI(false);
                                   Node* shown = m_EndingObject[ending];
                                   // The rooms stand in the panel layer, over the chapter's root: the ending is
                                   // laid over them.
                                   if (UIRoot::Exists())
                                       shown->SetParent(UIRoot::Instance().m_PanelParent, Keep::LocalPose);
                                   shown->SetActive(true);
                                   screen.HideBlack(kFadeSeconds, {});
                               }));
}

void Mission8::GoodCGEnd() {
    // The sequence ends once; a second call from its last frame would fade the screen again.
    if (HasBadData() || !m_EndingObject[kGoodEnding]->IsActive()) return;
    // Black comes at once, with no fade in, and then lifts over one second. The ending is put away
    // and the credits are opened only when the lift is over.
    Stage::Current().ShowBlack(0, Guard([this] {
                                   Stage::Current().HideBlack(kFadeSeconds, Guard([this] {
                                                                  m_EndingObject[kGoodEnding]->SetActive(false);
                                                                  // The credits window may fail to open, in which case
                                                                  // there is nothing to start rolling.
                                                                  if (Window_End* credits = Window_End::OpenWindow())
                                                                      credits->OpenTyep(kRollingCredits);
                                                              }));
                               }));
}

void Mission8::BadCGEnd() {
    // Acts only while the bad ending is on show, so a call at another time can't throw the player
    // back to the start.
    if (HasBadData() || !m_EndingObject[kBadEnding]->IsActive()) return;
    BackToStart();
}

M8Indoor::M8Indoor()
    : MCutScenePanelBase({.seenKey = "M8IndoorCG", .firstWords = "D8_023", .music = "P8", .sceneMusic = "P8_OP"}) {}

void M8Indoor::Describe(Type<M8Indoor>& type) {
    type.Extends<MCutScenePanelBase>();
}

// Touches go off once the scene is shown and come back in `BackToRoom`; the two must stay a pair,
// or the room would be left without input.
void M8Indoor::OnSceneShown() {
    SetCanUITouch(false);
}

void M8Indoor::BackToRoom() {
    SetCanUITouch(true);
    MCutScenePanelBase::BackToRoom();
}

void M8NurseryPanel::Describe(Type<M8NurseryPanel>& type) {
    type.Extends<MPanelBase>().Field<&M8NurseryPanel::m_WomanMoveTrans>().Operation("StarAnim",
                                                                                    &M8NurseryPanel::StarAnim);
}

// Starts the figure's movement afresh at each opening.
void M8NurseryPanel::Open() {
    MPanelBase::Open();
    StarAnim();
}

void M8NurseryPanel::StarAnim() {
    // The figure is optional: without one the panel still opens, with nothing moving.
    if (!m_WomanMoveTrans) return;
    // The bob from an earlier opening is still going: one figure has one bob, or two would pull it about.
    m_Bob.Kill();
    // Stops a first rise that is still under way too, as its completion would start a bob of its
    // own beside the new one.
    Tweens::Kill(m_WomanMoveTrans);
    // Two stages: a single rise from wherever the figure stands to `kRiseTo`, then an endless bob
    // between there and `kSinkTo`. The bob is made only when the rise completes, so that it starts
    // from the top, and it is kept in `m_Bob` for the next call to stop.
    Tweens::MoveY(m_WomanMoveTrans, kRiseTo, kPassSeconds).SetDrawRate(kBobDraws).OnComplete(Guard([this] {
        m_Bob = Tweens::MoveY(m_WomanMoveTrans, kSinkTo, kPassSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(kEndless, LoopType::Yoyo)
                    .SetDrawRate(kBobDraws);
    }));
}

}  // namespace Hollowmere
