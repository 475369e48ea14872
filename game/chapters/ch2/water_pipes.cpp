/*
 * Throws the selected bag item at the tapped pipe and decides, before and again after the flight,
 * whether a hotspot there takes it. `OnClickWaterpipe` blocks touch and builds one sequence of
 * jump, pause and sound, which ends either in a click on the hotspot or in `ThrowBack`. Both
 * endings hide the thrown image and give touch back, and a new ending has to do the same.
 */
#include "game/chapters/ch2/water_pipes.h"

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/data/game_data_manager.h"
#include "game/framework/hotspots/operation_item.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"
#include "game/windows/extension.h"

namespace Hollowmere {
namespace {

/// The pipe at which each hotspot takes its item.
constexpr int kPipeOfHotspot[] = {3, 0, 4};
constexpr char kNothingSelected[] = "2_232";
constexpr char kThrownBack[] = "D2_007";
constexpr float kSettleSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(M2WaterpipePop);

void M2WaterpipePop::Describe(Type<M2WaterpipePop>& type) {
    using Pipes = M2WaterpipePop;
    type.Extends<BagPopBase>()
        .Field<&Pipes::m_Item>()
        .Field<&Pipes::m_WaterpipeImage>()
        .Field<&Pipes::m_ThrowImage>()
        .Operation("OnClickWaterpipe", &Pipes::OnClickWaterpipe);
}

void M2WaterpipePop::Check(DataCheck& check) const {
    FieldCheck(check, *this)
        .Length(m_Item, std::size(kPipeOfHotspot))
        .AtLeast(m_WaterpipeImage, 5)
        .Set(m_ThrowImage)
        .That(!Has(m_Item, nullptr) && !Has(m_WaterpipeImage, nullptr), "names a hotspot or a pipe that is not there");
}

void M2WaterpipePop::Init(const Strings& itemName) {
    BagPopBase::Init(itemName);
    if (HasBadData()) return;
    // Taken before any throw moves the image, as it is both the start of each throw and the target
    // of the way back.
    m_InitThrowPoint = m_ThrowImage->GetNode()->AnchoredPosition();
}

// The result indexes `m_Item`, not the pipes: pipe 3 can give 0 and pipe 0 can give 1, while pipe
// 1 has no hotspot and gives -1.
int M2WaterpipePop::GetRightItemIndex(int index) const {
    for (int hotspot = 0; hotspot < Count(m_Item); ++hotspot) {
        const OperationItem* item = m_Item[hotspot];
        if (kPipeOfHotspot[hotspot] == index && Screen().IsSelected(item->m_SelectItem.m_ItemName) &&
            item->IsItemSelect(false))
            return hotspot;
    }
    return -1;
}

void M2WaterpipePop::OnClickWaterpipe(int index) {
    if (HasBadData() || !InRange(m_WaterpipeImage, index)) return;
    const std::string item = Screen().SelectedItem();
    if (item.empty()) return ShowTop(kNothingSelected);
    PlayEffect("SingleSwish");
    SetCanTouch(false);
    Node* thrown = m_ThrowImage->GetNode();
    if (const auto info = GameDataManager::GetItemInfo(item)) m_ThrowImage->SetSprite(info->m_Sprite);
    // Ends any earlier motion of the image before it is put back at the start.
    Tweens::Kill(thrown);
    thrown->SetAnchoredPosition(m_InitThrowPoint);
    Extension::Show(m_ThrowImage, 0.f);

    // Lower indices fly higher and longer. With five pipes, pipe 0 has distance 5, power 250 and 1
    // second; pipe 4 has distance 1, power 170 and 0.6 seconds.
    const float distance = static_cast<float>(Count(m_WaterpipeImage) - index);
    const float power = 20 * distance + 150;
    const float seconds = 0.1f * distance + 0.5f;
    const Sequence sequence =
        Sequence::Create(this)
            .Append(Tweens::Jump(thrown, m_WaterpipeImage[index]->GetNode()->AnchoredPosition(), power, seconds))
            .AppendInterval(kSettleSeconds)
            .AppendCallback([this] { PlayEffect("Eject"); });
    const int hotspot = GetRightItemIndex(index);
    // A wrong item's return is appended to the same sequence, so it follows the flight, the pause
    // and the sound.
    if (hotspot < 0) return ThrowBack(sequence, power, seconds);
    sequence.AppendCallback([=, this] {
        // The bag may have changed during the flight.
        if (GetRightItemIndex(index) != hotspot) {
            // The first sequence is already running its last callback, so the return gets one of
            // its own.
            return ThrowBack(Sequence::Create(this), power, seconds);
        }
        Extension::Hide(m_ThrowImage, 0.f);
        m_Item[hotspot]->OnPointerClick(true);
        SetCanTouch(true);
    });
}

void M2WaterpipePop::ThrowBack(const Sequence& sequence, float power, float seconds) {
    sequence.Append(Tweens::Jump(m_ThrowImage->GetNode(), m_InitThrowPoint, power, seconds)).AppendCallback([this] {
        Extension::Hide(m_ThrowImage, 0.f);
        StartChat(kThrownBack, {}, true);
        SetCanTouch(true);
    });
}

}  // namespace Hollowmere
