#include "game/flow/achievement_banner.h"

#include <algorithm>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/panel_mgr.h"
#include "game/flow/pop_mgr.h"
#include "game/flow/sound_manager.h"
#include "game/flow/ui_root.h"
#include "game/flow/window_manager.h"
#include "game/framework/panel_base.h"
#include "game/windows/chat/window_chat.h"
#include "game/windows/home/window_start.h"
#include "game/windows/window_base.h"

namespace Hollowmere {
namespace {

constexpr float kSlideInSeconds = 1;
constexpr float kHoldSeconds = 2;
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kDismissSeconds = 0.2f;
/// How long the banner takes to glide to a new dock, once it has slid in or while it slides.
constexpr float kGlideSeconds = 0.25f;
/// From the bottom, and from the top where the home's buttons take the bottom (below its gold, unless the dossier lies
/// over them) or where a room's way out stands under the bottom dock (below the message along the top). Over a
/// dialogue's page, so far above it.
constexpr float kLowDock = 6, kHighDock = 76, kPageGap = 8;
/// The HUD's column along the left edge of the stage (the hint, the gold, the rules, reset and skip): in a chapter the
/// banner stands to its right, so that it covers none of them at whatever height it docks.
constexpr float kHudColumnWidth = 100;
/// The pictures of the arrows that lead out of a room.
constexpr std::string_view kExitArrow = "ui/arrow_";

/// Whether the home is the window in front, its buttons along the bottom. The page that turns over at the start of a
/// day leaves them showing.
bool IsHomeInFront() {
    const WindowBase* turning = WindowManager::Instance().FindWindow(WindowName::Window_CalendarAnim);
    const Node* front = nullptr;
    for (const Node* layer : UIRoot::Instance().m_WindowPanels) {
        for (const Node* window : layer->Children()) {
            if (window->IsActive() && !(turning && window == turning->GetNode())) front = window;
        }
    }
    const WindowBase* home = WindowManager::Instance().FindWindow(WindowName::Window_Start);
    return home && front == home->GetNode();
}

/// The dossier lies over the home and its buttons, the case's name at its top left. At rest it waits by the right edge.
bool IsDossierOpen() {
    const auto* home = WindowManager::Instance().FindWindow<Window_Start>(WindowName::Window_Start);
    return home && home->m_DossierMaskImage && home->m_DossierMaskImage->GetNode()->IsActiveInTree();
}

}  // namespace

REGISTER_COMPONENT(AchievementBanner);

void AchievementBanner::Describe(Type<AchievementBanner>& type) {
    type.Field<&AchievementBanner::m_AchievementTitleText>()
        .Field<&AchievementBanner::m_AchievementText>()
        .Field<&AchievementBanner::m_TopBar>()
        .Field<&AchievementBanner::m_SkipButton>();
}

void AchievementBanner::Check(DataCheck& check) const {
    check.Require(m_AchievementTitleText && m_AchievementText, "both texts must be set");
}

void AchievementBanner::Announce(AchievementTitle news) {
    LogInfo("title{}content{}", news.title, news.content);
    m_AchievementList.push_back(std::move(news));
    if (m_AchievementList.size() == 1) SlideIn();
}

void AchievementBanner::Dismiss() {
    if (!m_AchievementList.empty() && !m_IsLeaving) SlideOut(kDismissSeconds);
}

void AchievementBanner::ShowNext() {
    m_AchievementTweener.Kill();
    m_GlideX.Kill();
    m_GlideY.Kill();
    m_IsWaiting = false;
    SetActive(false);
    if (!m_AchievementList.empty()) m_AchievementList.pop_front();
    if (!m_AchievementList.empty()) SlideIn();
}

void AchievementBanner::SlideIn() {
    m_IsLeaving = false;
    m_IsDocked = false;
    m_AchievementTitleText->SetText(m_AchievementList.front().title);
    m_AchievementText->SetText(m_AchievementList.front().content);
    Node* node = GetNode();
    node->SetActive(true);
    m_GlideY.Kill();
    m_DockedY = DockY();
    node->SetAnchoredPosition({-node->Size().x, m_DockedY});
    m_IsWaiting = MeetsACloseUp();
    if (!m_IsWaiting) StartSlide();
}

void AchievementBanner::StartSlide() {
    m_IsWaiting = false;
    SoundManager::Instance().PlayEffect("WindowOpen");
    Node* node = GetNode();
    m_DockedX = DockX();
    m_AchievementTweener = Sequence::Create(this)
                               .Append(Tweens::MoveX(node, m_DockedX, kSlideInSeconds))
                               .AppendCallback([this] { m_IsDocked = true; })
                               .AppendInterval(kHoldSeconds)
                               .OnComplete([this] { SlideOut(kSlideOutSeconds); });
}

float AchievementBanner::DockX() const {
    if (const std::optional<Vec2> dock = DockOverADialogue()) return dock->x;
    if (IsHomeInFront()) return 0;
    // The HUD keeps its place from the stage's middle, so on a wider screen its column stands further in.
    return GetNode()->Parent()->Size().x / 2 - (kStageSize.x / 2 - kHudColumnWidth);
}

float AchievementBanner::DockY() const {
    if (const std::optional<Vec2> dock = DockOverADialogue()) return dock->y;
    if (IsHomeInFront()) return IsDossierOpen() ? kLowDock : HighDock();
    const float high = HighDock();
    return CoversAnExit(kLowDock) && !CoversAnExit(high) ? high : kLowDock;
}

float AchievementBanner::HighDock() const {
    const Node* node = GetNode();
    const Node* parent = node->Parent();
    const float height = node->Size().y * node->Scale().y;
    const float high = parent->Size().y - kHighDock - height;
    if (!m_TopBar || !m_TopBar->IsActiveInTree() || IsHomeInFront()) return high;
    const float barFoot = parent->CanvasToLocal(m_TopBar->CanvasBounds().min).y - parent->LocalRect().min.y;
    return std::min(high, barFoot - kPageGap - height);
}

// The page and the speakers' name plates take the bottom while a dialogue runs, and the figures stand on either side
// above it. The banner docks above the page on the left, in the middle or on the right, whichever hides nothing, or
// else at the top; if every place hides something it keeps the first.
std::optional<Vec2> AchievementBanner::DockOverADialogue() const {
    const Window_Chat* chat = Window_Chat::FindWindow();
    if (!chat || !chat->GetNode()->IsActiveInTree()) return std::nullopt;
    const Node* node = GetNode();
    const Node* parent = node->Parent();
    const Vec2 origin = parent->LocalRect().min;
    const Vec2 size = node->Size() * node->Scale();
    const Rect page = chat->PageBounds();
    const float low = std::max(kLowDock, parent->CanvasToLocal(page.max).y - origin.y + kPageGap);
    const float left = parent->Size().x / 2 - (kStageSize.x / 2 - kHudColumnWidth);
    const float middle = (parent->Size().x - size.x) / 2;
    const float right = parent->CanvasToLocal(page.max).x - origin.x - size.x;
    float top = parent->Size().y - kLowDock - size.y;
    if (m_TopBar && m_TopBar->IsActiveInTree())
        top = std::min(top, parent->CanvasToLocal(m_TopBar->CanvasBounds().min).y - origin.y - kPageGap - size.y);

    std::vector<Rect> taken = chat->TakenBounds();
    for (const Node* button : {m_SkipButton, m_TopBar}) {
        if (button && button->IsActiveInTree()) taken.push_back(button->CanvasBounds());
    }
    const Vec2 places[] = {{left, low}, {middle, low}, {right, low}, {left, top}, {middle, top}, {right, top}};
    for (const Vec2 place : places) {
        const Vec2 corner = origin + place;
        const Rect at{parent->LocalToCanvas(corner), parent->LocalToCanvas(corner + size)};
        if (std::ranges::none_of(taken, [&](const Rect& rect) { return at.Overlaps(rect); })) return place;
    }
    return places[0];
}

Rect AchievementBanner::DockAt(float y) const {
    const Node* node = GetNode();
    const Node* parent = node->Parent();
    const Vec2 corner = parent->LocalRect().min + Vec2(DockX(), y);
    return {parent->LocalToCanvas(corner), parent->LocalToCanvas(corner + node->Size() * node->Scale())};
}

bool AchievementBanner::CoversAnExit(float y) const {
    // A close-up covers the room's ways out.
    const PanelBase* room = PanelMgr::Instance().GetCurrentPanel();
    if (!room || PopMgr::Instance().GetTopPop()) return false;
    const Rect dock = DockAt(y);
    for (const Button* button : room->GetNode()->GetAllInChildren<Button>()) {
        const Image* arrow = button->GetNode()->Get<Image>();
        if (button->GetNode()->IsActiveInTree() && arrow && arrow->GetSprite() &&
            arrow->GetSprite()->name.starts_with(kExitArrow) && dock.Overlaps(button->GetNode()->CanvasBounds()))
            return true;
    }
    return false;
}

bool AchievementBanner::MeetsACloseUp() const {
    const std::optional<Rect> frame = PopMgr::Instance().FrameBounds();
    if (!frame) return false;
    return DockAt(DockY()).Overlaps({frame->min - Vec2(kPageGap), frame->max + Vec2(kPageGap)});
}

void AchievementBanner::OnUpdate() {
    // A window that opens or closes under the banner may bring the home's buttons to where it is, and over a dialogue a
    // speaker's change moves the place that hides nothing: in sight the banner glides there, out of sight it goes at
    // once, and so it does out of the way of a message that comes along the top where it stands. Across, it follows
    // only once it has slid in.
    Node* node = GetNode();
    if (const float y = DockY(); y != m_DockedY) {
        m_DockedY = y;
        m_GlideY.Kill();
        const bool coversTheMessage =
            m_TopBar && m_TopBar->IsActiveInTree() && node->CanvasBounds().Overlaps(m_TopBar->CanvasBounds());
        if (m_IsWaiting || coversTheMessage)
            node->SetAnchoredPosition({node->AnchoredPosition().x, y});
        else
            m_GlideY = Tweens::MoveY(node, y, kGlideSeconds).SetEase(Ease::InOutSine);
    }
    if (const float x = DockX(); m_IsDocked && !m_IsLeaving && x != m_DockedX) {
        m_DockedX = x;
        m_GlideX.Kill();
        m_GlideX = Tweens::MoveX(node, x, kGlideSeconds).SetEase(Ease::InOutSine);
    }
    // A close-up that opens where the banner stands sends it back out of sight, to come again whole once there is
    // room; the news that waits comes as soon as there is.
    if (m_IsLeaving || m_AchievementList.empty()) return;
    if (m_IsWaiting && !MeetsACloseUp()) return StartSlide();
    if (!m_IsWaiting && MeetsACloseUp()) {
        m_AchievementTweener.Kill();
        m_GlideX.Kill();
        node->SetAnchoredPosition({-node->Size().x, node->AnchoredPosition().y});
        m_IsWaiting = true;
        m_IsDocked = false;
    }
}

double AchievementBanner::SecondsUntilDue() const {
    // While it waits it moves only when something else changes.
    return m_IsWaiting ? Time::kNeverDue : 0;
}

void AchievementBanner::SlideOut(float seconds) {
    m_IsLeaving = true;
    m_IsDocked = false;
    m_IsWaiting = false;
    SoundManager::Instance().PlayEffect("WindowClose");
    m_AchievementTweener.Kill();
    m_GlideX.Kill();
    m_AchievementTweener = Tweens::MoveX(this, -GetNode()->Size().x, seconds).OnComplete([this] { ShowNext(); });
}

}  // namespace Hollowmere
