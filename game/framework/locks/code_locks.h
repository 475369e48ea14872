#pragma once

#include "engine/assets/sprite.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A code that is entered key by key up to a limit, and compared without regard to case.
class CodeLock : public LockBase {
public:
    static void Describe(Type<CodeLock>& type);

    void Btn_Delete();
    virtual void Btn_Clear();
    void ClearEntry();

    std::string m_Key;
    std::string m_CorrectKeys;  ///< the entry
    int m_MaxKey = 4;

protected:
    /// Opens the lock when the key completes the code. A full entry takes no more.
    void Enter(std::string_view key);
    /// Whether delete or clear, just tapped, may act.
    virtual bool MayEdit() const;
    virtual void ShowEntry() = 0;
    virtual void ShowNewKey() { ShowEntry(); }
    /// The entry is full, and wrong.
    virtual void Reject() {}
};

/// Trigger numbers, shown as text.
class LockTextPassWordBase : public CodeLock {
public:
    static void Describe(Type<LockTextPassWordBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void SetLightActive(bool isActive) override;

    Text* m_CorrentText = nullptr;
    bool m_IsFlicker = false;

protected:
    void OpenInit() override;
    void ShowEntry() override;
    void Reject() override;
};

/// Trigger numbers, shown as a row of pictures.
class LockSpritePassWordBase : public CodeLock {
public:
    static void Describe(Type<LockSpritePassWordBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void SetTextActive(bool isActive) const;

    std::vector<Image*> m_ShowKeyImage;
    std::vector<SpriteRef> m_Sprite;  ///< for each trigger
    bool m_IsFlicker = false;
    Image* m_FlickerImage = nullptr;
    std::string m_FailChatId;

protected:
    void OpenInit() override;
    void ShowEntry() override;
    void ShowNewKey() override;
    void Reject() override;

private:
    Image* FillSlot(int slot) const;
};

/// A text typed on buttons that each pass their own: `"onClick": "Btn_TriggerClick('a')"`.
class PasswordTextLock : public CodeLock {
public:
    static void Describe(Type<PasswordTextLock>& type);

    void Check(DataCheck& check) const override;
    using CodeLock::Btn_TriggerClick;
    virtual void Btn_TriggerClick(const std::string& key);

    Text* m_ContentText = nullptr;

protected:
    void OpenInit() override;
    bool MayEdit() const override { return IsPlayable(); }
    void ShowEntry() override;
};

/// The same, for a word that is drawn anew at every set-up and shown on tiles.
class LockEnglishWordBase : public PasswordTextLock {
public:
    static constexpr std::string_view kLetters = "turefkxas";

    static void Describe(Type<LockEnglishWordBase>& type);

    void Check(DataCheck& check) const override;
    using PasswordTextLock::Btn_TriggerClick;
    using PasswordTextLock::Init;
    void Init(const Strings& itemName) override;
    void Btn_TriggerClick(const std::string& key) override;

    std::vector<Image*> m_TipsImage;
    std::vector<Image*> m_MainTipsImage;  ///< the same letters where the room shows them, if it does
    std::vector<SpriteRef> m_TipsSprite;  ///< in the order of `kLetters`

protected:
    bool MayEdit() const override { return CodeLock::MayEdit(); }
    void Reject() override;

private:
    void DrawWord();
};

}  // namespace Hollowmere
