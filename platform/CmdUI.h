#pragma once

#include <optional>
#include <string>

// The state an update handler gives a command's menu item, toolbar button or status-bar pane.
class CCmdUI {
  public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}

    void Enable(bool on = true) { m_enabled = on; }
    // 0 clears the check mark, 1 sets it. A command whose handler calls this shows a check mark
    // in its menu and a pressed toolbar button while checked.
    void SetCheck(int check = 1) {
        m_check = check;
        m_checkable = true;
    }
    // Replaces the text of the menu item or pane.
    void SetText(const std::string& text) { m_text = text; }
    // Takes the menu item out of its menu (or puts it back).
    void Show(bool on = true) { m_visible = on; }

    unsigned m_nID;
    bool m_enabled = true;
    int m_check = 0;
    bool m_checkable = false;
    bool m_visible = true;
    std::optional<std::string> m_text;
};
