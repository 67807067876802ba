#pragma once

#include "support/recording_page_device.h"

#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <memory>

// The texts a widget draws as it paints itself, in drawing order.
inline QStringList Drawn_Texts(QWidget& widget)
{
    const auto drawing = std::make_shared<Recorded_Drawing>();
    {
        Recording_Page_Device device(drawing, 96, Letter_Layout());
        QPainter painter(&device);
        widget.render(&painter);
    }
    return drawing->Texts();
}
