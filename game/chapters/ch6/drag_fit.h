#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

class DragFitLock;

/// A picture piece dragged from its tray place onto its outline. The scene sets it on its answer, which it takes as
/// its target at set-up before it moves to the tray; it counts as placed within `m_MistakeValue` of the target on
/// both axes, and does not snap there.
class DragFitPiece : public LockPiece, public PointerDownHandler {
public:
    static constexpr Color kHeldTint{0.5f, 0.5f, 0.5f, 1};
    static constexpr float kCompleteSeconds = 0.1f;

    static void Describe(Type<DragFitPiece>& type);

    void InitC6BTangram(DragFitLock* controller);
    void OnPointerDown(const PointerEvent& eventData) override;
    bool ChargeCorrect() const;
    /// Glides onto its target.
    void SetComplete();
    /// Glides back to the tray.
    void initPoint();
    void InitColor() const;

    Vec2 m_RegionPos{0};
    float m_MistakeValue = 10;
    Vec2 KeyPos() const { return m_KeyPos; }

protected:
    /// How long the glide back to the tray takes.
    virtual float ReturnSeconds() const = 0;
    const LockBase* Owner() const override;
    void Drop() override;

private:
    Image* Picture() const { return Get<Image>(); }

    DragFitLock* m_Controller = nullptr;
    Vec2 m_KeyPos{0};
    bool m_Complete = false;
};

/// A pattern piece of the nursery's cutting table.
class C6BTangram : public DragFitPiece {
public:
    static void Describe(Type<C6BTangram>& type);

protected:
    float ReturnSeconds() const override { return 0.3f; }
};

/// A shard of the penthouse's cake-stand plate.
class C6PRune : public DragFitPiece {
public:
    static void Describe(Type<C6PRune>& type);

protected:
    float ReturnSeconds() const override { return 1; }
};

/// What the two drag-fit locks share: a piece dropped asks the lock whether its figure is done.
class DragFitLock : public LockBase {
public:
    static void Describe(Type<DragFitLock>& type);

    virtual void ChargeCorrect() = 0;

protected:
    /// Sets up the pieces, which then wait in the tray.
    template <class Pieces>
    void SetUpPieces(const Pieces& pieces) {
        for (DragFitPiece* piece : pieces) piece->InitC6BTangram(this);
    }
    template <class Pieces>
    static bool AllPlaced(const Pieces& pieces) {
        for (const DragFitPiece* piece : pieces) {
            if (!piece->ChargeCorrect()) return false;
        }
        return true;
    }
    /// Back to the tray, with no glide left running.
    template <class Pieces>
    static void PutBack(const Pieces& pieces) {
        StopPieces(pieces);
        for (DragFitPiece* piece : pieces) piece->initPoint();
    }
};

/// The nursery's pattern pieces: three figures in turn. Each done figure lights its outline, its pieces go back to
/// the tray and the sheet slides up `m_MoveVaule` to the next; input waits for the slide.
class C6BTangramLock : public DragFitLock {
public:
    static constexpr int kStages = 3;
    static constexpr float kStageSeconds = 1;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr char kDropSound[] = "Put";

    static void Describe(Type<C6BTangramLock>& type);

    void Check(DataCheck& check) const override;
    void ChargeCorrect() override;
    /// Every outline lights.
    void LockOpen() override;
    /// Only the current figure's pieces go back.
    void LockReset() override;

    const std::vector<C6BTangram*>& GetTangramForIndex(int stage) const;
    int Stage() const { return m_LightIndex; }

private:
    void CloseInit() override;
    void NextStage();

    std::vector<C6BTangram*> m_Parts1, m_Parts2, m_Parts3;
    std::vector<Node*> m_Tangrams;
    std::vector<Image*> m_LightImage;
    Node* m_MoveTrans = nullptr;
    float m_MoveVaule = 208;
    int m_LightIndex = 0;
};

/// The cake stand's plate: its shards fitted back in one figure.
class C6PRuneLock : public DragFitLock {
public:
    static constexpr char kDropSound[] = "MagicPower";

    static void Describe(Type<C6PRuneLock>& type);

    void Check(DataCheck& check) const override;
    void ChargeCorrect() override;
    /// Skipped, every shard glides onto its place.
    void LockOpen() override;
    void LockReset() override;

private:
    void CloseInit() override;

    std::vector<C6PRune*> m_Parts;
};

}  // namespace Hollowmere
