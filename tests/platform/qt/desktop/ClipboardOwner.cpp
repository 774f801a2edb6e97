// tintora-test-clipboard-owner: holds the CLIPBOARD selection of the X11
// display and answers for it as a given kind of program would, well or
// badly. Usage: tintora-test-clipboard-owner MODE [ARGUMENT]
//   text TEXT        the text, as UTF8_STRING or STRING
//   incr-text TEXT   the text in an INCR transfer of 3-byte chunks
//   incr BYTES       an INCR transfer announcing BYTES bytes of 'a'
//   size BYTES       BYTES bytes of 'a' in one property
//   refuse           every conversion refused
//   silent           no request ever answered
//   hold TEXT        the text, for the requests that came until a line was
//                    read from standard input (and for every later one)
// Prints "owner" once it holds the selection, "request" for each request of
// a text, "targets" for each request of the list of forms, and "data" when a requestor asks for the chunks of an INCR
// transfer; ends when another program takes the selection.

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_connection_t* connection;
xcb_window_t window;
xcb_atom_t clipboard, targets, utf8, incr;

xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

void Say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

void Put(xcb_window_t to, xcb_atom_t property, xcb_atom_t type, const std::string& bytes) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, to, property, type, 8, static_cast<uint32_t>(bytes.size()),
                        bytes.data());
}

// The INCR transfer under way: what is left to send, in chunks.
struct TTransfer {
    xcb_window_t Requestor = 0;
    xcb_atom_t Property = 0, Type = 0;
    std::string Text;        // the text of incr-text
    unsigned long Left = 0;  // bytes still to send: of Text, else of 'a'
    std::size_t Chunk = 0;
    bool Asked = false;
} transfer;

std::string mode, argument;

void Answer(const xcb_selection_request_event_t& request) {
    const xcb_atom_t property = request.property ? request.property : request.target;
    if (request.target == targets) {
        const xcb_atom_t offered[] = {targets, utf8, XCB_ATOM_STRING};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32, 3,
                            offered);
        return Notify(request, property);
    }
    if (request.target != utf8 && request.target != XCB_ATOM_STRING) return Notify(request, XCB_ATOM_NONE);
    if (mode == "refuse") return Notify(request, XCB_ATOM_NONE);
    if (mode == "text" || mode == "hold") {
        Put(request.requestor, property, request.target, argument);
        return Notify(request, property);
    }
    if (mode == "size") {
        Put(request.requestor, property, request.target, std::string(std::stoul(argument), 'a'));
        return Notify(request, property);
    }
    // INCR: the lower bound of the size, then chunks as the requestor
    // deletes the property.
    const bool text = mode == "incr-text";
    transfer = {request.requestor,
                property,
                request.target,
                text ? argument : std::string(),
                text ? argument.size() : std::stoul(argument),
                text ? 3u : 65536u,
                false};
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &events);
    const auto size = static_cast<uint32_t>(transfer.Left);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1, &size);
    Notify(request, property);
}

void SendChunk() {
    if (!transfer.Asked) Say("data");
    transfer.Asked = true;
    const std::size_t length = std::min<unsigned long>(transfer.Chunk, transfer.Left);
    const std::string chunk = transfer.Text.empty()
                                  ? std::string(length, 'a')
                                  : transfer.Text.substr(transfer.Text.size() - transfer.Left, length);
    Put(transfer.Requestor, transfer.Property, transfer.Type, chunk);
    transfer.Left -= length;
    if (length == 0) transfer.Requestor = 0;  // the empty chunk ends it
    xcb_flush(connection);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    mode = argv[1];
    if (argc > 2) argument = argv[2];
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    clipboard = Atom("CLIPBOARD");
    targets = Atom("TARGETS");
    utf8 = Atom("UTF8_STRING");
    incr = Atom("INCR");
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    const bool owned = owner && owner->owner == window;
    std::free(owner);
    if (!owned) return 1;
    Say("owner");

    std::vector<xcb_selection_request_event_t> held;
    bool holding = mode == "hold";
    for (;;) {
        pollfd fds[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(fds, holding ? 2 : 1, -1);
        if (holding && (fds[1].revents & (POLLIN | POLLHUP))) {
            char line[64];
            if (read(STDIN_FILENO, line, sizeof line) >= 0) holding = false;
            for (const xcb_selection_request_event_t& request : held) Answer(request);
            held.clear();
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_SELECTION_CLEAR) return 0;
            if (type == XCB_SELECTION_REQUEST) {
                const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                const bool text = request.target == utf8 || request.target == XCB_ATOM_STRING;
                if (text) Say("request");
                if (request.target == targets) Say("targets");
                if (mode == "silent") {
                    // never answered
                } else if (holding && text) {
                    held.push_back(request);
                } else {
                    Answer(request);
                }
            }
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto& notify = *reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (transfer.Requestor && notify.window == transfer.Requestor && notify.atom == transfer.Property &&
                    notify.state == XCB_PROPERTY_DELETE)
                    SendChunk();
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) return 1;
    }
}
