/*
 * Sends message boxes through one replaceable handler kept in a function-local static, and fills
 * %1 in message templates.
 */
#include "MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // The previous handler is returned so the caller can put it back later.
    return std::exchange(Handler(), std::move(handler));
}

int AfxMessageBox(const std::string& text, unsigned type) {
    if (Handler()) {
        return Handler()(text, type);
    }
    // Without a handler every type of box answers IDOK, so a yes/no question gets neither IDYES
    // nor IDNO.
    std::fprintf(stderr, "%s\n", text.c_str());
    return IDOK;
}

std::string FormatMessage1(const std::string& pattern, const std::string& argument) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 is replaced and the argument is not scanned again: "Open %1 %2" with "a%1" gives
        // "Open a%1 %2".
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '1') {
            text += argument;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
