#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

/// Mina's phone, opened from the bag. Its lock screen shows the device's time and date, read once as it is set up.
/// App 0 is the centre app with the appraisal page; app 1, the weight app, asks for a password and then shows its
/// record page, from which the history page opens. Each app screen grows out of its icon, each page slides up and
/// fades in, and input waits the 0.3 s that either takes. The pages that save a key: the appraisal (which also puts
/// the badge away for good), the password entered and the history.
class M5CFonixPop : public BagPopBase {
public:
    enum FonixAppState {
        FonixAppStateHome,
        FonixAppStateCentre,
        FonixAppStateAppraise,
        FonixAppStateWeight,
        FonixAppStateWeightRecord,
        FonixAppStateWeightHistory,
    };
    static constexpr char kAppraiseKey[] = "FonixAppStateAppraise";
    static constexpr char kPasswordKey[] = "OpenM5FonixWeightApp";
    static constexpr char kHistoryKey[] = "M5FonixWeightApp";
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kShownY = -24;
    static constexpr float kHiddenY = -590;

    static void Describe(Type<M5CFonixPop>& type);

    void Check(DataCheck& check) const override;
    using BagPopBase::Init;
    void Init(const Strings& paramters) override;
    void Open() override;

    void OnClickApp(int app);
    void OnClickHome(int app);
    void OnClickShow(int page);
    void OnClickBack(int);
    void OnClickAppraise();
    void OnClickEnter();
    void OnClickHistory();
    void ShowMessage() {}
    void HideMessage() {}

    FonixAppState State() const { return m_State; }

private:
    /// Blocks input for one move, and lets it through with `moved`.
    void Moving(Tween tween, Action moved = {}) const;
    void HidePage(int page, FonixAppState then);

    Text* m_TimesText = nullptr;
    Text* m_DayText = nullptr;
    std::vector<Image*> m_windowImage;
    std::vector<Image*> m_AppImage;
    std::vector<Image*> m_AppSceneImage;
    InputField* m_Field = nullptr;
    std::string m_Key;
    Image* m_Number = nullptr;

    std::vector<Vec2> m_AppPoint;
    std::vector<Vec2> m_AppScale;
    FonixAppState m_State = FonixAppStateHome;
};

}  // namespace Hollowmere
