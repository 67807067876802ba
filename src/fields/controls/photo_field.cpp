/*
 * Gets a picture into the entry page's photo well, or clears it. A path, either given or asked of
 * the installed chooser, must pass the existence, hidden-file and extension checks; readPhoto then
 * decodes it and hands the image to the QImage overload. That overload refuses a picture whose
 * stored text is longer than the transfer limit, and otherwise sets the well and marks both the
 * well and the record as changed. Photo_Delete clears the well the same way. Failures the user
 * should know of are reported through myMsgBox, and the chooser's folder is kept in the options.
 */
#include "fields/controls/photo_field.h"

#include "fields/controls/myCANVAS.h"
#include "fields/messages.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "fields/controls/entry_page_host.h"
#include "exchange/core/transfer_limits.h"
#include "shell/core/FileTypes.h"
#include "shell/core/modOPTIONS.h"

#include <QFileInfo>
#include <QImageReader>

namespace Module1 {

namespace {

// True only when the text after the last dot names one of Image_Extensions' '|'-separated entries,
// in any case. "Trip.JPG" checks "JPG", while "notes" (no dot) and "photo." (an empty extension)
// give false.
bool hasPictureExtension(const QString& display_name)
{
    const qsizetype dot = display_name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = display_name.mid(dot + 1);
    if (extension.isEmpty())
        return false;
    const QStringList accepted = Image_Extensions.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return accepted.contains(extension, Qt::CaseInsensitive);
}

// Why a picture file of an accepted type gave no picture, for the user.
QString unreadableMessage(const QString& name, const QSize& size)
{
    // The megabyte limit, divided by four, gives a count of pixels; the message divides it by
    // 1,000,000 in whole numbers to show it as megapixels.
    const qint64 largest_pixels = qint64(kLargestPictureMB) * 1024 * 1024 / 4;
    // An invalid size means even the header could not be read, so such a file gets the
    // damaged-file message rather than the size one.
    if (size.isValid() && qint64(size.width()) * size.height() > largest_pixels) {
        return QStringLiteral("!The photo is too large to open^%1 is %2 x %3 pixels; photos of up to %4 "
                              "megapixels can be opened.")
            .arg(name)
            .arg(size.width())
            .arg(size.height())
            .arg(largest_pixels / 1000000);
    }
    return QStringLiteral("!The photo could not be read^%1 is damaged or is not a JPEG or PNG picture.").arg(name);
}

// Reads a photo file; says so when it gives no picture.
QImage readPhoto(const QFileInfo& file)
{
    Allow_Large_Pictures();
    QImageReader reader(file.filePath());
    // The size comes from the header before decoding, so the too-large message can still quote the
    // dimensions when read() fails.
    const QSize size = reader.size();
    const QImage picture = reader.read();
    if (picture.isNull())
        myMsgBox(unreadableMessage(file.fileName(), size));
    return picture;
}

// Whether the picture's stored form can travel in a transfer file; says why
// not when it cannot, so that no record holds a photo its export would lose.
bool fitsATransferFile(const QImage& picture)
{
    // The limit is compared with the character count of the stored text. The message shows the
    // stored size with one decimal and the limit with none; for example, 13,107,200 characters
    // shows as 12.5 MB.
    const qsizetype stored = Stored_Picture_Text(picture).size();
    if (stored <= modTOOLS::kLongestTransferValue)
        return true;
    constexpr double kMB = 1024 * 1024;
    myMsgBox(QStringLiteral("!The photo is too large to keep^The picture of %1 x %2 pixels takes %3 MB stored; a photo "
                            "may take up to %4 MB, so that an export can carry it.")
                 .arg(picture.width())
                 .arg(picture.height())
                 .arg(stored / kMB, 0, 'f', 1)
                 .arg(modTOOLS::kLongestTransferValue / kMB, 0, 'f', 0));
    return false;
}

} // namespace

Photo_File_Chooser_Seam& Photo_File_Chooser()
{
    // The default chooser answers an empty path, so until the program installs its dialog,
    // Photo_Add with no file returns false without asking.
    static Photo_File_Chooser_Seam seam([](const QString&, const QString&, const QStringList&) { return QString(); });
    return seam;
}

bool Photo_Add(const QString& file)
{
    QString path = file;
    if (path.isEmpty()) {
        // The type names come from Get_FileType_Info(2), split back into a list at its semicolons.
        path = Photo_File_Chooser()(QStringLiteral("Open Image File"), modOPTIONS::optionLastDirectory,
                         Get_FileType_Info(2).split(QLatin1Char(';')));
        if (path.isEmpty() || !QFileInfo::exists(path))
            return false;
        // Remembered before the file is tested, so a rejected file still moves it.
        modOPTIONS::optionLastDirectory = QFileInfo(path).absolutePath();
    }
    const QFileInfo info(path);
    // A given path is checked here as well as a chosen one. Directories and names that start with
    // a dot give no photo.
    if (!info.exists() || info.isDir() || info.fileName().startsWith(QLatin1Char('.')))
        return false;
    if (!hasPictureExtension(info.fileName()))
        return false;
    // A file that does not decode gives no picture, and so false.
    return Photo_Add(readPhoto(info));
}

bool Photo_Add(const QImage& picture)
{
    // Null when the entry page has no photo well; nothing is set then.
    myCANVAS* well = entryPage().inp_PHOTO();
    if (picture.isNull() || !well || !fitsATransferFile(picture))
        return false;
    well->Image(picture);
    // Both the well's own flag and the record's changed state are set, and update() schedules a
    // repaint with the new picture.
    well->Changed = true;
    well->update();
    Set_Record_Changed(true);
    return true;
}

void Photo_Delete()
{
    myCANVAS* well = entryPage().inp_PHOTO();
    if (!well)
        return;
    // An empty QImage clears the well. As with adding, the well and the record are marked changed
    // even when the well held nothing.
    well->Image(QImage());
    well->Changed = true;
    well->update();
    Set_Record_Changed(true);
}

QString Get_FileType_Info(int kind)
{
    QString extensions;
    QString filter;
    for (const FileTypes::FileType& type : FileTypes1::Types()) {
        // Each type adds its extensions joined by ';' and closed by '|'. Afterwards the dots are
        // removed and every ';' becomes '|', so {".jpg",".jpeg"} and {".png"} give
        // "jpg|jpeg|png|".
        extensions += type.extensions.join(QLatin1Char(';')) + QLatin1Char('|');
        filter += type.name + QLatin1Char(';');
    }
    extensions.remove(QLatin1Char('.'));
    extensions.replace(QLatin1Char(';'), QLatin1Char('|'));
    // Drops the trailing ';' after the last name; with no types, both strings stay empty.
    filter.chop(1);
    switch (kind) {
    case 1: return extensions;
    case 2: return filter;
    default: return QStringLiteral("?");
    }
}

} // namespace Module1
