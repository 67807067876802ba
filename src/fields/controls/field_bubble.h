#pragma once

class QString;
class QWidget;

// The error bubble of an entry control, under the control in its own
// window: the entry page's bubble on the entry page, the window's own
// bubble elsewhere (an editor), kept inside that window's right edge. It
// starts at the control's left, or lies centred under it, clear of what
// stands at either end below it; a centred one that would hide another
// field there lies over the control's own lower edge.
void Show_Field_Bubble(QWidget& control, const QString& message, bool centred = false);
// Hides the bubble when it stands by that control.
void Hide_Field_Bubble(const QWidget& control);
