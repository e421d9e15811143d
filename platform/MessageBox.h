#pragma once

#include <functional>
#include <string>

// Message boxes of the framework and the program. The user interface installs a handler that shows
// them; without one they go to standard error. Tests install a handler that records them.

enum MessageBoxType : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNO = 0x04,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};

enum DialogResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using MessageBoxHandler = std::function<int(const std::string& text, unsigned type)>;

// Returns the handler installed before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows the message and returns the button that closed it.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

// Replaces each %1 in the template by the argument.
std::string FormatMessage1(const std::string& pattern, const std::string& argument);
