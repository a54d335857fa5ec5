#pragma once

class QWidget;

namespace corvella {

// Requests to the window manager through the standard X11 hints, for windows that Qt's flags
// cannot describe. Each creates the window's native window, so call them once its flags are
// set, before it is shown. On other platforms, and without a window manager, they do nothing.

// No taskbar button and no pager entry (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER).
void KeepOffTheTaskbar(QWidget* window);

// None of the window manager's own ways to move, resize, minimise, maximise or close the window,
// such as Alt+drag, and no frame round it (the Motif hints' functions and decorations, all left
// out).
void OfferNoWindowActions(QWidget* window);

}  // namespace corvella
