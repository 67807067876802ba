/*
 * Turns a Qt key press into the one-character text the key handlers read: the named keys map to
 * fixed control codes, any other key passes its typed text through, and a control character typed
 * with a letter key becomes that capital letter.
 */
#include "fields/key_text.h"

#include <QKeyEvent>

namespace Module1 {

QString Key_Text(const QKeyEvent& event)
{
    const auto control = [](int code) { return QString(QChar(code)); };
    switch (event.key()) {
    case Qt::Key_Enter: return control(3);
    case Qt::Key_Return: return control(13);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return control(9);
    case Qt::Key_Backspace: return control(8);
    case Qt::Key_Delete: return control(127);
    case Qt::Key_Escape: return control(27);
    case Qt::Key_Left: return control(28);
    case Qt::Key_Right: return control(29);
    case Qt::Key_Up: return control(30);
    case Qt::Key_Down: return control(31);
    case Qt::Key_Home: return control(1);
    case Qt::Key_End: return control(4);
    case Qt::Key_PageUp: return control(11);
    case Qt::Key_PageDown: return control(12);
    default: break;
    }
    const QString text = event.text();
    // Only a lone character below 32, or 127, counts as a control character.
    const bool control_character = text.size() == 1 && (text.at(0).unicode() < 32 || text.at(0).unicode() == 127);
    if (!control_character)
        return text;
    // Qt::Key_A to Qt::Key_Z equal the capitals' character codes, so the key code is the letter
    // itself.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QString(QChar(event.key()));
    return QString();
}

} // namespace Module1
