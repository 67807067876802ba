#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace Painter {

struct SheetItem
{
    QString name;
    QImage picture;
    bool marked;
};

// Pictures side by side with their names, for looking the set over: marked
// pictures are shown without their white, on the grey of the window ground
// and on a dark ground. Pictures are enlarged by zoom, large ones fitted.
QImage contactSheet(const QList<SheetItem>& items, int zoom);

} // namespace Painter
