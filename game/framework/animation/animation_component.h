#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/framework/game_base.h"

namespace Hollowmere {

enum class AnimType {
    Move,
    Rotate,  ///< by the value
    Jump,
    Fade,
    FadeCanvasGroup,
    Scale,
    RotateFast,  ///< to the value, the shortest way
    Size,
    Color,  ///< channels from 0 to 255
    FillAmount,
    Interval,
    TextFade,
};

/// One step of an `AnimationComponent`.
struct AnimComInfo {
    static void Describe(Type<AnimComInfo>& type);

    AnimType m_AnimType = AnimType::Move;
    Image* m_Image = nullptr;
    /// Angles, alphas and fills are in z. Scene data may give one number for z, or two for x and y.
    Vec3 m_Value{0};
    float m_Delay = 0;
    float m_Time = 1;
    float m_jumpHeight = 0;
    Ease m_Ease = Ease::Unset;
    Text* m_Text = nullptr;
    EventTrigger m_CallBack;
};

/// The steps that a hotspot or lock on the same node plays when it completes, with the scene's touch blocked.
class AnimationComponent : public GameBase {
public:
    static void Describe(Type<AnimationComponent>& type);

    /// Builds the paused sequence. Step events are held back while the owner's key, `name`, is done.
    virtual AnimationComponent* InitSequence(std::string_view name);
    virtual void PlayTweener();
    /// Shows the end at once, unless it is shown already.
    virtual void SetComplete();

    /// 0 plays the steps one after another; anything else starts each at its `m_Delay`.
    int m_SequenceType = 1;
    std::vector<AnimComInfo> m_AnimInfos;
    EventTrigger m_CompleteCall;
    Action OnEndCall;
    bool m_repetitionAnim = false;

protected:
    void CompleteTween();

private:
    bool IsComplete() const;
    void AppendStep(const AnimComInfo& step);
    void InsertStep(const AnimComInfo& step);

    Sequence m_Tweener;
    std::string m_m_OperationName;
    bool m_ShowsEnd = false;
};

}  // namespace Hollowmere
