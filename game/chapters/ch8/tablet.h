#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/lists.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/chapters/ch8/card_shuffle.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/custom_arrays.h"

namespace Hollowmere {

/// Linnie's tablet. Its lock screen shows the device's time and date, read at each opening, and the app's top bar the
/// same time, since the app covers that screen; the card app asks once for a password, the time that screen showed in
/// four digits, and then plays three rounds of find-the-girl (`CardShuffle`): the cards are dealt face up, the girl
/// grows and shrinks, all turn face down and are swapped about, and the player taps the girl. A miss shows her and
/// deals the same round again; a find moves on, and the third solves the lock. The HUD offers a skip for 3 coins while
/// a round is on, which turns every card up.
///
/// Card image k always stands for card k: a round's slots start as 0, 1, 2 (and 3), and the images move with their
/// cards. The image not dealt in the first round stays on the deck and takes no taps. The keypad drawn under the field
/// types into it (`OnClickKey`, `OnClickDelete`); the field also takes the keyboard. Closing the tablet ends the round
/// in play and gathers the cards on the deck; opening it again in the app deals that round anew.
class C8PadLock : public LockBase {
public:
    enum PadState { PadStateHome = 0, PadStateApp = 1 };
    static constexpr char kAppKey[] = "OpenC7PadApp";
    static constexpr int kSkipPrice = 3;
    static constexpr int kPasswordLength = 4;
    static constexpr float kCardWidth = 98;
    static constexpr float kViewSeconds = 0.3f;
    static constexpr float kPasswordFadeSeconds = 1;

    static void Describe(Type<C8PadLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    void Open() override;
    void Close() override;

    void OnClickApp();
    void OnClickEnter();
    void OnClickKey(int digit);
    void OnClickDelete();
    void OnClickHome();
    void ShowTip();
    void ShowTextTips();
    void CloseTextTips();
    void Btn_TriggerClick(int card) override;
    /// A skip turns every dealt card face up first.
    void LockOpen() override;

    int State() const { return m_State; }
    int Round() const { return m_Index; }
    const std::string& Password() const { return m_Password; }
    /// The card in each slot of the round on the table.
    const std::vector<int>& Slots() const { return m_MyKey; }
    /// Whether the cards lie shuffled, waiting for a tap.
    bool IsGuessing() const { return m_IsGuessing; }

    Text* m_TimesText = nullptr;
    Text* m_DayText = nullptr;
    Text* m_AppTimesText = nullptr;  ///< optional: the same time in the app's top bar, which hides the lock screen
    InputField* m_Field = nullptr;
    CanvasGroup* m_AppPassword = nullptr;
    Node* m_AppTrans = nullptr;
    Node* m_AppInit = nullptr;
    std::vector<Image*> m_Cads;
    std::vector<SpriteRef> m_CadSprite;  ///< the faces of cards 0 to 3, then the back
    std::vector<CustomArrays> m_Keys{{{0, 1, 2}}, {{0, 1, 2, 3}}, {{0, 1, 2, 3}}};
    std::vector<Node*> m_Arrange3, m_Arrange4;
    Image* m_ChatBg = nullptr;
    Text* m_ChatText = nullptr;
    Node* m_BlackObject = nullptr;

private:
    static constexpr int kBack = 4;

    /// Starts the round `m_Index`: deal, show the girl, turn over, shuffle.
    void Licensing();
    void ShowSkip();
    void HiedSkip();
    void Swap(float seconds);
    void Exchange(int slot1, int slot2, float seconds);
    /// Ends the round's sequences. A round under way is called off and its cards gathered face down on the deck; on
    /// a solved tablet the cards' last turn is finished instead.
    void StopRound();
    const std::vector<Node*>& Arrangement(int cards) const;
    void ShowFace(Image* card, int face) const;
    Tween Turn(Image* card, float width, float seconds) const;
    bool IsDealt(int card) const { return card < Count(m_MyKey); }

    int m_State = PadStateHome;
    std::string m_Password;
    int m_Index = 0;
    std::vector<int> m_MyKey;
    Vec2 m_initPoint{0};
    Sequence seq, m_CardSseq, m_ChatSeq;
    bool m_IsGuessing = false;
    bool m_IsMoving = false;
};

}  // namespace Hollowmere
