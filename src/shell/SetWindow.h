#pragma once

class QMainWindow;

namespace SetWindow {

// Gives the window a strip along its top and one along its bottom edge,
// drawn in the look of the window frame so that the top strip continues the
// title bar. The strips lie under the content's own controls. A thickness
// of 0 or less leaves that edge as it was; a later call changes only the
// edges it gives a thickness. The main window calls it on itself when it
// opens, with 56 (its toolbar strip) and 0.
void SetRoundWindowTopBottom(QMainWindow& window, int top, int bottom);

} // namespace SetWindow
