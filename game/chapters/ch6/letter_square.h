#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// The desk drawer's password: each slot shows a column and a row of a five by five square of letters, A to Y, and
/// wants the letter where they meet. The player selects a slot and taps letters on the panel; the selection then
/// moves on to the next slot. The slots' columns and rows are drawn at every set-up of the chapter.
class C6PenthousePasswordLock : public LockBase {
public:
    static constexpr int kSide = 5;
    static constexpr float kFadeSeconds = 0.5f;

    static void Describe(Type<C6PenthousePasswordLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// A slot's tap selects it.
    void Btn_TriggerClick(int index) override;
    /// A letter's tap enters letter `letter` of the square in the selected slot.
    void ChooseWord(int letter);

    /// The letter index that each slot wants, column + 5 x row.
    const std::vector<int>& Answer() const { return m_Key; }
    const std::vector<int>& Entered() const { return m_MyKey; }
    int Selected() const { return m_ChooseIndex; }

private:
    void OpenInit() override;
    void CloseInit() override;
    std::string Letter(int index) const { return m_Word.substr(index, 1); }
    void MoveFrame() const;

    std::vector<Text*> m_Texts;
    std::vector<Image*> m_WordImage;
    std::vector<Text*> m_TipsUp, m_TipsDown;
    Image* m_ChooseImage = nullptr;
    Image* m_WordBg = nullptr;
    std::string m_Word = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    std::vector<int> m_Key, m_MyKey;
    int m_ChooseIndex = -1;
    bool m_IsDealt = false;
};

}  // namespace Hollowmere
