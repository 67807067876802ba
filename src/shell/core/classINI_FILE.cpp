#include "shell/core/classINI_FILE.h"

#include "fields/messages.h"
#include "shell/core/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The number a text begins with, 0 when it begins with none: a hand-edited
// "12 minutes" still reads as 12.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    return match.hasMatch() ? match.captured(0).toDouble() : 0.0;
}

qint32 toInteger(double number)
{
    // Whole numbers only: the fraction is dropped, and a number out of range
    // takes the nearest end of it.
    const double whole = std::trunc(number);
    return qint32(std::clamp(whole, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

// Two characters of a colour's text read as one hexadecimal component; the
// digits stop at the first character that is not one.
int colourComponent(const QString& text, qsizetype position)
{
    int value = 0;
    for (const QChar c : text.mid(position, 2)) {
        bool ok = false;
        const int digit = QString(c).toInt(&ok, 16);
        if (!ok)
            break;
        value = value * 16 + digit;
    }
    return value;
}

QString floatingText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString colourText(const QColor& colour)
{
    return QStringLiteral("&h") + QString::number(colour.rgb() & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

QString encodeFolder(const FolderReference& folder)
{
    return QString::fromLatin1(folder.path.toUtf8().toBase64());
}

// A stored folder back to its path. Text that is not Base64 of an absolute
// UTF-8 path names no folder. A folder that does not exist (an unplugged
// disk) is still a folder: whoever uses it finds out.
FolderReference resolveFolder(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = utf8.decode(decoded.decoded);
    if (utf8.hasError() || path.contains(QChar(0)) || !QDir::isAbsolutePath(path))
        return {};
    return {path};
}

bool isSectionLine(const QString& line)
{
    return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2;
}

} // namespace

classINI_FILE::classINI_FILE(const QString& file)
    : FileInfo(file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath())
{
}

QString classINI_FILE::Real_Key(const QString& section, const QString& key)
{
    return section.toUpper().trimmed() + QLatin1Char('/') + key.toLower().trimmed();
}

QString classINI_FILE::Get(const QString& section, const QString& key, const QString& default_value)
{
    const auto found = INI_Data.constFind(Real_Key(section, key));
    if (found != INI_Data.cend())
        return *found;
    const QString stored = default_value.trimmed();
    if (!stored.isEmpty())
        Put(section, key, stored);
    return default_value;
}

bool classINI_FILE::Get(const QString& section, const QString& key, bool default_value)
{
    const QString text = Get(section, key, default_value ? QStringLiteral("True") : QStringLiteral("False"));
    return text.toUpper() == QLatin1String("TRUE");
}

qint32 classINI_FILE::Get(const QString& section, const QString& key, qint32 default_value)
{
    return toInteger(leadingNumber(Get(section, key, QString::number(default_value))));
}

double classINI_FILE::Get(const QString& section, const QString& key, double default_value)
{
    return leadingNumber(Get(section, key, floatingText(default_value)));
}

float classINI_FILE::Get(const QString& section, const QString& key, float default_value)
{
    return float(leadingNumber(Get(section, key, floatingText(default_value))));
}

QColor classINI_FILE::Get(const QString& section, const QString& key, const QColor& default_value)
{
    // "&h" and the red, green and blue components; what stands before them
    // is not looked at.
    const QString text = Get(section, key, colourText(default_value));
    return QColor(colourComponent(text, 2), colourComponent(text, 4), colourComponent(text, 6));
}

FolderReference classINI_FILE::Get(const QString& section, const QString& key, const FolderReference& default_value)
{
    return resolveFolder(Get(section, key, encodeFolder(default_value)));
}

void classINI_FILE::Put(const QString& section, const QString& key, const QString& value)
{
    INI_Data.insert(Real_Key(section, key), value);
}

void classINI_FILE::Put(const QString& section, const QString& key, bool value)
{
    Put(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void classINI_FILE::Put(const QString& section, const QString& key, qint32 value)
{
    Put(section, key, QString::number(value));
}

void classINI_FILE::Put(const QString& section, const QString& key, double value)
{
    Put(section, key, floatingText(value));
}

void classINI_FILE::Put(const QString& section, const QString& key, float value)
{
    Put(section, key, floatingText(value));
}

void classINI_FILE::Put(const QString& section, const QString& key, const QColor& value)
{
    Put(section, key, colourText(value));
}

void classINI_FILE::Put(const QString& section, const QString& key, const FolderReference& value)
{
    if (value.path.isEmpty())
        Remove(section, key);
    else
        Put(section, key, encodeFolder(value));
}

void classINI_FILE::Remove(const QString& section, const QString& key)
{
    INI_Data.remove(Real_Key(section, key));
}

void classINI_FILE::Clear()
{
    INI_Data.clear();
}

void classINI_FILE::Load()
{
    Clear();
    if (FileInfo.isEmpty())
        return;
    QFile file(FileInfo);
    if (!file.open(QIODevice::ReadOnly))
        return;

    // Read whole and cut into lines here: a stream grows a line of many
    // megabytes a piece at a time, copying it at each piece. Always UTF-8:
    // stray bytes that look like a UTF-16 byte-order mark must not turn the
    // rest of the file into noise. A UTF-8 one left by an editor is dropped.
    const QByteArray text = file.readAll();
    QString section;
    qsizetype start = 0;
    for (bool first = true; start < text.size(); first = false) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QString line = QString::fromUtf8(text.constData() + start, end - start);
        start = end + 1;
        if (first && line.startsWith(QChar::ByteOrderMark))
            line.remove(0, 1);
        line = line.trimmed();
        if (isSectionLine(line)) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // Lines outside a named section, without "=", or with nothing on one
        // side of it carry no entry.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (section.isEmpty() || equals < 1 || equals >= line.size() - 1)
            continue;
        Put(section, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
}

QByteArray classINI_FILE::Text() const
{
    QStringList keys = INI_Data.keys();
    keys.sort();
    const QString eol = Module1::EOL();
    QString text;
    QString previousSection;
    for (const QString& entry : keys) {
        const qsizetype slash = entry.indexOf(QLatin1Char('/'));
        const QString section = QLatin1Char('[') + entry.left(slash).trimmed().toUpper() + QLatin1Char(']');
        if (section != previousSection) {
            text += eol + section + eol;
            previousSection = section;
        }
        text += entry.mid(slash + 1).trimmed().toLower() + QLatin1Char('=') + INI_Data.value(entry) + eol;
    }
    return text.toUtf8();
}

bool classINI_FILE::Save()
{
    if (FileInfo.isEmpty())
        return false;
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(FileInfo);
    if (!App::Open_Private(file))
        return false;
    // A full disk shows as a short write or a failed flush, which the commit
    // alone does not always notice: the whole text must be out before the
    // file takes the old one's place.
    const QByteArray text = Text();
    if (file.write(text) != text.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
