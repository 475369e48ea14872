#pragma once

#include <string_view>
#include <vector>

#include "engine/base/action.h"

namespace Engine {

class Node;

/// A list of reactions, wired in scene data (`["Door.Btn_Open", "Lamp.SetActive(false)"]`) or added by code.
class Event {
public:
    void Add(Action listener) { m_Listeners.push_back(std::move(listener)); }
    /// Removes the listeners added by code; those wired in scene data stay.
    void RemoveListeners() { m_Listeners.clear(); }
    bool IsEmpty() const { return m_Wired.empty() && m_Listeners.empty(); }
    /// Runs the wired calls, then the listeners. Changes made meanwhile count from the next time.
    void Invoke() const;

    /// For the scene loader.
    void Wire(Action call) { m_Wired.push_back(std::move(call)); }

private:
    std::vector<Action> m_Wired;
    std::vector<Action> m_Listeners;
};

/// Calls the registered operation that takes one text on a component of `node`. False when none has it.
bool CallOperation(Node* node, std::string_view operation, std::string_view text);

}  // namespace Engine
