/*
 * Drives a car over a grid along one fixed route, past landmarks, and on to the shore. InitChunk
 * sets the board up from the saved drive or from the start. A tap reaches TouchMove, which hides
 * the arrows and moves the car; on arrival a right step is saved and the arrows come back, while a
 * wrong one leads through a chat to the start again. m_MyKey holds the cells driven so far, so its
 * length is the place in m_MoveKey of the next cell. LockOpen ends the drive, whether played out
 * or skipped.
 */
#include "game/chapters/ch3/drive.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/lists.h"
#include "engine/scene/type.h"
#include "engine/tween/tweens.h"
#include "game/data/data_mgr.h"
#include "game/data/game_data_manager.h"
#include "game/flow/panel_mgr.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/field_check.h"
#include "game/framework/stage.h"

namespace Hollowmere {
namespace {

constexpr int kLandmarks = 9;
constexpr int kSkipPrice = 3;
constexpr float kStepSeconds = 0.5f, kFadeSeconds = 1, kLeaveDelay = 1;
constexpr float kTurnDegrees = 90;
constexpr char kRules[] = "3_056";
constexpr char kWrongTurnChat[] = "D3_001";
constexpr char kFirstPartOver[] = "M3P1Over";

}  // namespace

REGISTER_COMPONENT(QNWC3Car);

void QNWC3Car::Describe(Type<QNWC3Car>& type) {
    using Car = QNWC3Car;
    type.Extends<MPanelBase>()
        .Field<&Car::Row>()
        .Field<&Car::List>()
        .Field<&Car::m_DirectionImage>()
        .Field<&Car::m_TouchDirections>()
        .Field<&Car::m_PoliceCarImage>()
        .Field<&Car::m_CarSprite>()
        .Field<&Car::m_GridImage>()
        .Field<&Car::m_MoveKey>()
        .Field<&Car::m_BuildKey>()
        .Field<&Car::m_BuildImage>()
        .Field<&Car::m_NumberObject>()
        .Operation("OnClickDirections", &Car::OnClickDirections)
        .Operation("HideDirection", &Car::HideDirection);
}

void QNWC3Car::Check(DataCheck& check) const {
    FieldCheck data(check, *this);
    data.Length(m_GridImage, Row * List)
        .Length(m_TouchDirections, 4)
        .Length(m_CarSprite, 2)
        .Length(m_BuildKey, kLandmarks)
        .Length(m_BuildImage, kLandmarks)
        .That(m_DirectionImage && m_PoliceCarImage, "needs the car and its arrows");
    for (const Image* cell : m_GridImage)
        data.That(!cell || cell->GetNode()->Find("shadow"), "needs a child \"shadow\"");
    // One way through: each step to a neighbouring cell, no cell twice, ending where the drive ends.
    data.That(!m_MoveKey.empty() && m_MoveKey.back() == kLastCell, "the route must end at cell 43");
    for (int step = 1; step < Count(m_MoveKey); ++step) {
        const int from = m_MoveKey[step - 1], to = m_MoveKey[step];
        // Cells are numbered along the rows, so in rows of 8 the cells 7 and 8 differ by 1 yet are
        // no neighbours: 7 / 8 is 0 and 8 / 8 is 1.
        const bool isBeside = (std::abs(to - from) == 1 && to / Row == from / Row) || std::abs(to - from) == Row;
        data.That(isBeside && to >= 0 && to < Row * List, "the route must step from cell to neighbouring cell");
        data.That(std::count(m_MoveKey.begin(), m_MoveKey.end(), to) == 1, "the route must pass no cell twice");
    }
    // The landmarks lie on the route in the order they come up, the last at its end.
    auto at = m_MoveKey.begin();
    for (const int cell : m_BuildKey) {
        // The search goes on from the landmark before, so one that the route passes earlier is not
        // found.
        at = std::find(at, m_MoveKey.end(), cell);
        data.That(at != m_MoveKey.end(), "the landmarks must lie on the route, in its order");
    }
    data.That(!m_BuildKey.empty() && m_BuildKey.back() == kLastCell, "the last landmark must stand at cell 43");
}

void QNWC3Car::Init() {
    MPanelBase::Init();
    if (HasBadData()) return;
    InitChunk(true);
}

void QNWC3Car::Open() {
    MPanelBase::Open();
    if (HasBadData()) return;
    Screen().ShowHowToPlay(kRules);
    Screen().ShowSkip(false, kSkipPrice, [this] {
        SaveDo(Key("UseSkip"));
        LockOpen(true);
    });
    if (m_BuildIndex >= kLandmarks) LockOpen(false);
}

void QNWC3Car::Close() {
    PanelBase::Close();
    Screen().HideSkip(false);
    Screen().HideHowToPlay();
}

Vec2 QNWC3Car::CellPoint(int cell) const {
    return UIPointConvert(m_GridImage[cell]->GetNode(), m_PoliceCarImage->GetNode()->Parent());
}

void QNWC3Car::ShowNumber(int index) const {
    // A finished drive has found every landmark, and there is no marker for a tenth.
    if (InRange(m_NumberObject, index)) m_NumberObject[index]->SetActive(true);
}

// Clears the board and rebuilds it. With restore it takes up the saved drive; without, the start
// is written over the saved cell and landmark count, so a wrong turn loses all progress.
void QNWC3Car::InitChunk(bool restore) {
    m_MyKey.clear();
    for (Image* landmark : m_BuildImage) landmark->SetAlpha(0);
    for (int marker = 1; marker < Count(m_NumberObject); ++marker) m_NumberObject[marker]->SetActive(false);
    for (const Image* cell : m_GridImage) cell->GetNode()->Find<Image>("shadow")->SetAlpha(0);
    int direction = Left;
    const auto onRoute = [this](int cell) { return std::ranges::find(m_MoveKey, cell) != m_MoveKey.end(); };
    // With nothing saved GetInt gives the route's first cell, so a first visit takes this branch
    // too. A saved cell off the route must not, for the loop below would never meet it and would
    // mark the whole route as driven.
    if (restore && onRoute(GetInt(Key("m_ChooseIndex"), m_MoveKey.front()))) {
        m_ChooseIndex = GetInt(Key("m_ChooseIndex"), m_MoveKey.front());
        m_BuildIndex = GetInt(Key("m_BuildIndex"), 0);
        direction = GetInt(Key("DirectionIndex"), Left);
        for (const int cell : m_MoveKey) {
            m_MyKey.push_back(cell);
            // Stops before the shadow, so only cells left behind get one: on a route of 5, 6, 14
            // saved at 6, m_MyKey becomes {5, 6} and cell 5 alone is shaded.
            if (cell == m_ChooseIndex) break;
            m_GridImage[cell]->GetNode()->Find<Image>("shadow")->SetAlpha(1);
        }
        for (int landmark = 0; landmark < m_BuildIndex && landmark < kLandmarks; ++landmark) {
            m_BuildImage[landmark]->SetAlpha(1);
            ShowNumber(landmark);
        }
        ShowNumber(m_BuildIndex);
    } else {
        m_BuildIndex = 0;
        m_ChooseIndex = m_MoveKey.front();
        SaveInt(Key("m_BuildIndex"), m_BuildIndex);
        SaveInt(Key("m_ChooseIndex"), m_ChooseIndex);
        m_MyKey.push_back(m_ChooseIndex);
    }
    Node* car = m_PoliceCarImage->GetNode();
    // A move still running would pull the car away from the place set next.
    LockBase::StopPiece(car);
    car->SetLocalPosition(CellPoint(m_ChooseIndex));
    ShowDirection(m_ChooseIndex);
    UpdateCar(direction);
}

void QNWC3Car::ShowDirection(int cell) {
    Node* arrows = m_DirectionImage->GetNode();
    arrows->SetLocalPosition(UIPointConvert(m_GridImage[cell]->GetNode(), arrows->Parent()));
    arrows->SetActive(true);
    // Row is the number of cells in a row and List the number of rows: with Row at 8, cell 10 is
    // in row 1, column 2. The arrows stand in the order up, down, left, right, the same as the
    // offsets in TouchMove.
    const int row = cell / Row, column = cell % Row;
    const bool shown[4] = {row > 0, row + 1 != List, column > 0, column + 1 != Row};
    for (int arrow = 0; arrow < 4; ++arrow) m_TouchDirections[arrow]->GetNode()->SetActive(shown[arrow]);
}

void QNWC3Car::HideDirection() {
    m_DirectionImage->GetNode()->SetActive(false);
}

void QNWC3Car::UpdateCar(int direction) {
    SaveInt(Key("DirectionIndex"), direction);
    Node* car = m_PoliceCarImage->GetNode();
    const bool isAcross = direction == Left || direction == Right;
    m_PoliceCarImage->SetSprite(m_CarSprite[isAcross ? 0 : 1]);
    if (direction == Up) car->SetRotation(-kTurnDegrees);
    if (direction == Down) car->SetRotation(kTurnDegrees);
    if (isAcross) {
        car->SetRotation(0);
        car->SetScale(Vec2(direction == Right ? -1.f : 1.f, 1));
    }
}

void QNWC3Car::OnClickDirections(int direction) {
    Screen().PlayButtonEffect();
    TouchMove(direction);
}

void QNWC3Car::TouchMove(int direction) {
    if (direction < Up || direction > Right) return;
    const int offsets[4] = {-Row, Row, -1, 1};
    const int next = m_ChooseIndex + offsets[direction];
    Node* car = m_PoliceCarImage->GetNode();
    car->MoveToFront();
    // This stops steps over the top and bottom; ShowDirection hides the arrows that would cross a
    // side edge.
    if (next < 0 || next >= Row * List) return;
    UpdateCar(direction);
    const int step = Count(m_MyKey);
    // With two cells driven, step is 2 and only the route's third cell is right. Turning back is a
    // wrong turn as well, since the route passes no cell twice.
    const bool isRight = InRange(m_MoveKey, step) && m_MoveKey[step] == next;
    if (isRight) m_GridImage[m_ChooseIndex]->GetNode()->Find<Image>("shadow")->SetAlpha(1);
    // With the arrows gone, no second step can be tapped while the car moves.
    HideDirection();
    PlayEffect("Brake");
    Tweens::MoveLocal(car, CellPoint(next), kStepSeconds).SetEase(Ease::Linear).OnComplete([this, next, isRight] {
        if (!isRight) {
            PlayEffect("ErrorClick");
            StartChat(
                kWrongTurnChat, [this] { InitChunk(false); }, false);
            return;
        }
        m_MyKey.push_back(next);
        m_ChooseIndex = next;
        SaveInt(Key("m_ChooseIndex"), m_ChooseIndex);
        ShowDirection(m_ChooseIndex);
        UpdatePointZ();
        ShowBuild();
        // Comes last, because LockOpen hides the arrows that ShowDirection has just brought back.
        if (m_ChooseIndex == kLastCell) LockOpen(false);
    });
}

// TouchMove brings the car to the front at each step; this puts the landmarks with a smaller y
// than the car's in front of it again, so that they overlap it.
void QNWC3Car::UpdatePointZ() {
    const float carY = m_PoliceCarImage->GetNode()->AnchoredPosition().y;
    for (const Image* landmark : m_BuildImage) {
        if (landmark->GetNode()->AnchoredPosition().y < carY) landmark->GetNode()->MoveToFront();
    }
}

void QNWC3Car::ShowBuild() {
    if (m_BuildIndex >= kLandmarks || m_ChooseIndex != m_BuildKey[m_BuildIndex]) return;
    PlayEffect("Correct");
    Tweens::Fade(m_BuildImage[m_BuildIndex], 1, kFadeSeconds);
    // The count goes up before it is saved: finding landmark 0 stores 1 and shows marker 1.
    SaveInt(Key("m_BuildIndex"), ++m_BuildIndex);
    ShowNumber(m_BuildIndex);
}

void QNWC3Car::LockOpen(bool isSkip) {
    // A step still under way would land after this and write over the finished drive.
    LockBase::StopPiece(m_PoliceCarImage->GetNode());
    if (isSkip) {
        // The finished state is saved first and InitChunk then restores it: the car at cell 43,
        // the route behind it shaded and all 9 landmarks shown.
        SaveInt(Key("m_ChooseIndex"), kLastCell);
        SaveInt(Key("m_BuildIndex"), kLandmarks);
        InitChunk(true);
    }
    HideDirection();
    m_BuildImage.back()->SetAlpha(1);
    // Only the first finish empties the bag: the dossier's part 1 comes back here once part 2 has filled it.
    const bool isFirst = !IsDo(kFirstPartOver);
    // Comes after isFirst is read, which would otherwise be false every time.
    SaveDo(kFirstPartOver);
    DataMgr::SetExitPanelName(kShore);
    Screen().HideSkip(false);
    Screen().HideHowToPlay();
    Delay(kLeaveDelay, [isFirst] {
        if (isFirst) GameDataManager::ClearBagData();
        PanelMgr::Instance().OpenPanelByName(kShore);
    });
}

}  // namespace Hollowmere
