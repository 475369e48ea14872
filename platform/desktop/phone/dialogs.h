#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// What a phone would draw over the game. Both run on real time, since the game's may stand still.
namespace Desktop {

/// A message with up to two buttons, either of which closes it.
class PhoneDialog : public Engine::Component {
public:
    /// A button with no words is left out.
    struct Words {
        std::string title, message, firstButton, secondButton;
    };
    /// Gets 1 or 2.
    using OnAnswer = std::function<void(int button)>;

    static void Describe(Engine::Type<PhoneDialog>& type);
    static Engine::Node* Show(const Words& words, OnAnswer onAnswer = {});
    /// For a dialog whose template has its words.
    static Engine::Node* ShowTemplate(std::string_view name, OnAnswer onAnswer);

    void Check(Engine::DataCheck& check) const override;

private:
    void Btn_Answer(int button);

    Engine::Text* m_Title = nullptr;
    Engine::Text* m_Message = nullptr;
    std::vector<Engine::Node*> m_Buttons;
    OnAnswer m_OnAnswer;
};

/// Stands where a rewarded video would play: a short scene that closes by itself, or earlier by its button.
class VideoCard : public Engine::Component {
public:
    using OnEnd = std::function<void(bool wasWatched)>;

    static void Describe(Engine::Type<VideoCard>& type);
    static Engine::Node* Play(OnEnd onEnd);

    void Check(Engine::DataCheck& check) const override;
    void OnUpdate() override;

private:
    void Btn_Close() { End(false); }
    void End(bool wasWatched);

    float m_Seconds = 5;
    Engine::Image* m_Progress = nullptr;
    Engine::Text* m_Countdown = nullptr;
    Engine::Node* m_Traveller = nullptr;
    float m_Speed = 0;  ///< of the traveller, in canvas units a second
    double m_Elapsed = 0;
    OnEnd m_OnEnd;
};

}  // namespace Desktop
