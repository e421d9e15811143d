/*
 * Reads which keyboard lock lights are on from the X11 keyboard extension; it reports nothing when
 * built without X11 support, when there is no application, or on another window system.
 */
#include "KeyboardLocks.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

std::optional<KeyboardLocks> QueryKeyboardLocks() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return std::nullopt;
    }
    unsigned state = 0;
    // The state is a mask of lit indicators; when it cannot be read nothing is reported, rather
    // than all locks off.
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    // Which bit is which lock depends on the keyboard map: the indicators are found by name.
    const auto lit = [display, state](const char* name) {
        // With only-if-exists set, an unknown name gives None instead of creating an atom, and
        // that lock counts as off.
        const Atom atom = XInternAtom(display, name, True);
        int index = -1;
        // The index must lie in 0..31 before it is used as a shift of the 32-bit mask.
        return atom != None &&
               XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr) == True &&
               index >= 0 && index < 32 && ((state >> index) & 1u) != 0;
    };
    return KeyboardLocks{lit("Caps Lock"), lit("Num Lock"), lit("Scroll Lock")};
#else
    return std::nullopt;
#endif
}
