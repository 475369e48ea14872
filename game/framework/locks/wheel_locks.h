#pragma once

#include "engine/assets/sprite.h"
#include "engine/input/pointer.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/puzzle_rules.h"

namespace Hollowmere {

/// A row of wheels: trigger i turns wheel i one position on, and the lock opens when the row shows `m_Key`.
///
/// A lock that draws its key or its start at random still has one in its scene data, which gives the row's length.
class WheelLock : public LockBase {
public:
    static void Describe(Type<WheelLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    virtual int Positions(int wheel) const = 0;
    /// For the families that step each wheel one position on.
    Rules::Wheels Board() const;

    std::vector<int> m_Key;
    std::vector<int> m_MyKey;  ///< what the row shows

protected:
    void OpenInit() override;
    void CloseInit() override;

    /// All zeros, unless the family lets the designer choose.
    virtual std::vector<int> Start() const { return std::vector<int>(m_Key.size()); }
    virtual int NextPosition(int wheel) { return (m_MyKey[wheel] + 1) % Positions(wheel); }
    /// At once.
    virtual void ShowWheel(int wheel, int position) = 0;
    /// The wheel has just stepped to its position in `m_MyKey`.
    virtual void ShowStep(int wheel) { ShowWheel(wheel, m_MyKey[wheel]); }
    void ShowRow(const std::vector<int>& positions);
};

/// Wheels of numbers.
class LockTextBase : public WheelLock {
public:
    static void Describe(Type<LockTextBase>& type);

    void Check(DataCheck& check) const override;
    int Positions(int) const override { return m_MaxKey; }

    std::vector<Text*> m_Texts, m_MainTexts;
    int m_MaxKey = 10;

protected:
    void ShowWheel(int wheel, int position) override;
};

/// Wheels of pictures.
class LockSpriteBase : public WheelLock {
public:
    static void Describe(Type<LockSpriteBase>& type);

    void Check(DataCheck& check) const override;
    void LockReset() override;
    int Positions(int) const override;
    /// Back to the start.
    void InitSprite();

    std::vector<SpriteRef> m_Sprites;
    std::vector<int> m_InitKey;
    std::vector<Image*> m_SpriteImage, m_MainSpriteImage;

protected:
    void CloseInit() override;
    std::vector<int> Start() const override { return m_MyKey; }
    void ShowWheel(int wheel, int position) override;
};

/// Wheels of letters, each with an alphabet of its own.
class LockEnglishDifferentBase : public WheelLock {
public:
    static void Describe(Type<LockEnglishDifferentBase>& type);

    void Check(DataCheck& check) const override;
    int Positions(int wheel) const override;

    Strings m_contentStr;
    std::vector<Text*> m_text, m_mainText;

protected:
    void CloseInit() override;
    std::vector<int> Start() const override { return m_MyKey; }
    void ShowWheel(int wheel, int position) override;
};

/// Dials.
class LockRotateBase : public WheelLock {
public:
    static void Describe(Type<LockRotateBase>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;
    void LockOpen() override;
    void LockReset() override;
    int Positions(int) const override { return m_MaxKey; }
    /// Back to the start.
    void InitRotate();

    std::vector<Node*> m_moveTrans, m_MainMoveTrans;
    int m_MaxKey = 0;
    std::vector<int> m_initKey;
    bool m_IsObey = true;  ///< clockwise
    int m_Power = 0;       ///< whole degrees a step, so seven steps fall short of a turn

protected:
    void OpenInit() override;
    void CloseInit() override;
    std::vector<int> Start() const override { return m_initKey; }
    void ShowWheel(int wheel, int position) override;
    void ShowStep(int wheel) override;
};

/// Strips of digits that scroll behind a slot. Each has its last face once more before the first.
class LockSliderText : public WheelLock {
public:
    static void Describe(Type<LockSliderText>& type);

    void Check(DataCheck& check) const override;
    int Positions(int) const override { return m_MaxKey; }

    std::vector<Node*> m_ContentTrans, m_MainContentTrans;
    int m_MaxKey = 10;
    float m_ItemSpace = 0;

protected:
    void ShowWheel(int wheel, int position) override;
    void ShowStep(int wheel) override;
};

/// Sliders that step along a line, and start over at its end. A trigger that also has a `LockMoveGrip` can be dragged.
class LockMoveBase : public WheelLock {
public:
    static void Describe(Type<LockMoveBase>& type);

    void Check(DataCheck& check) const override;
    using WheelLock::Init;
    void Init(const Strings& itemName) override;
    int Positions(int) const override { return m_MaxKey; }
    /// A tap on a trigger that is being dragged is the drag's end, not a step.
    void Btn_TriggerClick(int index) override;

    /// Slider `wheel`'s trigger is pressed and dragged. False when the lock takes no drag now.
    virtual bool Grab(int wheel);
    /// The drag has come `way` since the press, in the sliders' units: the slider follows it notch by notch, each a
    /// counted touch, without wrapping round its line's ends.
    void Pull(Vec2 way);
    void LetGo() { m_Held = -1; }

    std::vector<Node*> m_MoveTrans;
    /// The sliders' copies in the room behind the close-up, drawn smaller: each steps `m_MainDistance`.
    std::vector<Node*> m_MainMoveTrans;
    int m_MaxKey = 0;
    Vec2 m_Distance{0}, m_MainDistance{0};

protected:
    void ShowWheel(int wheel, int position) override;
    void ShowStep(int wheel) override;

private:
    /// Where the slider or its copy in the room stands at that position.
    Vec2 PlaceOf(const Node* slider, int wheel, int position) const;

    std::vector<Vec2> m_RegionPos, m_MainRegionPos;
    int m_Held = -1;
    int m_HeldFrom = 0;
};

/// Lets the `LockMoveBase` above take drags on this trigger of its.
class LockMoveGrip : public Component, public DragHandler {
public:
    static void Describe(Type<LockMoveGrip>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

private:
    LockMoveBase* m_Lock = nullptr;  ///< while it is held
    Node* m_Line = nullptr;          ///< the slider's parent
};

/// Sliders that bounce between 0 and `m_MaxKey`. One that bounces turns them all round.
class LockMoveBackBase : public LockMoveBase {
public:
    int Positions(int) const override { return m_MaxKey + 1; }
    Rules::BouncingSliders Board() const { return {m_MyKey, m_Key, m_MaxKey, UpOrDown}; }

    /// Bouncing sliders keep to taps: a drag would take them past the turn that they all share.
    bool Grab(int) override { return false; }

    int UpOrDown = 1;

protected:
    int NextPosition(int wheel) override;
};

}  // namespace Hollowmere
