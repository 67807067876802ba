#pragma once

#include <QImage>
#include <QString>

namespace Module1 {

// The icon of a category table from the large set (icon grid, tiles,
// banners, report headers) or the small set (lists). An unlisted table gives
// a green 128 x 128 square in the large set and no picture in the small one.
// A built-in icon is the shared interface picture: draw it, never paint on it.
QImage Get_Table_ICON(const QString& table, bool large);

// The icon of a user category: the user's "<table>.png" from the user icon
// folder, or the default user picture with the category's number as a red
// badge. A user's file is read once and kept until it changes on disk.
QImage Get_USER_ICON(const QString& table, bool large);

// The folder of the users' category icons, created when missing.
QString User_Icon_Folder();

} // namespace Module1

namespace modDATABASE {

// The picture of the current category's named lists: cookbooks for the
// recipes, mailing lists for the contacts, none for any other category.
QImage get_list_icon();

} // namespace modDATABASE
