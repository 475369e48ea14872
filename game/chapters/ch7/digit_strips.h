#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/wheel_locks.h"

namespace Hollowmere {

/// A strip lock whose code is drawn afresh at every set-up, before the strips are set: the code is never saved, so a
/// lock solved on an earlier visit shows this visit's code.
class DrawnStripLock : public LockSliderText {
public:
    using LockSliderText::Init;
    void Init(const Strings& itemName) override;

protected:
    /// Fills `m_Key`, keeping its length.
    virtual void RandomKey() = 0;

private:
    bool m_IsDrawn = false;
};

/// The record chest in the memorial room: four digits, each any of 0 to 9, read off the glow paper.
class M7MRPasswordLock : public DrawnStripLock {
public:
    static void Describe(Type<M7MRPasswordLock>& type);

protected:
    void RandomKey() override;
};

/// The bench's box: six digits, each one that differs from an 8 only by segments, shown on the lid as six 8s with the
/// missing segments crossed out. Marks 5p to 5p + 4 belong to position p: upper left, upper right, middle, lower left,
/// lower right.
class M7PPasswordLock : public DrawnStripLock {
public:
    static constexpr int kMarks = 5;

    static void Describe(Type<M7PPasswordLock>& type);
    void Check(DataCheck& check) const override;
    /// Shows the marks of `position` for `digit`, and hides the others.
    void ShowX(int position, int digit);
    /// Whether the digit's 8 has mark `mark` crossed out; false for a digit outside the pool.
    static bool IsCrossed(int digit, int mark);

    std::vector<int> m_RandomKey{Ch7Layouts::kEightsPool.begin(), Ch7Layouts::kEightsPool.end()};
    std::vector<Image*> m_XImage;

protected:
    void RandomKey() override;
};

/// The magic lantern: the scene's values in a new order at every set-up, hint image i showing value i's picture.
class M7SMagicRoomLock : public DrawnStripLock {
public:
    static void Describe(Type<M7SMagicRoomLock>& type);
    void Check(DataCheck& check) const override;

    std::vector<Image*> m_TipsImage;
    std::vector<SpriteRef> m_TipsSprite;

protected:
    void RandomKey() override;
};

/// The tower door: two numbers painted over it, whose sum read upside down is the code. The strips are set from the
/// scene's code before the numbers are drawn, so a door solved on an earlier visit shows the scene's code.
class C7TDoorPasswordLock : public LockSliderText {
public:
    static constexpr int kDigits = 4;

    static void Describe(Type<C7TDoorPasswordLock>& type);
    void Check(DataCheck& check) const override;
    using LockSliderText::Init;
    void Init(const Strings& itemName) override;
    /// A number turned upside down: its digits from the last, with 6 and 9 swapped.
    static int GetNumber(const std::vector<int>& digits);
    /// Sets both numbers and the code from them, and shows their pictures.
    void SetNumbers(const std::vector<int>& first, const std::vector<int>& second);

    std::vector<int> m_MyKey1, m_MyKey2;
    std::vector<Image*> m_NumberImage1, m_NumberImage2;
    std::vector<SpriteRef> m_NumberSprite;  ///< 0 to 9

private:
    void RadnomKey();

    bool m_IsDrawn = false;
};

}  // namespace Hollowmere
