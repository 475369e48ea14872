#pragma once

#include "engine/ui/image.h"
#include "game/framework/panel_base.h"

namespace Hollowmere {

/// The drive in the police car: a grid of `Row` by `List` street cells, driven a cell at a time with four arrows
/// along one required route. A wrong turn sends the car back to the start; the landmarks on the route come up in
/// turn; the last cell ends part 1, empties the bag the first time, and opens the shore. Progress is saved after
/// every step, so the drive resumes where it stopped.
class QNWC3Car : public MPanelBase {
public:
    enum Direction { Up, Down, Left, Right };
    static constexpr int kLastCell = 43;
    static constexpr char kShore[] = "C3_海岸";

    static void Describe(Type<QNWC3Car>& type);

    void Check(DataCheck& check) const override;
    void Init() override;
    void Open() override;
    void Close() override;

    void OnClickDirections(int direction);
    void HideDirection();
    /// The drive is over, paid for or driven; again on every opening of a finished drive.
    void LockOpen(bool isSkip);

    int Cell() const { return m_ChooseIndex; }
    int Landmarks() const { return m_BuildIndex; }
    /// The cells to drive, the start first.
    const std::vector<int>& Route() const { return m_MoveKey; }

    int Row = 14;
    int List = 7;

private:
    void InitChunk(bool restore);
    void ShowDirection(int cell);
    void UpdateCar(int direction);
    void TouchMove(int direction);
    void UpdatePointZ();
    void ShowBuild();
    void ShowNumber(int index) const;
    Vec2 CellPoint(int cell) const;
    std::string Key(std::string_view name) const { return m_OperationName + std::string(name); }

    Image* m_DirectionImage = nullptr;
    std::vector<Image*> m_TouchDirections;
    Image* m_PoliceCarImage = nullptr;
    std::vector<SpriteRef> m_CarSprite;
    std::vector<Image*> m_GridImage;
    std::vector<int> m_MoveKey, m_BuildKey;
    std::vector<Image*> m_BuildImage;
    std::vector<Node*> m_NumberObject;

    std::vector<int> m_MyKey;
    int m_ChooseIndex = 0;
    int m_BuildIndex = 0;
};

}  // namespace Hollowmere
