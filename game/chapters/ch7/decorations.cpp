/*
 * Runs a puzzle of hanging pieces that are swapped or turned until they match a row of shadows.
 * One number per piece carries both its picture and its turn, so a swap or a turn edits `m_MyKey`
 * and the images are drawn from it. RandomKey deals the wanted and the starting rows, CloseInit
 * shows the start and keeps it for a reset, and taps lead to Complete, which compares the rows. A
 * second set of images mirrors the first and may be shorter or empty.
 */
#include "game/chapters/ch7/decorations.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/chapters/ch7/layouts.h"
#include "game/framework/locks/field_check.h"

namespace Hollowmere {
namespace {

using Ch7Layouts::kDecorations;

constexpr Color kChosen{0.5f, 0.5f, 0.5f, 1};
constexpr Color kPlain{1, 1, 1, 1};

// Shorter is allowed because users of the mirror go by its length; a null inside it would be
// dereferenced.
bool IsMirror(const std::vector<Image*>& images) {
    return Count(images) <= kDecorations && !Has(images, nullptr);
}

// Odd values hang upside down, even ones upright: 2 gives 0, 3 gives `kUpsideDown`.
float TurnOf(int value) {
    return value % 2 == 0 ? 0 : M7PHangDecorationsLock::kUpsideDown;
}

}  // namespace

REGISTER_COMPONENT(M7PHangDecorationsLock);

void M7PHangDecorationsLock::Describe(Type<M7PHangDecorationsLock>& type) {
    using Lock = M7PHangDecorationsLock;
    type.Extends<LockBase>()
        .Field<&Lock::m_Sprites>()
        .Field<&Lock::m_TipsSprite>()
        .Field<&Lock::m_chooseImage>()
        .Field<&Lock::m_MainChooseImage>()
        .Field<&Lock::m_TipsImage>()
        .Field<&Lock::m_MainTipsImage>()
        .Operation("CancelChoose", &Lock::CancelChoose)
        .Operation("Complete", &Lock::Complete);
}

void M7PHangDecorationsLock::Check(DataCheck& check) const {
    constexpr char kMirror[] = "needs at most one image a piece, with no gap";
    FieldCheck data(check, *this);
    data.Length(m_Triggers, kDecorations)
        .Length(m_chooseImage, kDecorations)
        .Length(m_TipsImage, kDecorations)
        .That(m_MainChooseImage, IsMirror(m_MainChooseImage), kMirror)
        .That(m_MainTipsImage, IsMirror(m_MainTipsImage), kMirror)
        .Length(m_Sprites, kKinds)
        .Length(m_TipsSprite, kKinds);
    // Asked only once the lengths hold, since it reads entries 0 and 1. Kinds with one picture
    // would look alike while their values differ, and a row that looks right would not open.
    if (data) data.That(m_Sprites, m_Sprites[0] != m_Sprites[1], "needs a different picture for each kind");
}

void M7PHangDecorationsLock::Init(const Strings& itemName) {
    // OpenInit and CloseInit show the rows drawn here, so the draw goes before the base set-up.
    if (!HasBadData()) RandomKey();
    LockBase::Init(itemName);
}

// Both rows are dealt afresh and shuffled apart from each other. Only the shadows are painted
// here; the hanging pieces wait for OpenInit or CloseInit.
void M7PHangDecorationsLock::RandomKey() {
    m_Key.assign(Ch7Layouts::kDecorationValues.begin(), Ch7Layouts::kDecorationValues.end());
    Random::Shuffle(m_Key);
    m_MyKey.assign(Ch7Layouts::kDecorationStart.begin(), Ch7Layouts::kDecorationStart.end());
    Random::Shuffle(m_MyKey);
    for (const auto* shadows : {&m_TipsImage, &m_MainTipsImage}) {
        for (int piece = 0; piece < Count(*shadows); ++piece) {
            Image* shadow = (*shadows)[piece];
            shadow->SetSprite(m_TipsSprite[GetSpriteIndex(m_Key[piece])]);
            shadow->GetNode()->SetRotation(TurnOf(m_Key[piece]));
        }
    }
}

// Sets the rotation outright, so it must not be called on a piece whose turn is still running.
void M7PHangDecorationsLock::ShowPiece(int piece, int value) {
    for (const auto* images : {&m_chooseImage, &m_MainChooseImage}) {
        if (!InRange(*images, piece)) continue;
        Image* image = (*images)[piece];
        image->SetSprite(m_Sprites[GetSpriteIndex(value)]);
        image->GetNode()->SetRotation(TurnOf(value));
    }
}

void M7PHangDecorationsLock::ShowHanging(const std::vector<int>& values) {
    for (int piece = 0; piece < Count(values); ++piece) ShowPiece(piece, values[piece]);
}

void M7PHangDecorationsLock::StopTurns(int piece) const {
    for (const auto* images : {&m_chooseImage, &m_MainChooseImage}) {
        if (InRange(*images, piece)) StopPiece((*images)[piece]);
    }
}

void M7PHangDecorationsLock::OpenInit() {
    // Shows the answer without touching `m_MyKey`, which still holds the shuffled start.
    ShowHanging(m_Key);
    LockBase::OpenInit();
}

void M7PHangDecorationsLock::CloseInit() {
    CancelChoose();
    ShowHanging(m_MyKey);
    m_initKey = m_MyKey;
    LockBase::CloseInit();
}

// The first tap chooses a piece. A second tap on the same piece turns it and leaves it chosen, so
// further taps keep turning it; a tap on another piece swaps the two and ends the choice.
void M7PHangDecorationsLock::Btn_TriggerClick(int piece) {
    if (!IsPlayable() || IsSolving() || !InRange(m_MyKey, piece)) return;
    LockBase::Btn_TriggerClick(piece);
    if (chooseIndex < 0) {
        chooseIndex = piece;
        m_chooseImage[piece]->SetColor(kChosen);
        return;
    }
    if (chooseIndex == piece) {
        // A turn still running is finished first, because the next one is added to the angle the
        // piece has now, and stopping halfway would leave it crooked.
        for (const auto* images : {&m_chooseImage, &m_MainChooseImage}) {
            if (InRange(*images, piece)) Tweens::Complete((*images)[piece]->GetNode());
        }
        // The value changes at once and the picture catches up over `kTurnSeconds`.
        m_MyKey[piece] = Turned(m_MyKey[piece]);
        if (InRange(m_MainChooseImage, piece))
            Tweens::RotateBy(m_MainChooseImage[piece]->GetNode(), kUpsideDown, kTurnSeconds);
        // Only this image carries the check, as the mirror may have no image for the piece; the
        // lock opens after the turn has been seen.
        Tweens::RotateBy(m_chooseImage[piece]->GetNode(), kUpsideDown, kTurnSeconds).OnComplete([this] { Complete(); });
        return;
    }
    // A turn still under way would go on from the swapped picture's turn.
    StopTurns(piece);
    StopTurns(chooseIndex);
    m_chooseImage[chooseIndex]->SetColor(kPlain);
    // The values change places, not the images: pieces holding 2 and 5 then hold 5 and 2, and the
    // first is redrawn upside down.
    std::swap(m_MyKey[piece], m_MyKey[chooseIndex]);
    ShowPiece(piece, m_MyKey[piece]);
    ShowPiece(chooseIndex, m_MyKey[chooseIndex]);
    chooseIndex = -1;
    // A swap has no animation to wait for, so the rows are compared straight away.
    Complete();
}

// Does nothing when no piece is chosen, so it can be called at any time.
void M7PHangDecorationsLock::CancelChoose() {
    if (chooseIndex < 0) return;
    if (InRange(m_chooseImage, chooseIndex)) m_chooseImage[chooseIndex]->SetColor(kPlain);
    chooseIndex = -1;
}

// Compares values, not pieces, so pieces of equal value may hang in each other's places. An empty
// row never counts as solved.
void M7PHangDecorationsLock::Complete() {
    if (IsPlayable() && !m_MyKey.empty() && m_MyKey == m_Key) LockOpen();
}

void M7PHangDecorationsLock::LockReset() {
    // `m_initKey` is empty until CloseInit has run, and there is then no start to go back to.
    if (!IsPlayable() || IsSolving() || m_initKey.empty()) return;
    CancelChoose();
    for (int piece = 0; piece < Count(m_MyKey); ++piece) StopTurns(piece);
    m_MyKey = m_initKey;
    ShowHanging(m_MyKey);
    LockBase::LockReset();
}

}  // namespace Hollowmere
