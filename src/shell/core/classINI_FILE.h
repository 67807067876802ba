#pragma once

#include <QColor>
#include <QHash>
#include <QString>

// A folder as the settings file keeps it: its full path, empty for no folder.
struct FolderReference
{
    QString path;

    bool operator==(const FolderReference&) const = default;
};

// One text file of "[section]" lines and "key=value" lines, held in memory
// while a caller reads and sets typed values. Sections and keys are matched
// without regard to letter case or surrounding white space; every value is
// kept as text. A missing entry read with a default stores the default's
// text, so that a later Save would write it.
class classINI_FILE
{
public:
    // Keeps the file's path; the file is not touched until Load or Save.
    explicit classINI_FILE(const QString& file);

    bool Get(const QString& section, const QString& key, bool default_value);
    QColor Get(const QString& section, const QString& key, const QColor& default_value);
    double Get(const QString& section, const QString& key, double default_value);
    FolderReference Get(const QString& section, const QString& key, const FolderReference& default_value);
    qint32 Get(const QString& section, const QString& key, qint32 default_value);
    float Get(const QString& section, const QString& key, float default_value);
    QString Get(const QString& section, const QString& key, const QString& default_value);
    // A string literal would silently pick the Boolean variant.
    bool Get(const QString& section, const QString& key, const char* default_value) = delete;

    // Replaces every entry by those of the file; a missing or unreadable file
    // leaves no entries. Malformed lines are skipped.
    void Load();
    // Replaces the file by the entries, sorted, in one step: a failed write
    // leaves the old file as it was. False when nothing was written.
    bool Save();

    void Put(const QString& section, const QString& key, bool value);
    void Put(const QString& section, const QString& key, const QColor& value);
    void Put(const QString& section, const QString& key, double value);
    // No folder stores no entry, so the key's default applies when read.
    void Put(const QString& section, const QString& key, const FolderReference& value);
    void Put(const QString& section, const QString& key, qint32 value);
    void Put(const QString& section, const QString& key, float value);
    void Put(const QString& section, const QString& key, const QString& value);
    void Put(const QString& section, const QString& key, const char* value) = delete;

    void Remove(const QString& section, const QString& key);

private:
    void Clear();
    static QString Real_Key(const QString& section, const QString& key);
    QByteArray Text() const;

    QString FileInfo;
    QHash<QString, QString> INI_Data;
};
