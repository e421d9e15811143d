// Waits for a top-level window with the given title on the X display, then counts the pure red
// pixels it shows. Exits 0 once the window shows at least the given number of them; 1 when the
// window does not appear or never shows them within the attempts allowed.
//   window_probe <title> <minimum red pixels> [screenshot.ppm]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kAttempts = 600;
constexpr useconds_t kPause = 100000;

std::string TitleOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        // For format 8 the item count is the byte count, so the title is copied with its exact
        // length rather than up to a NUL.
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return title;
}

Window FindWindow(Display* display, Window parent, const std::string& title) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // The loop stops at the first match; XQueryTree lists children from the bottom of the stacking
    // order up, so among equal titles the lowest one, or a match inside an earlier child, wins.
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        // A child with the right title that is not viewable is searched into rather than returned,
        // as is every child whose title differs.
        if (TitleOf(display, children[i]) == title &&
            XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            found = children[i];
        } else {
            found = FindWindow(display, children[i], title);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

long CountRed(Display* display, Window window, const char* screenshot) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return 0;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    FILE* out = screenshot != nullptr ? std::fopen(screenshot, "wb") : nullptr;
    if (out != nullptr) {
        std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    }
    long red = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // With the common masks 0xff0000, 0x00ff00 and 0x0000ff the shifts bring each channel
            // into 0..255; pixel 0xff0000 gives r 255, g 0, b 0 and counts as red.
            const unsigned r = static_cast<unsigned>((pixel & image->red_mask) >> 16);
            const unsigned g = static_cast<unsigned>((pixel & image->green_mask) >> 8);
            const unsigned b = static_cast<unsigned>(pixel & image->blue_mask);
            if (r == 255 && g == 0 && b == 0) {
                ++red;
            }
            if (out != nullptr) {
                std::fputc(static_cast<int>(r), out);
                std::fputc(static_cast<int>(g), out);
                std::fputc(static_cast<int>(b), out);
            }
        }
    }
    if (out != nullptr) {
        std::fclose(out);
    }
    XDestroyImage(image);
    return red;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe <title> <minimum red pixels> [screenshot.ppm]\n");
        return 2;
    }
    const std::string title = argv[1];
    // strtol gives 0 for text without leading digits, so such a minimum lets any found window pass
    // at its first count.
    const long minimum = std::strtol(argv[2], nullptr, 10);
    const char* screenshot = argc > 3 ? argv[3] : nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    Window window = 0;
    long red = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // XSync waits until the server has handled all requests sent so far, so each round sees
        // the current window tree; False keeps queued events.
        XSync(display, False);
        if (window == 0) {
            window = FindWindow(display, DefaultRootWindow(display), title);
        }
        if (window != 0) {
            red = CountRed(display, window, screenshot);
            if (red >= minimum) {
                std::printf("window \"%s\" shows %ld red pixels\n", title.c_str(), red);
                XCloseDisplay(display);
                return 0;
            }
        }
        usleep(kPause);
    }
    // A window still 0 here means the title never appeared in any round; otherwise it appeared but
    // its last count stayed below the minimum.
    std::fprintf(
        stderr,
        window == 0 ? "no window \"%s\" appeared\n" : "window \"%s\" shows too few red pixels\n",
        title.c_str());
    XCloseDisplay(display);
    return 1;
}
