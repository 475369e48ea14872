#pragma once

#include "engine/input/pointer.h"
#include "game/data/game_data_manager.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

/// Marks a target of the tutorial with the steps during which a tap may reach it.
class GuideStep : public Component {
public:
    static void Describe(Type<GuideStep>& type);

    bool IsHaveStep(std::string_view id) const;

    Strings StepID;
};

/// The tutorial's overlay. It darkens all but a spot, points at that, and lets only the tap it asks for through.
class Guide : public GameBase, public PointerClickHandler {
public:
    static void Describe(Type<Guide>& type);
    static Guide& Instance();

    void Init() override;
    /// Shows a step at a point of the canvas. `title` is a language id, and `Radius` has no effect. The callback runs
    /// before the target hears the tap. With `IsReverse` the finger comes from the left.
    void InitClick(std::string_view title, Vec2 Pos, float Radius, std::string_view guideName,
                   Action FinishCallBack = {}, bool IsReverse = false);
    /// The same at the centre of a node, with the button that skips the tutorial. When the game flag `isGuideName` is
    /// done, nothing shows and nothing calls back.
    void InitClick(std::string_view title, const Object* tra, float Radius, std::string_view guideName,
                   Action FinishCallBack = {}, std::string_view isGuideName = GameDataManager::NoviceGuide,
                   bool IsReverse = false);
    /// Saves the step's name as a game flag and calls back.
    void Complete();
    /// Drops the step.
    void Cancel();
    /// Offers to end the running tutorial.
    void BreakGuid();

    /// The step that is showing; empty when there is none.
    const std::string& StepName() const { return m_GuideName; }
    Vec2 TargetPosition() const { return m_TargetPos; }

    void Check(DataCheck& check) const override;
    /// Keeps the spot on a target that is still moving in, which a quick reader can overtake.
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& eventData) override;

private:
    void ShowTitle(std::string_view title) const;
    void ShowSpotlight() const;
    void AimAt(Vec2 point);
    /// What the title must not cover: the target, the spot and the finger.
    Rect KeptClear() const;
    void PlaceTitle() const;
    void MoveFinger() const;
    void SkipTutorial();

    Node* m_FingerTrans = nullptr;
    Node* mPos = nullptr;    ///< a ring around the spot
    Text* m_text = nullptr;  ///< on a plate, its parent

    Ref<Node> m_Target;
    Vec2 m_TargetPos{65, 0};
    std::string m_GuideName;
    Action m_FinishCallBack;
};

}  // namespace Hollowmere
