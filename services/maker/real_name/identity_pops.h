#pragma once

#include <string>

#include "services/maker/overlay/overlay.h"
#include "services/maker/real_name/authentication_client.h"

namespace Engine {
class InputField;
}

/// Takes the player's name and identity number to the verification service. It closes only on a verified answer.
class Pop_Authentication : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_Authentication>& type);
    /// Runs `closeAction` once the player is verified. With `showQuickService`, first offers an identity that the
    /// user record still holds.
    static void IfNeedOpen(Engine::Action closeAction, bool showQuickService);

    void Check(Engine::DataCheck& check) const override;
    void OnStart() override;
    void Closed() override;

private:
    /// What was sent, whatever the fields hold by the time the answer comes.
    struct Submission {
        std::string name, idNumber;
        int requestCount = 0;
    };

    void OnBtn_IDcheckClick();
    /// Fills the fields with a test identity.
    void AutoInput(bool isAdult);
    Velmora::Authentication::ResponseCallback AnswerFor(Submission submission);
    void OnResponse(const Submission& submission, const Velmora::Authentication::ResponseData& data);
    void QueryIdCard(Submission submission);
    void Accept(const Submission& submission, const std::string& pi);

    Engine::InputField* Inpt_Name = nullptr;
    Engine::InputField* Inpt_IDnumber = nullptr;
    std::vector<Engine::Node*> m_TestButtons;
    Engine::Action closeAction;
};

/// Offers the identity that the user record holds, masked, in place of a new verification.
class Pop_AlreadyRegister : public AuthenticationPopBase {
public:
    static void Describe(Engine::Type<Pop_AlreadyRegister>& type);
    static Pop_AlreadyRegister* Open(Engine::Action closeAction);

    void OnStart() override;

private:
    void OnBtn_KnowClick();
    void OnBtn_Cancel();

    Engine::Text* cardID = nullptr;
    Engine::Action closeAction;
};
