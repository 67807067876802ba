#pragma once

class QWidget;

namespace Module1 {

// The look the two data-entry controls share: white and with a focus ring
// while editable, grey #E8E8E8 without one while read-only.
void Show_Edit_Look(QWidget& control, bool editable);

} // namespace Module1
