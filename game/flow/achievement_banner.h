#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/data/namespace.h"

namespace Engine {
class Text;
}

namespace Hollowmere {

struct AchievementTitle {
    std::string title;
    std::string content;
};

/// The label that slides in from the left edge with news of an achievement, a clue or an activity, one at a time. In a
/// room, or over the dossier, it docks at the bottom; below the top where an arrow out of the room stands at the
/// bottom. It never lies on a close-up's frame: news that would waits out of sight until there is room for it. Over a
/// dialogue it stands where it hides no figure, answer or button: above the page, or else at the top. When what it must
/// keep clear of moves, it glides to its new place.
class AchievementBanner : public Component {
public:
    static void Describe(Type<AchievementBanner>& type);

    void Announce(AchievementTitle news);
    /// Sends the banner away early.
    void Dismiss();
    /// Drops the news that is showing.
    void ShowNext();

    void Check(DataCheck& check) const override;

protected:
    void OnUpdate() override;
    double SecondsUntilDue() const override;

private:
    float DockX() const;
    float DockY() const;
    /// Where the banner docks over a dialogue, if one is open.
    std::optional<Vec2> DockOverADialogue() const;
    /// How far below the top the banner may dock: under the message along the top, however many lines it has.
    float HighDock() const;
    /// Where on the canvas the banner stands, docked at that height.
    Rect DockAt(float y) const;
    /// Whether a way out of the room in front would lie under the banner docked at that height.
    bool CoversAnExit(float y) const;
    /// Whether the banner docked where it belongs would lie on an open close-up's frame.
    bool MeetsACloseUp() const;
    void SlideIn();
    void StartSlide();
    void SlideOut(float seconds);

    Text* m_AchievementTitleText = nullptr;
    Text* m_AchievementText = nullptr;
    Node* m_TopBar = nullptr;      ///< the message along the top, which the banner keeps below
    Node* m_SkipButton = nullptr;  ///< the button that skips a dialogue, at the top

    std::deque<AchievementTitle> m_AchievementList;  ///< the first is on screen
    Tween m_AchievementTweener;
    /// Its glides to a dock that moved, and the dock each heads for: the last one it was sent to.
    Tween m_GlideX, m_GlideY;
    float m_DockedX = 0, m_DockedY = 0;
    bool m_IsLeaving = false;
    bool m_IsWaiting = false;  ///< the first news is ready, out of sight, for room to show
    bool m_IsDocked = false;   ///< it has slid in and holds its place, which follows what opens under it
};

}  // namespace Hollowmere
