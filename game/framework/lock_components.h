#pragma once

#include "game/framework/game_base.h"

// What a designer puts beside a lock to give it the standard buttons.

namespace Hollowmere {

class LockBase;

/// Serves one lock.
class LockComponent : public Component {
public:
    static void Describe(Type<LockComponent>& type);

    void Check(DataCheck& check) const override;
    void OnLoaded() override;

    LockBase* m_Lock = nullptr;  ///< the nearest lock at or above the node, unless set
};

/// Offers something for as long as its lock is shown and unsolved, once the keys it waits for are done.
class LockOffer : public LockComponent {
public:
    static void Describe(Type<LockOffer>& type);

    void OnEnable() override;
    void OnUpdate() override;
    /// Due only once a waiting offer is ready to be made.
    double SecondsUntilDue() const override;

    std::string m_NeedPreOperation;

protected:
    virtual bool IsReady() const;
    virtual void Offer() = 0;

private:
    bool m_IsWaiting = false;
};

/// Opens the lock for gold.
class ComponentSkip : public LockOffer {
public:
    static void Describe(Type<ComponentSkip>& type);

    void ShowSkip() { OnEnable(); }
    void OnDisable() override;

    int m_Num = 1;
    bool isPop = true;  ///< the UI root's button, not the HUD's

private:
    bool IsReady() const override;
    void Offer() override;
};

class ComponentReset : public LockOffer {
public:
    static void Describe(Type<ComponentReset>& type);

    void OnDisable() override;

    bool isPop = true;

private:
    void Offer() override;
};

/// Says how the lock is played.
class ComponentGamesPlayed : public LockOffer {
public:
    static void Describe(Type<ComponentGamesPlayed>& type);

    void OnDisable() override;

    std::string m_infoStr;

private:
    void Offer() override;
};

/// Starts a dialogue when the lock opens.
class ComponentLockChat : public LockComponent {
public:
    static void Describe(Type<ComponentLockChat>& type);

    void OnEnable() override;
    void OnUpdate() override;
    /// Only an opened lock has anything to say.
    double SecondsUntilDue() const override;

    std::string m_ParagraphId;
};

}  // namespace Hollowmere
