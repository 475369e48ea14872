#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// One circle of a mark: its image, filled in as it is drawn, and the tag that it shares with its twin on the other
/// print.
class M7DifferencesInfo : public Component {
public:
    static void Describe(Type<M7DifferencesInfo>& type);

    void Check(DataCheck& check) const override;

    Image* m_Image = nullptr;
    std::string m_ImageTag;
};

/// The office's two prints, side by side, in three stages of 5, 6 and 7 differences drawn afresh at every chapter
/// set-up. Each difference shows on one print only. A press and release on a print draws a circle there and its twin
/// at the same place on the other; tapping either circle takes both away. Once a stage has as many circles on its
/// spots as it has spots, two doors close over the prints, the next stage is laid behind them and they open again;
/// after the third the lock opens. Marking waits for the stone piece.
///
/// The scene gives `m_MapObject` over both prints, whose containers `m_LeftTrans` and `m_RightTrans` lie on either
/// side of the screen's centre, the same size and each with an image that takes touches, so that equal anchored
/// positions are the same place in both; each holds its 22 difference images (`m_LeftDImage`, `m_RightDImage`, in pairs
/// at equal anchored positions) with centred anchors, as the circle template `m_DrawInfo` (hidden, with a `Button`,
/// filled less than whole) has. The two doors `m_DoorTrans` move in x between the closed places (`m_MovePoint` 0: x for
/// door 0, y for door 1) and the open ones (`m_MovePoint` 1). `m_HideTips` shows while the HUD does.
class M7DifferencesLock : public LockBase,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerExitHandler {
public:
    static constexpr int kStages = 3;
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr float kDoorSeconds = 1;
    static constexpr float kDrawSeconds = 0.5f;
    static constexpr float kTipsSeconds = 1;

    enum class Side { Left, Right };

    static void Describe(Type<M7DifferencesLock>& type);

    void Check(DataCheck& check) const override;
    void Open() override;
    void Close() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Draws the three stages and shows the current one.
    void RandomKey();
    /// Shows the current stage's spots, each on one print chosen by chance.
    void InitKey();
    /// One circle on that print, at a world point, filling in.
    M7DifferencesInfo* CraeteDraw(Side side, Vec2 world, const std::string& tag);
    /// Both circles of a mark.
    void RemoveTag(const std::string& tag);
    void Btn_TouchDrawButton(const M7DifferencesInfo* circle) { RemoveTag(circle->m_ImageTag); }
    void RemoveList();
    /// Whether the left print's circles that lie on spots number as many as the stage has spots.
    bool IsComplete() const;
    /// A skip closes the doors over the prints and opens them on the solved frame.
    void LockOpen() override;
    /// The circles go; the stage and its spots stay.
    void LockReset() override;
    /// The HUD button: hides the HUD, or shows it again. Once the lock is open it only shows it again.
    void OnClickUI();

    int Stage() const { return m_CurrIndex; }
    const std::vector<int>& StageSpots(int stage) const { return m_Keys[stage]; }
    const std::vector<M7DifferencesInfo*>& LeftList() const { return m_LeftList; }
    const std::vector<M7DifferencesInfo*>& RightList() const { return m_RightList; }
    bool IsChanging() const { return m_IsBusy; }

    Node* m_MapObject = nullptr;
    Node* m_LeftTrans = nullptr;
    Node* m_RightTrans = nullptr;
    M7DifferencesInfo* m_DrawInfo = nullptr;
    std::vector<Image*> m_LeftDImage, m_RightDImage;
    std::vector<Node*> m_DoorTrans;
    std::vector<Vec2> m_MovePoint;
    Image* m_HideTips = nullptr;
    float m_Interval = 30;

protected:
    void CloseInit() override;

private:
    void CloseDoor();
    void CloseDoorSkip();
    void MoveDoors(int point) const;
    /// Ends what a mark or the doors have under way, and gives touch back when they held it.
    void EndChange();
    bool HasOnMap(const Node* node) const;

    std::vector<std::vector<int>> m_Keys;
    std::vector<int> m_Key;
    int m_CurrIndex = 0;
    int m_DrawTag = 1;
    std::vector<M7DifferencesInfo*> m_LeftList, m_RightList;
    bool isPointerDown = false;
    bool isShow = true;
    /// From a mark's release until it is judged, and while the doors change the stage.
    bool m_IsBusy = false;
    bool m_IsSkipping = false;
};

}  // namespace Hollowmere
