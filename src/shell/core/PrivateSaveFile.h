#pragma once

#include <QSaveFile>
#include <QString>

class QFileDevice;
class QIODevice;

// A file of the user's records that leaves the program (an export): written
// beside its place and put there only once whole, so that a failure leaves
// an older file of that name as it was and nothing of the new one; private
// to its owner from the moment it exists (see private_files.h). Each failure
// is kept in words the user can act on.
class Private_Save_File
{
public:
    explicit Private_Save_File(const QString& path);

    // Makes the folder when it is missing and opens the file.
    bool Open();
    // Where the contents go once the file is open.
    QIODevice& Device() { return m_file; }
    // Puts the file in its place when every byte written has reached it.
    bool Commit();
    // Why opening, a write or the commit failed.
    QString Failure();
    QString Path() const { return m_file.fileName(); }

private:
    QSaveFile m_file;
    QString m_failure;
};

// What went wrong with a file, for the user: a full disk and a refused
// permission said plainly, anything else in the system's words.
QString File_Failure_Words(const QFileDevice& file);
