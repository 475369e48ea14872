#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/framework/lock_base.h"
#include "game/framework/locks/drag_base.h"

namespace Hollowmere {

class C6GDynamoLineLock;

/// A plug on its lead, dragged within its bounds. Its lock moves it.
class C6GDynamoItem : public LockPiece {
public:
    static void Describe(Type<C6GDynamoItem>& type);

    void Init(C6GDynamoLineLock* lock, int index);
    int GetIndex() const { return m_Index; }

    C6GDynamoLineLock* m_Lock = nullptr;
    int m_Index = 0;
    Vec2 m_MinPos{-240, -200}, m_MaxPos{240, 200};

protected:
    const LockBase* Owner() const override;
    void Grab(const PointerEvent& eventData) override;
    void Carry(const PointerEvent& eventData) override;
    void Drop() override;
};

/// The generator room's plug board: each plug belongs on one socket, and which is drawn at every set-up of the
/// chapter. A plug is on a socket when it lies less than `m_Scope` from it on both axes; each plug counts only the
/// first socket in its reach.
class C6GDynamoLineLock : public LockBase {
public:
    static constexpr char kPlugSound[] = "LineLink";

    static void Describe(Type<C6GDynamoLineLock>& type);

    void Check(DataCheck& check) const override;
    using LockBase::Init;
    void Init(const Strings& itemName) override;
    /// Skipped, every plug sits on its socket at once.
    void LockOpen() override;
    /// Every plug back on its start at once.
    void LockReset() override;

    void DragBegin(C6GDynamoItem* plug);
    /// By a movement in the plug's parent's units.
    void DragMove(C6GDynamoItem* plug, float dx, float dy);
    void DragEnd(C6GDynamoItem* plug);
    bool IsConnect() const;

    /// The socket that each plug belongs on.
    const std::vector<int>& Key() const { return m_Key; }
    Vec2 SocketPlace(int socket) const { return m_ConnectTrans[socket]->AnchoredPosition(); }

private:
    std::vector<C6GDynamoItem*> m_Items;
    std::vector<Node*> m_ConnectTrans;
    int m_Scope = 0;

    std::vector<int> m_Key;
    std::vector<Vec2> m_InitPoint;
    C6GDynamoItem* m_DragItemTrans = nullptr;
    bool m_IsDealt = false;
};

/// A wire drawn from `Point1` to `Point2`, `lineWidth` thick, following both ends every frame.
class C6GDynamoDrawLine : public Component {
public:
    static void Describe(Type<C6GDynamoDrawLine>& type);

    void OnStart() override;
    void OnUpdate() override;
    /// Only once a plug has moved.
    double SecondsUntilDue() const override;

    Node* Point1 = nullptr;
    Node* Point2 = nullptr;
    Image* Line = nullptr;
    float lineWidth = 15;

private:
    void Draw();

    /// Where the ends were when the lead was last drawn; none before it first was.
    std::optional<std::array<Vec2, 2>> m_Drawn;
};

/// The stag's head over the fireplace: it pictures, for each plug, the socket that the plug board wants it on, as
/// the board has drawn it for this opening of the chapter.
class M6LRHirschPop : public BagPopBase {
public:
    static void Describe(Type<M6LRHirschPop>& type);

    void Check(DataCheck& check) const override;
    void Open() override;

private:
    C6GDynamoLineLock* m_Lock = nullptr;
    std::vector<Image*> m_Image;
    std::vector<SpriteRef> m_Sprite;
};

}  // namespace Hollowmere
