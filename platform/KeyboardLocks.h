#pragma once

#include <optional>

struct KeyboardLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's lock state where the window system tells it (X11, through its keyboard
// extension); nothing on other platforms (offscreen, Wayland).
std::optional<KeyboardLocks> QueryKeyboardLocks();
