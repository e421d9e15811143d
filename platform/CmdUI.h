#pragma once

// The state an update handler gives a command's menu item and toolbar button.
class CCmdUI {
  public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}

    void Enable(bool on = true) { m_enabled = on; }
    // 0 clears the check mark, 1 sets it.
    void SetCheck(int check = 1) { m_check = check; }

    unsigned m_nID;
    bool m_enabled = true;
    int m_check = 0;
};
