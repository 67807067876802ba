/*
 * Keeps every file type as a row of one constant table and builds FileType values from those rows
 * anew on each call; FileTypes1, FileTypes2 and FileTypes3 pick rows by set and entry name. A
 * row's ";"-separated extension text becomes the list that Matches compares without regard to case
 * and that the dialog filters turn into "*" patterns. JPEG and PNG appear in two sets with
 * different type codes, so a lookup needs both the set and the entry name.
 */
#include "shell/core/FileTypes.h"

#include <QFileInfo>

namespace FileTypes {

namespace {

// Photo rows serve FileTypes1, Transfer rows FileTypes2 and Drop rows FileTypes3.
enum class Set { Photo = 1, Transfer = 2, Drop = 3 };

struct Row
{
    Set set;
    const char* entry;
    const char* name;
    const char* extensions; // each with its dot, separated by ";"
    const char* typeCode;
    const char* creatorCode;
};

// Every file type, in registration order.
constexpr Row kTypes[] = {
    {Set::Photo, "Jpeg", "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPGf", "prvw"},
    {Set::Photo, "Png", "image/png", ".png", "5678", "ogle"},
    {Set::Transfer, "Export", "Export", ".qmholdvex", "XXXX", "XXXX"},
    {Set::Transfer, "VCard", "VCard", ".vcf", "ZZZZ", "ZZZZ"},
    {Set::Drop, "Jpeg", "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"},
    {Set::Drop, "Png", "image/png", ".png", "PNGf", "ogle"},
};

FileType fromRow(const Row& row)
{
    // ".jfif;.jpe;.jpeg;.jpg" becomes four list entries, each keeping its dot.
    return {QLatin1String(row.name), QString::fromLatin1(row.extensions).split(QLatin1Char(';')),
            QLatin1String(row.typeCode), QLatin1String(row.creatorCode)};
}

FileType entry(Set set, const char* name)
{
    for (const Row& row : kTypes) {
        // The first row with both the set and the entry name wins; an unknown name gives a
        // FileType with all fields empty, whose empty extension list matches no file.
        if (row.set == set && qstrcmp(row.entry, name) == 0)
            return fromRow(row);
    }
    return {};
}

QList<FileType> types(Set set)
{
    QList<FileType> found;
    for (const Row& row : kTypes) {
        // Table order is kept, so the Photo set gives Jpeg, then Png.
        if (row.set == set)
            found << fromRow(row);
    }
    return found;
}

QString patterns(const QStringList& extensions)
{
    QStringList globs;
    for (const QString& extension : extensions)
        globs << QLatin1Char('*') + extension;
    return globs.join(QLatin1Char(' '));
}

} // namespace

bool FileType::Matches(const QString& fileName) const
{
    // The extension is what follows the last dot of the file's own name, so
    // a dot in a folder name counts for nothing.
    const QString ownName = QFileInfo(fileName).fileName();
    const qsizetype dot = ownName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // The extension keeps its dot and is only the last one: "a.tar.gz" yields ".gz", and a name
    // that is all extension, such as ".png", counts as a PNG.
    const QString extension = ownName.mid(dot);
    for (const QString& own : extensions) {
        if (extension.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FileType::Dialog_Filter() const
{
    // For the Photo JPEG row: "image/jpeg (*.jfif *.jpe *.jpeg *.jpg)".
    return name + QStringLiteral(" (") + patterns(extensions) + QLatin1Char(')');
}

bool Matches(const QString& fileName, const QList<FileType>& types)
{
    for (const FileType& type : types) {
        if (type.Matches(fileName))
            return true;
    }
    return false;
}

QString Dialog_Filter(const QList<FileType>& types)
{
    QStringList names;
    QStringList extensions;
    for (const FileType& type : types) {
        names << type.name;
        extensions << type.extensions;
    }
    // The Photo set gives "image/jpeg;image/png (*.jfif *.jpe *.jpeg *.jpg *.png)": names joined
    // by ";", all extensions in one pattern list.
    return names.join(QLatin1Char(';')) + QStringLiteral(" (") + patterns(extensions) + QLatin1Char(')');
}

} // namespace FileTypes

namespace FileTypes1 {
FileTypes::FileType Jpeg() { return FileTypes::entry(FileTypes::Set::Photo, "Jpeg"); }
FileTypes::FileType Png() { return FileTypes::entry(FileTypes::Set::Photo, "Png"); }
QList<FileTypes::FileType> Types() { return FileTypes::types(FileTypes::Set::Photo); }
} // namespace FileTypes1

namespace FileTypes2 {
FileTypes::FileType Export() { return FileTypes::entry(FileTypes::Set::Transfer, "Export"); }
FileTypes::FileType VCard() { return FileTypes::entry(FileTypes::Set::Transfer, "VCard"); }
} // namespace FileTypes2

namespace FileTypes3 {
// The unqualified Types here is FileTypes3::Types, the Drop set, so the result is
// "image/jpeg;image/png;", the last name also followed by ";".
QString All()
{
    QString names;
    for (const FileTypes::FileType& type : Types())
        names += type.name + QLatin1Char(';');
    return names;
}

QList<FileTypes::FileType> Types() { return FileTypes::types(FileTypes::Set::Drop); }
} // namespace FileTypes3
