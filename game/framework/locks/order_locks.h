#pragma once

#include "engine/assets/sprite.h"
#include "game/framework/lock_base.h"

// Locks whose triggers must be tapped in the right order.

namespace Hollowmere {

/// Judged only when as many triggers are tapped as the key has digits.
class LockClickBase : public LockBase {
public:
    static void Describe(Type<LockClickBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;

    std::string m_Key, m_MyKey;
};

/// Opens as soon as the taps since the close-up opened contain the key.
class LockSequenceBase : public LockBase {
public:
    static void Describe(Type<LockSequenceBase>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Btn_TriggerClick(int index) override;
    /// Opens the lock if the taps are the key and no more, and else forgets them.
    void Btn_StartClick();

    std::string m_Key, m_MyKey;
};

/// Lamps in a hidden order, drawn anew at every set-up. The first wrong one puts them all out.
class LockRandomSpriteBase : public LockBase {
public:
    static void Describe(Type<LockRandomSpriteBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    /// A skip shows every lamp solved.
    void LockOpen() override;
    void SetLightActive(bool isActive) override;
    void LockReset() override;
    void RandomKey();
    /// All dark.
    void InitLock();

    std::vector<int> m_Key, m_MyKey;
    std::vector<Image*> m_ChooseImage, m_MainChooseImage;
    std::vector<SpriteRef> m_Sprites;  ///< dark, solved, and last of all lit
    int m_MaxCount = 6;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void ShowLamp(int index, const SpriteRef& sprite) const;
};

/// Pictures to pick in order. One may be picked more than once.
class LockSequeseSpriteBase : public LockBase {
public:
    static void Describe(Type<LockSequeseSpriteBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void SetLightActive(bool isActive) override;
    void LockReset() override;
    /// None picked.
    void InitSprite();

    std::vector<SpriteRef> m_Sprites, m_ChooseSprites;
    std::vector<int> m_Key, m_MyKey;
    std::vector<Image*> m_SpriteImage, m_MainSpriteImage;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void ShowPicked(const std::vector<int>& picked) const;
};

}  // namespace Hollowmere
