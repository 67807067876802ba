#pragma once

#include <QString>

class QKeyEvent;

namespace Module1 {

// The key of a key press as the hosts' key handlers read it: the typed
// character, or a control character for the keys that type none (3 Enter,
// 13 Return, 9 Tab, 8 Backspace, 127 Delete, 27 Escape, 28-31 the arrows
// left, right, up, down, 1 Home, 4 End, 11 Page Up, 12 Page Down). Only
// those keys give a control character: a letter typed with Control held is
// named by its capital (Control-C is "C", never the 3 of Enter), and any
// other key whose text is a control character gives nothing.
QString Key_Text(const QKeyEvent& event);

} // namespace Module1
