#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace {

using namespace Engine;

/// Gives the text beside it its words in the player's language, for screens that can show before the game's language
/// tables are loaded. The text's own words are the English ones.
class LocalText : public Component {
public:
    static void Describe(Type<LocalText>& type) {
        type.Field("zh", &LocalText::m_Simplified)
            .Field("tw", &LocalText::m_Traditional)
            .Field("ja", &LocalText::m_Japanese);
    }

    void Check(DataCheck& check) const override {
        check.Require(Get<Text>(), "needs a Text");
        check.Require(!m_Simplified.empty() && !m_Traditional.empty() && !m_Japanese.empty(), "needs zh, tw and ja");
    }

    void OnLoaded() override {
        if (HasBadData()) return;
        switch (GetTextLanguage()) {
            case TextLanguage::English: return;
            case TextLanguage::SimplifiedChinese: return Get<Text>()->SetText(m_Simplified);
            case TextLanguage::TraditionalChinese: return Get<Text>()->SetText(m_Traditional);
            case TextLanguage::Japanese: return Get<Text>()->SetText(m_Japanese);
        }
    }

private:
    std::string m_Simplified, m_Traditional, m_Japanese;
};

}  // namespace

REGISTER_COMPONENT(LocalText);
