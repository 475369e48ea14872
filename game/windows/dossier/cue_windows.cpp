/*
 * Fills the two windows that the dossier uses for clues: one builds a clue's close-up from the
 * chapter's archive, the other shows a hint in words and a picture. In both, `mission` picks the
 * archive, and new content replaces what was shown before. Clue and transformation hints differ in
 * their word table and meet in ShowTip.
 */
#include "game/windows/dossier/cue_windows.h"

#include "core/assets/asset_bundle_manager.h"
#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/content/clue_manager.h"
#include "game/data/content/transformation_manager.h"
#include "game/data/mission_name.h"
#include "game/framework/pop_base.h"

namespace Hollowmere {

REGISTER_COMPONENT(Window_Cue);
REGISTER_COMPONENT(Window_CueTips);

void Window_Cue::Describe(Type<Window_Cue>& type) {
    type.Extends<WindowBase>().Field<&Window_Cue::m_ShowClueParent>();
}

void Window_Cue::ShowCue(const ClueInfo& info, int mission) {
    // Removes the close-up of an earlier call, which would otherwise lie beside the new one.
    DestroyChildren(m_ShowClueParent);
    const SceneRef scene =
        AssetBundleManager::Instance().LoadAsset<SceneData>(ChapterTemplateArchive(mission), info.CloseUp);
    Node* node = Instantiate(scene, m_ShowClueParent);
    // A scene that could not be built and one without a BagPopBase at its root end the same way,
    // in the error below.
    BagPopBase* closeUp = node ? node->Get<BagPopBase>() : nullptr;
    if (!closeUp) {
        LogError("The clue {} has no close-up \"{}\"", info.Name, info.CloseUp);
        return Close();
    }
    // The close-up is initialised and placed before it is made active.
    closeUp->Init(Strings{info.CloseUp});
    node->SetLocalPosition(Vec2(0));
    node->SetScale(1);
    node->SetActive(true);
}

void Window_CueTips::Describe(Type<Window_CueTips>& type) {
    type.Extends<WindowBase>().Field<&Window_CueTips::m_TipsText>().Field<&Window_CueTips::m_TipsImage>();
}

void Window_CueTips::UpdateClue(const ClueInfo& info, int mission) {
    ShowTip(ClueManager::Instance().GetClueWord(info.TipsTitleName), info.TipsImageName, mission);
}

void Window_CueTips::UpdateTransformation(const TransformationInfo& info, int mission) {
    ShowTip(TransformationManager::Instance().GetTransformationWord(info.TipsTitleName), info.TipsImageName, mission);
}

void Window_CueTips::ShowTip(std::string_view words, std::string_view picture, int mission) {
    const SpriteRef sprite = AssetBundleManager::Instance().LoadAsset<Sprite>(ChapterTextureArchive(mission), picture);
    // A missing picture is logged but does not hold back the words.
    if (!sprite) LogError("The tip picture \"{}\" does not exist", picture);
    m_TipsText->SetText(words);
    m_TipsImage->SetSprite(sprite);
    // Set both ways on every call, so a picture switched off for one hint comes back with the
    // next.
    m_TipsImage->SetEnabled(sprite != nullptr);
}

}  // namespace Hollowmere
