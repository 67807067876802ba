/*
 * Finds the picture for a category table. Get_Table_ICON first looks the table up, ignoring case,
 * in a fixed list of built-in icon names for the large and small sets. Failing that, a table named
 * like a user category goes to Get_USER_ICON, and anything else gets a green square or nothing.
 * Get_USER_ICON prefers a PNG named after the table in the user icon folder and otherwise draws
 * the category's number onto the default user picture. Both user paths keep their results in
 * static caches that last the whole run.
 */
#include "fields/category_icons.h"

#include "fields/number_badge.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <unordered_map>

namespace Module1 {

namespace {

// One row of the lookup: the table name, then the interface picture names of its large and small
// icon.
struct TableIcons
{
    const char* table;
    const char* large;
    const char* small;
};

const TableIcons kTableIcons[] = {
    {"RECIPES", "icon2_recipe", "icon_recipe"},
    {"BANK_ACCOUNTS", "icon2_bank", "icon_bank"},
    {"HARDWARE", "icon2_computer", "icon_computer"},
    {"CREDIT_CARDS", "icon2_creditcard", "icon_creditcard"},
    {"VEHICLES", "icon2_car", "icon_car"},
    {"NETWORKS", "icon2_network", "icon_network"},
    {"SOFTWARE", "icon2_software", "icon_software"},
    {"INSURANCE", "icon2_insure", "icon_insure"},
    {"WEBSITES", "icon2_website", "icon_website"},
    {"DOMAINS", "icon2_domain", "icon_domain"},
    {"INVENTORY", "icon2_home", "icon_home"},
    {"CONTACTS", "icon2_contact", "icon_contact"},
    {"JUST_NOTES", "icon2_notes", "icon_notes"},
    {"MEDICATIONS", "icon2_medical", "icon_medical"},
    {"STOCK_401K", "icon2_stocks", "icon_stock"},
    {"ZDOC_BIRTH", "icon2_birth", "icon_birth"},
    {"ZDOC_DIPLOMA", "icon2_diploma", "icon_diploma"},
    {"ZDOC_DRIVER", "icon2_driver", "icon_driver"},
    {"ZDOC_IDCARD", "icon2_id", "icon_id"},
    {"ZDOC_MARRIAGE", "icon2_marriage", "icon_marriage"},
    {"ZDOC_PASSPORT", "icon2_passport", "icon_passport"},
    {"ZDOC_PENSION", "icon2_pension", "icon_pension"},
    {"ZDOC_SSN", "icon2_ssn", "icon_ssn"},
    {"ZDOC_DOCUMENT", "icon2_document", "icon_document"},
    {"DOCUMENTS", "icon2_briefcase", "icon_briefcase"},
};

const QColor kUserBadgeTop(0xFF, 0x9B, 0x9B);
const QColor kUserBadgeBottom(0xFF, 0x00, 0x00);

// True only for "USER_" in any case followed by one digit from 1 to 8: "user_3" passes, while
// "USER_9" and "USER_10" fail.
bool isUserTable(const QString& table)
{
    if (table.size() != 6 || !table.startsWith(QLatin1String("USER_"), Qt::CaseInsensitive))
        return false;
    const QChar n = table.at(5);
    return n >= QLatin1Char('1') && n <= QLatin1Char('8');
}

// Built once on the first call, so every unlisted table in the large set gets the same 128 x 128
// fill.
QImage unlistedLarge()
{
    static const QImage green = [] {
        QImage square(128, 128, QImage::Format_ARGB32);
        square.fill(QColor(0x00, 0xFF, 0x00));
        return square;
    }();
    return green;
}

// A user's icon file as last read, kept while the file is unchanged.
struct UserFile
{
    QDateTime modified;
    qint64 size = -1;
    QImage picture;   // null when the file could not be read as a picture
};

// Cached by path. A path that is no longer a regular file drops its entry and gives a null
// picture. Otherwise the file is read again only when its modification time or size differs from
// the recorded one, so a file that cannot be read gives a null picture without being read again
// until it changes.
QImage userFile(const QString& path)
{
    static QHash<QString, UserFile> kept;
    const QFileInfo info(path);
    if (!info.isFile()) {
        kept.remove(path);
        return QImage();
    }
    // A new entry starts with size -1, which no file has, so the first look always reads the file.
    UserFile& entry = kept[path];
    if (entry.modified != info.lastModified() || entry.size != info.size()) {
        entry.modified = info.lastModified();
        entry.size = info.size();
        entry.picture = QImageReader(path).read();
    }
    return entry.picture;
}

// The default user picture with the category's number in a red badge at its
// lower right corner, drawn on a copy: the shared picture is never touched.
QImage numberedDefault(int n, bool large)
{
    const QImage base = Pictures::named(large ? QStringLiteral("icon2_user1") : QStringLiteral("icon_user1"));
    if (base.isNull())
        return base;
    struct Key
    {
        qint64 base;
        int n;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.base, k.n); }
    };
    // Keyed by the shared picture's cache key as well as the number, so a replaced interface
    // picture gets a freshly drawn badge instead of the old result.
    static std::unordered_map<Key, QImage, KeyHash> kept;
    const Key key{base.cacheKey(), n};
    if (const auto it = kept.find(key); it != kept.end())
        return it->second;

    QImage icon = base.copy().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage badge = Make_Badge(n, large ? 48 : 16, kUserBadgeTop, kUserBadgeBottom);
    // The large badge sits 2 pixels in from the right and bottom edges; the small one touches
    // them.
    const int inset = large ? 2 : 0;
    const QPoint at(icon.width() - badge.width() - inset, icon.height() - badge.height() - inset);
    {
        QPainter g(&icon);
        Draw_Picture(g, QRect(at, badge.size()), badge);
    }
    kept.emplace(key, icon);
    return icon;
}

} // namespace

QString User_Icon_Folder()
{
    // The folder is the program's name plus "_icons", inside the application path. mkpath also
    // succeeds when the folder already exists, so the path is answered either way.
    const QString folder = QDir(modOPTIONS::Application_Path()).filePath(PGM_Name + QStringLiteral("_icons"));
    QDir().mkpath(folder);
    return folder;
}

QImage Get_USER_ICON(const QString& table, bool large)
{
    // The folder's place is fixed for the run; only its presence is checked again.
    static const QString folder = User_Icon_Folder();
    QDir().mkpath(folder);
    const QImage own = userFile(QDir(folder).filePath(table + QStringLiteral(".png")));
    if (!own.isNull())
        return own;
    // The number comes from the table's last character, so "USER_3" gives 3. A last character that
    // is not a digit gives 0 from toInt.
    return numberedDefault(QString(table.right(1)).toInt(), large);
}

QImage Get_Table_ICON(const QString& table, bool large)
{
    for (const TableIcons& entry : kTableIcons) {
        if (table.compare(QLatin1String(entry.table), Qt::CaseInsensitive) == 0)
            return Pictures::named(QLatin1String(large ? entry.large : entry.small));
    }
    if (isUserTable(table))
        return Get_USER_ICON(table, large);
    return large ? unlistedLarge() : QImage();
}

} // namespace Module1

namespace modDATABASE {

QImage get_list_icon()
{
    const auto isCurrent = [](const char* table) {
        // Compares against the shared current_table, so the answer follows whichever category is
        // current at the time of the call.
        return Module1::current_table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0;
    };
    if (isCurrent("RECIPES"))
        return Pictures::named(QStringLiteral("icon_cook_list48"));
    if (isCurrent("CONTACTS"))
        return Pictures::named(QStringLiteral("icon_mail_list48"));
    return QImage();
}

} // namespace modDATABASE
