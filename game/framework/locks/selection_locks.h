#pragma once

#include "engine/assets/sprite.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"

// Locks whose taps select things, which are then shown greyed.

namespace Hollowmere {

/// Opens when exactly the triggers of `m_Key` are selected.
class LockSelectBase : public LockBase {
public:
    static void Describe(Type<LockSelectBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;

    std::vector<int> m_Key;
    std::vector<int> m_MyKey;

protected:
    void OpenInit() override;
};

/// One tap selects a place, and the next exchanges it with another, or with itself.
class ExchangeLock : public LockBase {
public:
    int m_NowSelect = -1;

protected:
    /// True for the second tap.
    bool Pick(int index, const std::vector<Image*>& places, std::vector<int>& values);
    void Deselect(const std::vector<Image*>& places);
};

/// Numbers to put in any of the accepted orders.
class LockSwapBase : public ExchangeLock {
public:
    static void Describe(Type<LockSwapBase>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;

    /// For numbers of one digit.
    Rules::Swaps Board() const;

    std::vector<Text*> m_Texts;
    Strings m_Keys;  ///< each is the numbers joined
    std::vector<int> m_MyKey;

protected:
    void OpenInit() override;

private:
    std::string Joined() const;
};

/// Bricks of different sizes to put in order.
class LockExchangeBrick : public ExchangeLock {
public:
    static void Describe(Type<LockExchangeBrick>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockReset() override;
    Rules::Swaps Board() const { return {key, {TrueKey}}; }

    std::vector<int> key, TrueKey;  ///< a sprite for each place
    std::vector<Image*> m_Image;
    std::vector<SpriteRef> m_Sprites;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void ShowBricks(const std::vector<int>& order) const;

    std::vector<int> ResetKey;
};

/// Shuffled pictures to put in order.
class ChooseExchangeLock : public ExchangeLock {
public:
    static void Describe(Type<ChooseExchangeLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void LockOpen() override;
    void LockReset() override;
    void RandomKey();
    Rules::Swaps Board() const { return {m_MyKey, {m_Key}}; }
    /// Every arrangement that `RandomKey` can deal, or else the start that the scene gives.
    std::vector<std::pair<std::string, Rules::Swaps>> Deals() const;

    std::vector<Image*> m_chooseImage;
    /// Copies of the places in the room, if any, that show the pictures in the same order.
    std::vector<Image*> m_MainChooseImage;
    std::vector<SpriteRef> m_Sprites;
    std::vector<int> m_Key, m_MyKey;  ///< a sprite for each place
    bool isRandom = true;

protected:
    void OpenInit() override;
    void CloseInit() override;

private:
    void ShowPictures(const std::vector<int>& order) const;

    std::vector<int> m_initKey;
};

}  // namespace Hollowmere
