#pragma once
// Switching the desktop's input method on for a box that takes Japanese input and off for one
// that takes direct input, as a box says it should be, not only whether it may be.
//
// On Linux a box that takes an input method does not turn it on: fcitx5 and ibus start
// inactive, and a pupil would type romaji. fcitx5 can be told through its controller
// interface on the session bus (org.fcitx.Fcitx5, /controller, org.fcitx.Fcitx.Controller1:
// Activate and Deactivate act on the focused input context). ibus offers a program no such
// switch for the focused box; there a box only answers whether it takes the input method.
// Where neither runs (or there is no session bus, as under the offscreen platform) nothing
// is sent.

namespace quiz::qt {

// Asks the input method, shortly after the focus has settled, to be on (`japanese`) or off
// for the box that has the focus.
void switchInputMethod(bool japanese);

} // namespace quiz::qt
