/*
 * Asks a window to close by sending it the WM_DELETE_WINDOW client message, over a display
 * connection opened for this one call.
 */
#include "tests/support/window_manager.h"

#include <X11/Xlib.h>

#include <stdexcept>

void request_closing(const std::string& display_name, unsigned long window) {
    Display* const display = XOpenDisplay(display_name.c_str());
    if (display == nullptr) {
        throw std::runtime_error("cannot open the display " + display_name);
    }
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the event; closing the connection also sends what is queued.
    XCloseDisplay(display);
}
