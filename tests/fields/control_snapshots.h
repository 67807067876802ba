#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

// Saves what a control looks like under the temporary folder, so that a
// person can look at it after the tests ran.
inline QString Save_Snapshot(const QImage& picture, const QString& name)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("holdvex_controls"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    picture.save(path);
    return path;
}

inline QImage Snapshot(QWidget& widget, const QString& name)
{
    const QImage picture = widget.grab().toImage();
    Save_Snapshot(picture, name);
    return picture;
}
