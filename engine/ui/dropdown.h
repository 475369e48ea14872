#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Engine {

/// A button that shows one of several options, and opens a list of them over everything else.
/// The open list's rows are the nodes "List/Rows/Option0", "List/Rows/Option1" and so on, below "Choices".
class Dropdown : public Button {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return m_Options; }
    /// Chooses the first, without firing `onValueChanged`.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_Value; }
    /// Clamped to the options. Fires `onValueChanged` when it differs.
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    void OnLoaded() override { ShowValue(); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    Event onValueChanged;

private:
    Text* Label() const { return m_Label ? m_Label : GetNode()->GetInChildren<Text>(); }
    void ShowValue();
    void OpenList();
    void AddRow(Node* rows, int index);
    void CloseList();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Text* m_Label = nullptr;
    Color m_ListColor{.93f, .9f, .82f, 1};
    Color m_ListTextColor{.15f, .13f, .12f, 1};
    Ref<Node> m_Choices;
};

}  // namespace Engine
