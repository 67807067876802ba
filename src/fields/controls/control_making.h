#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QToolButton;
class QWidget;

// Small makers of the plain controls that the main window and its pages
// share, so that every page gets the same look for the same kind.
namespace MainWindowControls {

// The pages lie below the 56-pixel top strip of the window's content.
inline constexpr int kStripHeight = 56;
inline constexpr QPoint kPageOrigin{0, kStripHeight};

// Places a control by its rectangle in window coordinates; origin is where
// its parent's top-left corner lies in the window.
void Place(QWidget& control, const QRect& window_rect, const QPoint& origin);

// The design's text sizes are points of a 72-dpi screen: pixels here, so
// that text keeps its size against the controls around it.
void Set_Text_Size(QWidget& control, int size);

// A single-line, unselectable label with a transparent ground.
QLabel* Make_Label(QWidget* parent, const QString& text, int size, Qt::Alignment alignment);
// The control's font in italics.
void Set_Italic(QWidget& control);
// Lays an opaque ground under a label (the parent's window colour).
void Make_Opaque(QWidget& control);

// A multi-column list with one selected row at most, no heading row of its
// own (a drawn title bar stands over it), no horizontal scroll bar, rows
// that cannot be edited in place, and dotted grid lines.
QTableWidget* Make_List(QWidget* parent, int columns, int row_height, int size);
// The same look for a view over a model of the program's own.
void Set_List_Look(QTableView* list, int row_height, int size);

// A 24 x 24 button that shows only its icon, an interface picture.
QToolButton* Make_Bevel_Button(QWidget* parent, const QString& icon);

// A group box without a caption.
QGroupBox* Make_Group(QWidget* parent);

// A bordered single-line field.
QLineEdit* Make_Text_Field(QWidget* parent, int size);

} // namespace MainWindowControls
