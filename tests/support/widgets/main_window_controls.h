#pragma once

#include "mainwindow/winMAIN.h"

#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// One control of the main window as the design gives it: name and index
// (-1 for a single control), the class it must be, where it stands in the
// window's content (a dimension of -1 is not fixed by the design) and
// whether it is shown once the window has opened.
struct Control_Row
{
    const char* name;
    int index;
    const char* kind;
    QRect rect;
    bool shown;
};

constexpr QRect kUnplaced(-1, -1, -1, -1);
// Only the size, or only the height, is fixed.
constexpr QRect Sized(int width, int height) { return QRect(-1, -1, width, height); }

inline QWidget* Control_Of(const winMAIN& window, const Control_Row& row)
{
    return row.index < 0 ? window.Controls().Get<QWidget>(QString::fromLatin1(row.name))
                         : window.Controls().Get<QWidget>(QString::fromLatin1(row.name), row.index);
}

// The control's rectangle in the coordinates of the window's content.
inline QRect Window_Rect(const winMAIN& window, const QWidget& control)
{
    return QRect(control.mapTo(window.centralWidget(), QPoint(0, 0)), control.size());
}

inline std::string Row_Name(const Control_Row& row)
{
    return row.index < 0 ? std::string(row.name) : std::string(row.name) + "(" + std::to_string(row.index) + ")";
}

inline void Expect_Control(const winMAIN& window, const Control_Row& row)
{
    SCOPED_TRACE(Row_Name(row));
    QWidget* control = Control_Of(window, row);
    EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
    const QRect at = Window_Rect(window, *control);
    if (row.rect.x() != -1 || row.rect.y() != -1) {
        EXPECT_EQ(at.topLeft(), row.rect.topLeft());
    }
    if (row.rect.width() != -1) {
        EXPECT_EQ(at.width(), row.rect.width());
    }
    if (row.rect.height() != -1) {
        EXPECT_EQ(at.height(), row.rect.height());
    }
    EXPECT_EQ(!control->isHidden(), row.shown);
}

// Whether a was created before b among the children of their common parent,
// so that b lies above a where they overlap.
inline bool Lies_Below(const QWidget& a, const QWidget& b)
{
    const QObjectList& siblings = a.parent()->children();
    return b.parent() == a.parent() && siblings.indexOf(&a) < siblings.indexOf(&b);
}
