#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The file types that the file choosers and drop targets filter by.
namespace FileTypes {

// One named file type: its extensions (each with its leading dot) and the
// macOS type and creator codes, which only mean something on macOS.
struct FileType
{
    QString name;
    QStringList extensions;
    QString typeCode;
    QString creatorCode;

    // Whether the file name ends in one of the extensions, as a whole
    // extension and without regard to case: "x.JPG" is a JPEG, "x.pe" is not.
    bool Matches(const QString& fileName) const;
    // A name filter for a file dialog, e.g. "VCard (*.vcf)".
    QString Dialog_Filter() const;
};

// Whether the file is of any of the types.
bool Matches(const QString& fileName, const QList<FileType>& types);
// One dialog filter line offering the files of all the types together.
QString Dialog_Filter(const QList<FileType>& types);

} // namespace FileTypes

// The picture types read for the record photo.
namespace FileTypes1 {
FileTypes::FileType Jpeg();
FileTypes::FileType Png();
// Both, in the order Jpeg, Png.
QList<FileTypes::FileType> Types();
} // namespace FileTypes1

// The program's transfer file and vCard files, for the two import choosers.
namespace FileTypes2 {
FileTypes::FileType Export();
FileTypes::FileType VCard();
} // namespace FileTypes2

// The picture types the photo well accepts as drops.
namespace FileTypes3 {
// The names of the set's types, each followed by ";".
QString All();
QList<FileTypes::FileType> Types();
} // namespace FileTypes3
