#include "ui/window_manager_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>

namespace corvella {

namespace {

xcb_connection_t* X11Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    free(reply);
    return atom;
}

}  // namespace

void KeepOffTheTaskbar(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    // Qt keeps the states it finds on a window that is not yet shown and adds its own.
    const std::array<xcb_atom_t, 2> states = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(connection);
}

void OfferNoWindowActions(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    // flags, functions, decorations, input mode, status: the functions and the decorations are
    // given, and both are none, so the window has neither actions nor a frame.
    constexpr std::uint32_t FunctionsGiven = 1u << 0;
    constexpr std::uint32_t DecorationsGiven = 1u << 1;
    const std::array<std::uint32_t, 5> hints = {FunctionsGiven | DecorationsGiven, 0, 0, 0, 0};
    const xcb_atom_t motifHints = Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), motifHints, motifHints, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
}

}  // namespace corvella
