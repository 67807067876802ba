#pragma once

#include "support/test_environment.h"

#include <QWidget>

// Grabs what a control looks like and keeps it for a person to look at.
inline QImage Snapshot(QWidget& widget, const QString& name)
{
    const QImage picture = widget.grab().toImage();
    TestEnvironment::Save_Snapshot(picture, name);
    return picture;
}
