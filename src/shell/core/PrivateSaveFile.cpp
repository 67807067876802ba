#include "shell/core/PrivateSaveFile.h"

#include "shell/core/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace {

// The file's error tells no cause.
bool No_Cause(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError
        || file.errorString() == QCoreApplication::translate("QIODevice", "Unknown error");
}

bool Disk_Full(const QString& folder)
{
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() == 0;
}

} // namespace

// Qt words a system error through qt_error_string, so its words tell the
// cause; a write cut short by a full disk leaves no words, only the disk.
QString File_Failure_Words(const QFileDevice& file)
{
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    const QString said = file.errorString();
    if (said == qt_error_string(ENOSPC) || (No_Cause(file) && Disk_Full(folder)))
        return QStringLiteral("The disk is full.");
    if (said == qt_error_string(EACCES) || said == qt_error_string(EPERM))
        return QStringLiteral("There is no permission to write in %1.").arg(QDir::toNativeSeparators(folder));
    if (No_Cause(file))
        return QStringLiteral("The file could not be written to its end.");
    return said;
}

Private_Save_File::Private_Save_File(const QString& path) : m_file(path)
{
}

bool Private_Save_File::Open()
{
    QDir().mkpath(QFileInfo(m_file.fileName()).absolutePath());
    if (App::Open_Private(m_file))
        return true;
    m_failure = File_Failure_Words(m_file);
    return false;
}

QString Private_Save_File::Failure()
{
    if (!m_failure.isEmpty())
        return m_failure;
    // A write that the disk cut short leaves the rest in the file's buffer
    // and no cause; writing the rest once more meets the cause.
    if (m_file.isOpen())
        m_file.flush();
    m_failure = File_Failure_Words(m_file);
    return m_failure;
}

bool Private_Save_File::Commit()
{
    // The last of the contents goes out before the commit: a failure of that
    // write would not stop the commit.
    if (!m_file.flush()) {
        Failure();
        m_file.cancelWriting();
        return false;
    }
    if (m_file.commit())
        return true;
    m_failure = File_Failure_Words(m_file);
    return false;
}
