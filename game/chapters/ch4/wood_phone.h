#pragma once

#include "game/framework/pop_base.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Hollowmere {

/// The phone found in the wood: a chat page, a video page that plays its own tune, and a comment page whose first
/// opening is saved. Each page slides up into place and fades in, and input waits while it moves. Closed or hidden
/// while open, the phone gives the music back to the home window or the chapter.
class C4WoodFonix : public BagPopBase {
public:
    static constexpr char kCommentKey[] = "OpenC4VideoComment";

    static void Describe(Type<C4WoodFonix>& type);

    void Check(DataCheck& check) const override;
    void Close() override;
    void OnDisable() override;

    void ShowChatter() { ShowPage(m_Chatter); }
    void HideChatter() { HidePage(m_Chatter); }
    void ShowVideo();
    void HideVideo();
    void ShowVideoComment();
    void HideVideoComment();
    /// The home window's tune while it is open, else the chapter's.
    void PlayBGM() const;

private:
    void ShowPage(Node* page, Action shown = {}) const;
    void HidePage(Node* page, Action hidden = {}) const;

    Node* m_Chatter = nullptr;
    Node* m_Video = nullptr;
    Node* m_VideoComment = nullptr;
    Node* m_music = nullptr;
};

}  // namespace Hollowmere
