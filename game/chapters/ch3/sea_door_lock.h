#pragma once

#include <array>

#include "engine/ui/image.h"
#include "game/chapters/ch3/sea_door_board.h"
#include "game/framework/lock_base.h"

namespace Hollowmere {

/// A token of the sea door: which stack it belongs to, its level, its value and where it is now. The lock keeps it
/// up to date; the scene gives the start, token i in stack i / 3 at level i % 3.
class M3SeaboardDoorItemInfo : public Component {
public:
    enum class Location { LocationChunk, LocationLeft, LocationRight };

    static void Describe(Type<M3SeaboardDoorItemInfo>& type);

    int m_ChunkID = 0;  ///< unchanged while it sits in a holder
    int m_ChunkSize = 0;
    int m_Key = 0;
    Location m_State = Location::LocationChunk;
};

/// The sea door: eighteen tokens on a wheel of six stacks, and a holder either side (`SeaDoorBoard`). Token i is
/// trigger i, and carries two children, "leftNumber" and "rightNumber", that show its value as a pair of numbers,
/// lit when its stack holds two or three alike. The deal is new at every set-up and a reset returns to it.
class M3SeaboardDoorLock : public LockBase {
public:
    static void Describe(Type<M3SeaboardDoorLock>& type);

    void Check(DataCheck& check) const override;
    void Btn_TriggerClick(int index) override;
    void Btn_RoateLeftClick();
    void Btn_RoateRightClick();
    /// Skipped, the wheel is laid out solved first.
    void LockOpen() override;
    /// The deal of this set-up, the hub back at 0, a token still moving included.
    void LockReset() override;

    const SeaDoorBoard& Board() const { return m_Board; }
    /// Starts that the deal draws.
    std::vector<std::pair<std::string, SeaDoorBoard>> Deals() const;
    /// Whether both numbers of the token are lit.
    bool IsLit(int token) const { return m_Lit[token]; }

    int m_ChunkSize = 38;
    int m_MaxKey = SeaDoorBoard::kStacks;

private:
    void OpenInit() override;
    void CloseInit() override;
    void LayOut(const SeaDoorBoard& board);
    void MoveToken(int token, int from);
    /// A sixth of a turn: to the right the hub turns clockwise and the next stack faces the left holder.
    void Turn(bool isRight);
    void ShowLightNumber(int stack);
    void HideLightNumber(int stack);
    void SetLightNumber(int token, bool isLit);
    Node* PlaceNode(int place) const;
    Node* TokenNode(int token) const { return m_Triggers[token]->GetNode(); }

    std::vector<M3SeaboardDoorItemInfo*> m_Info;
    std::vector<Node*> m_ChunkTrans;
    Node* m_LeftChunkTrans = nullptr;
    Node* m_RightChunkTrans = nullptr;
    Node* m_BigRotateTrans = nullptr;
    std::vector<SpriteRef> m_NumberSprite, m_NumberLightSprite;

    int m_Power = -60;
    std::vector<Vec2> m_InitPoint;
    SeaDoorBoard m_InitBoard, m_Board;
    std::array<bool, SeaDoorBoard::kTokens> m_Lit{};
    int m_Moving = 0;  ///< tokens on their way
};

}  // namespace Hollowmere
