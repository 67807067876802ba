/*
 * Creates or restyles standard widgets for the main window: labels, fixed-row single-selection
 * tables with hidden headers, icon-only tool buttons, untitled group boxes and framed text fields,
 * each created with the given parent. Text sizes are set in pixels on a copy of the control's
 * font. For lists and text fields, a size of 0 or less leaves the font as it is.
 */
#include "fields/controls/control_making.h"

#include "shell/core/InterfacePictures.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QToolButton>

namespace MainWindowControls {

namespace {
constexpr QSize kBevelButton{24, 24};
constexpr QSize kIcon{16, 16};
} // namespace

void Place(QWidget& control, const QRect& window_rect, const QPoint& origin)
{
    // Subtracts origin to turn window coordinates into the parent's: a rect at (120,50) with
    // origin (100,40) is placed at (20,10).
    control.setGeometry(window_rect.translated(-origin));
}

void Set_Text_Size(QWidget& control, int size)
{
    QFont font = control.font();
    font.setPixelSize(size);
    control.setFont(font);
}

QLabel* Make_Label(QWidget* parent, const QString& text, int size, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    // Vertical centring is always added to whatever horizontal alignment the caller gives.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(false);
    Set_Text_Size(*label, size);
    QPalette palette = label->palette();
    // Label text is forced to black whatever the inherited palette says.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

void Set_Italic(QWidget& control)
{
    QFont font = control.font();
    font.setItalic(true);
    control.setFont(font);
}

void Make_Opaque(QWidget& control)
{
    control.setAutoFillBackground(true);
}

QTableWidget* Make_List(QWidget* parent, int columns, int row_height, int size)
{
    auto* list = new QTableWidget(0, columns, parent);
    Set_List_Look(list, row_height, size);
    return list;
}

void Set_List_Look(QTableView* list, int row_height, int size)
{
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    // Every row takes row_height and cannot be resized; columns are fixed too, and the last one
    // does not stretch to fill the width.
    list->verticalHeader()->setDefaultSectionSize(row_height);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setStretchLastSection(false);
    // Narrow columns (a check box) keep their width whatever the text size.
    list->horizontalHeader()->setMinimumSectionSize(1);
    // Clicks select one whole row at a time, and cells are never edited in place.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // There is no horizontal scrolling, so the column widths must fit the list's width.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setGridStyle(Qt::DotLine);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setDragEnabled(false);
    if (size > 0)
        Set_Text_Size(*list, size);
}

QToolButton* Make_Bevel_Button(QWidget* parent, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QPixmap::fromImage(Pictures::named(icon)));
    // The icon is drawn at 16 by 16 inside a 24 by 24 button that shows the icon only.
    button->setIconSize(kIcon);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setCheckable(false);
    button->resize(kBevelButton);
    return button;
}

QGroupBox* Make_Group(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setTitle(QString());
    return group;
}

QLineEdit* Make_Text_Field(QWidget* parent, int size)
{
    auto* field = new QLineEdit(parent);
    field->setFrame(true);
    if (size > 0)
        Set_Text_Size(*field, size);
    return field;
}

} // namespace MainWindowControls
