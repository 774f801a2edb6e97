// Holds the keyboard or the pointer of the X display as another program can
// (a shortcut daemon holds the keyboard while its key is down), for the
// display tests of picking from the screen.
// Usage: tintora-hold-grab keyboard|pointer
// Writes "held" once the grab is held, lets it go at a line or the end of
// standard input and writes "released", then writes "taken" as soon as
// another client holds what it let go (status 0), or "not taken" after 10 s
// (status 1). Status 2 when the grab could not be held.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace {

bool keyboard = true;

// The server's answer to one grab of the root window.
std::uint8_t Grab(xcb_connection_t* c, xcb_window_t root) {
    if (keyboard) {
        std::unique_ptr<xcb_grab_keyboard_reply_t, decltype(&std::free)> reply(
            xcb_grab_keyboard_reply(
                c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr),
            &std::free);
        return reply ? reply->status : std::uint8_t{XCB_GRAB_STATUS_FROZEN};
    }
    std::unique_ptr<xcb_grab_pointer_reply_t, decltype(&std::free)> reply(
        xcb_grab_pointer_reply(c,
                               xcb_grab_pointer(c, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                               nullptr),
        &std::free);
    return reply ? reply->status : std::uint8_t{XCB_GRAB_STATUS_FROZEN};
}

// Let go, and known to the server before the next line is written.
void Ungrab(xcb_connection_t* c) {
    if (keyboard)
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    else
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void Say(const char* line) { std::cout << line << std::endl; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "keyboard") != 0 && std::strcmp(argv[1], "pointer") != 0)) {
        std::cerr << "usage: tintora-hold-grab keyboard|pointer\n";
        return 2;
    }
    keyboard = std::strcmp(argv[1], "keyboard") == 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (Grab(c, root) != XCB_GRAB_STATUS_SUCCESS) return 2;
    Say("held");
    std::string line;
    std::getline(std::cin, line);
    Ungrab(c);
    Say("released");
    // Each probe holds the grab only for the time of one round trip.
    for (int i = 0; i < 1000; ++i) {
        const std::uint8_t status = Grab(c, root);
        if (status == XCB_GRAB_STATUS_ALREADY_GRABBED) {
            Say("taken");
            return 0;
        }
        if (status == XCB_GRAB_STATUS_SUCCESS) Ungrab(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Say("not taken");
    return 1;
}
