#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/mono_singleton.h"

namespace Velmora::Core {

/// A callback that can be recognised again. Two made as `{this, &Class::Method}` are equal when object and method
/// are; one made from a closure equals only its own copies.
class TimeCallback {
public:
    TimeCallback() = default;

    template <std::invocable Closure>
    TimeCallback(Closure closure)
        : m_Action(std::make_shared<Engine::Action>(std::move(closure))), m_Target(m_Action.get()) {}

    template <class T, class Class>
    TimeCallback(T* target, void (Class::*method)())
        : m_Target(target), m_Method(reinterpret_cast<const char*>(&method), sizeof method) {
        Engine::Action call = [target, method] { (target->*method)(); };
        if constexpr (std::is_base_of_v<Engine::Object, T>) call = target->Guard(std::move(call));
        m_Action = std::make_shared<Engine::Action>(std::move(call));
    }

    explicit operator bool() const { return m_Action && *m_Action; }
    bool operator==(const TimeCallback& other) const {
        return m_Target == other.m_Target && m_Method == other.m_Method;
    }
    void Invoke() const {
        if (m_Action) Engine::Run(*m_Action);
    }

private:
    std::shared_ptr<Engine::Action> m_Action;
    const void* m_Target = nullptr;
    std::string m_Method;  ///< the bytes of the member pointer
};

/// A task that runs every frame until it is finished.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void ToUpdate(float deltaTime) = 0;
    virtual bool IsFinish() const = 0;
    virtual void Finish() = 0;
};

/// A timed task or a per-frame task, depending on how it was made. Failures of its callback or body are swallowed.
class TimeTask : public IUpdate {
public:
    /// Takes the frame's seconds and says whether it is done.
    using Body = std::function<bool(float)>;

    TimeTask(float delay, bool repeats, TimeCallback callback);
    TimeTask(float delay, TimeCallback callback) : TimeTask(delay, true, std::move(callback)) {}
    TimeTask(Body body, Engine::Action onFinish) : action(std::move(body)), finishAction(std::move(onFinish)) {}

    void OnDoTask() const;
    void ToUpdate(float deltaTime) override;
    bool IsFinish() const override { return isFinish; }
    void Finish() override { Engine::Run(finishAction); }

    double timeDelay = 0;  ///< seconds left
    const float timeDelayOnly = 0;
    bool repeat = false;
    const TimeCallback timeTaskCallBack;

private:
    bool isFinish = false;
    Body action;
    Engine::Action finishAction;
};

/// The maker's timer service.
class TimeMgr : public MonoSingleton<TimeMgr> {
public:
    static constexpr MonoSingletonAttribute kPlacement{"V_SDK/TimeMgr"};

    /// A task added by another task's callback is charged the present frame too, so a callback must not add itself
    /// again with a delay of one frame or less.
    void AddTask(float timeDelay, bool repeat, TimeCallback timeTaskCallback);
    void AddTask(std::shared_ptr<TimeTask> taskToAdd);
    void ActionUpdate(TimeTask::Body action);
    /// Removes the first timed task with that callback.
    bool RemoveTask(const TimeCallback& taskToRemove);
    void RemoveAll();

    void OnUpdate() override;
    double SecondsUntilDue() const override;

private:
    void Tick(float deltaTime);
    void NormalLoopUpdate(float deltaTime);

    std::vector<std::shared_ptr<TimeTask>> taskList;
    std::vector<std::shared_ptr<IUpdate>> NormalUpdateList;
    /// Where the walk over `taskList` goes on; removals keep it on the same task.
    size_t m_NextTask = 0;
};

}  // namespace Velmora::Core
