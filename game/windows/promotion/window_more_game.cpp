/*
 * Runs a slideshow of game pictures with a cursor that follows the current line of the list. A
 * delayed call leads to a cross-fade, and the end of that fade schedules the next call, so the
 * loop feeds itself and only one step is pending at a time. A tap on a line or a select button
 * first interrupts this loop, then starts a fade of its own, which sets the loop going again.
 * m_Index is the shared place in the list, counted from 0.
 */
#include "game/windows/promotion/window_more_game.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/lists.h"
#include "engine/host.h"
#include "engine/scene/type.h"
#include "engine/time/delay.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_analysis.h"
#include "game/data/game_data_manager.h"
#include "game/data/language_info.h"
#include "game/flow/sound_manager.h"

namespace Hollowmere {
namespace {

constexpr float kShowSeconds = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFirstLineY = 222.5263f;
constexpr float kLineHeight = 64;
constexpr char kNextGame[] = "NextGame";

const char* BadgeName() {
    switch (GameDataManager::Language()) {
        case LanguageCode::SimplifiedChinese: return "gm_free_cn";
        case LanguageCode::Japanese: return "gm_free_jp";
        default: return "gm_free_en";
    }
}

}  // namespace

REGISTER_COMPONENT(Window_MoreGameItem);
REGISTER_COMPONENT(Window_MoreGame);

void Window_MoreGameItem::Describe(Type<Window_MoreGameItem>& type) {
    using Line = Window_MoreGameItem;
    type.Field<&Line::m_GameName>()
        .Field<&Line::m_IOSUrl>()
        .Field<&Line::m_GooglePlayUrl>()
        .Field<&Line::m_TapTapUrl>()
        .Field<&Line::m_3839Url>()
        .Field<&Line::m_Url>()
        .Field<&Line::m_BigSprite>()
        .Field<&Line::m_ID>();
}

void Window_MoreGameItem::OnCreate() {
    Get<Button>()->onClick.Add([this] { OnClick(); });
}

void Window_MoreGameItem::OnClick() {
    // Calling an empty std::function throws, so a line that no window has claimed ignores its
    // click.
    if (OnClickCall) OnClickCall(*this);
}

void Window_MoreGameItem::SetIndex(int index) {
    m_Index = index;
    // The position is stored from 0 but shown from 1: index 0 reads "#1".
    GetNode()->Find<Text>("Text")->SetText("#" + std::to_string(index + 1));
}

void Window_MoreGame::Describe(Type<Window_MoreGame>& type) {
    using Games = Window_MoreGame;
    type.Extends<WindowBase>()
        .Field<&Games::m_ItemIOSParent>()
        .Field<&Games::m_BgImage1>()
        .Field<&Games::m_BgImage2>()
        .Field<&Games::m_CursorTran>()
        .Field<&Games::m_DownImage>()
        .Field<&Games::m_Num>()
        .Operation("Btn_Select", &Games::Btn_Select)
        .Operation("Btn_BGClick", &Games::Btn_BGClick)
        .Operation("Btn_Close", &Games::Btn_Close);
}

void Window_MoreGame::Check(DataCheck& check) const {
    check.Require(m_ItemIOSParent && m_ItemIOSParent->GetInChildren<Window_MoreGameItem>(), "needs at least one game");
}

void Window_MoreGame::ChangeImageSprite(std::string_view, Image* srcImage, std::string_view AB_SpriteName) {
    if (!srcImage) return LogError("srcImage is null");
    srcImage->SetSprite(AssetBundleManager::GetSprite(AB_SpriteName));
}

void Window_MoreGame::OnCreate() {
    // The list must hold at least one game, since items.front() below is undefined on an empty
    // vector.
    if (HasBadData()) return;
    items = m_ItemIOSParent->GetAllInChildren<Window_MoreGameItem>();
    for (int i = 0; i < Count(items); ++i) {
        items[i]->OnClickCall = [this](const Window_MoreGameItem& item) { BtnClickItem(item); };
        items[i]->SetIndex(i);
    }
    // Both layers start with the first picture, so the first fade has something to fade out from.
    m_BgImage1->SetSprite(items.front()->m_BigSprite);
    m_BgImage2->SetSprite(items.front()->m_BigSprite);
    ScheduleNextGame();
    ChangeImageSprite("hm_textures", m_DownImage, BadgeName());
    GameAnalysis::OpenMoreGame();
}

void Window_MoreGame::ScheduleNextGame() {
    // A single call, not a repeating one. Counting the fade, a picture changes about every 3.5
    // seconds. The key lets Interrupt cancel the wait.
    CallLater(this, kNextGame, kShowSeconds, [this] { NextGame(); });
}

void Window_MoreGame::NextGame() {
    // Wraps after the last line: with 4 games, index 3 becomes 4 and then 0.
    if (++m_Index >= Count(items) || m_Index < 0) m_Index = 0;
    ItemMove(*items[m_Index]);
}

void Window_MoreGame::ItemMove(const Window_MoreGameItem& mgitem) {
    LogInfo("{} {}", mgitem.Name(), mgitem.m_Index);
    CrossFade(mgitem.m_BigSprite, m_Index);
}

void Window_MoreGame::CrossFade(const SpriteRef& picture, int line) {
    // The new picture starts invisible on the first layer while the second still shows the old
    // one, and the two then fade in opposite directions. At the end the second layer takes over
    // the new picture, ready to be the outgoing one next time. The picture is captured by value
    // because the callback runs after this method has returned.
    m_BgImage1->SetSprite(picture);
    m_BgImage1->SetAlpha(0);
    m_BgImage2->SetAlpha(1);
    Tweens::Fade(m_BgImage2, 0, kFadeSeconds);
    Tweens::Fade(m_BgImage1, 1, kFadeSeconds).OnComplete([this, picture] {
        m_BgImage2->SetSprite(picture);
        ScheduleNextGame();
    });
    Tweens::MoveY(m_CursorTran, kFirstLineY - static_cast<float>(line) * kLineHeight, kFadeSeconds);
}

void Window_MoreGame::Interrupt(int index) {
    SoundManager::Instance().PlayButtonEffect();
    CancelCalls(this, kNextGame);
    m_Index = index;
    // A fade left running would work against the new one on the same images, and its completion
    // would schedule a second chain of calls.
    Tweens::Kill(m_BgImage1);
    Tweens::Kill(m_BgImage2);
    Tweens::Kill(m_CursorTran);
}

void Window_MoreGame::BtnClickItem(const Window_MoreGameItem& item) {
    Interrupt(item.m_Index);
    ItemMove(item);
}

void Window_MoreGame::Btn_Select(int index) {
    // Buttons count from 1 and the list from 0: button 3 sets m_Index to 2 and loads the sprite
    // "game3". The slideshow then goes on from that line.
    Interrupt(index - 1);
    CrossFade(AssetBundleManager::GetSprite("game" + std::to_string(index)), m_Index);
}

void Window_MoreGame::Btn_BGClick() {
    SoundManager::Instance().PlayButtonEffect();
    GetHost().OpenLink("");
}

void Window_MoreGame::Btn_Close() {
    SoundManager::Instance().PlayButtonEffect();
    CloseWindow();
}

}  // namespace Hollowmere
