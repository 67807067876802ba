/*
 * Declares the interface pictures through one X-macro list that each user expands with its own X:
 * here into one accessor declaration per row, and in InterfacePictures.cpp into an index enum, a
 * catalogue of names and marks, and the accessor bodies, all in the list's order. Since those
 * expansions share the order, a row's position is its index, and adding, removing or moving a row
 * changes all of them together. Each name becomes a function and an enumerator, so it must be a
 * C++ identifier unique in the list; it is case-sensitive (Drop_Image), and the file read is the
 * name plus ".png". The two expansions in this document keep only the name and the mark; width,
 * height and the three look columns are taken by their parameter lists and dropped. Every row but
 * the last ends in a backslash, so a row added after no_pic needs one put on the line before it.
 * The group headings are block comments because a "//" comment would swallow the rest of the
 * spliced macro.
 */
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The catalogue of the program's own interface pictures, one row each:
//   name (also the accessor's and the file's name), width, height,
//   transparency mark (Marked: white pixels are not drawn),
//   and the look the picture painter gives it: style, hue, shape.
// Styles: Tool (a coloured pictogram), Greyed (the disabled form of the same
// pictogram), Tile (a category icon: the pictogram in white on a coloured
// tile) and Scene (a picture with an artwork of its own).
// The program itself reads only the first four columns; the picture painter
// (tools/picture_painter) draws every picture from its row at build time.
#define HOLDVEX_INTERFACE_PICTURES(X) \
    /* Main-window toolbar */ \
    X(pic_prev,             32,  32, Unmarked, Tool,   Blue,   ArrowLeft) \
    X(pic_prev_x,           32,  32, Unmarked, Greyed, Blue,   ArrowLeft) \
    X(pic_next,             32,  32, Unmarked, Tool,   Blue,   ArrowRight) \
    X(pic_next_x,           32,  32, Unmarked, Greyed, Blue,   ArrowRight) \
    X(pic_add,              32,  32, Unmarked, Tool,   Green,  PlusCircle) \
    X(pic_add_x,            32,  32, Unmarked, Greyed, Green,  PlusCircle) \
    X(pic_delete,           32,  32, Marked,   Tool,   Red,    Trash) \
    X(pic_delete_x,         32,  32, Unmarked, Greyed, Red,    Trash) \
    X(pic_cancel,           32,  32, Marked,   Tool,   Red,    CancelCircle) \
    X(pic_cancel_x,         32,  32, Unmarked, Greyed, Red,    CancelCircle) \
    X(pic_printer,          32,  32, Marked,   Tool,   Slate,  Printer) \
    X(pic_printer_x,        32,  32, Unmarked, Greyed, Slate,  Printer) \
    X(pic_home,             32,  32, Marked,   Tool,   Red,    House) \
    X(pic_home_x,           32,  32, Unmarked, Greyed, Red,    House) \
    X(pic_go,               32,  32, Marked,   Tool,   Green,  GoCircle) \
    X(pic_go_x,             32,  32, Unmarked, Greyed, Green,  GoCircle) \
    X(pic_pref,             32,  32, Marked,   Tool,   Slate,  Gear) \
    X(pic_pref_x,           32,  32, Unmarked, Greyed, Slate,  Gear) \
    X(pic_page,             32,  32, Unmarked, Tool,   Blue,   ListPage) \
    X(pic_page_x,           32,  32, Unmarked, Greyed, Blue,   ListPage) \
    X(pic_snap,             32,  32, Unmarked, Tool,   Slate,  Camera) \
    X(pic_snap_x,           32,  32, Unmarked, Greyed, Slate,  Camera) \
    X(favorites,            32,  32, Marked,   Tool,   Pink,   Heart) \
    X(favorites_x,          32,  32, Marked,   Greyed, Pink,   Heart) \
    X(favorites_add,        32,  32, Marked,   Tool,   Pink,   HeartPlus) \
    X(favorites_add_x,      32,  32, Marked,   Greyed, Pink,   HeartPlus) \
    X(favorites_delete,     32,  32, Marked,   Tool,   Pink,   HeartMinus) \
    X(favorites_delete_x,   32,  32, Marked,   Greyed, Pink,   HeartMinus) \
    X(icon_keys2,           32,  32, Marked,   Tool,   Gold,   KeyPair) \
    /* Category icons: small (list rows) and large (grid, banners, reports) */ \
    X(icon_recipe,          32,  32, Marked,   Tile,   Orange, Pot) \
    X(icon2_recipe,        128, 128, Unmarked, Tile,   Orange, Pot) \
    X(icon_bank,            32,  32, Unmarked, Tile,   Teal,   Bank) \
    X(icon2_bank,          128, 128, Marked,   Tile,   Teal,   Bank) \
    X(icon_computer,        32,  32, Unmarked, Tile,   Slate,  Monitor) \
    X(icon2_computer,      128, 128, Marked,   Tile,   Slate,  Monitor) \
    X(icon_creditcard,      32,  32, Unmarked, Tile,   Purple, Card) \
    X(icon2_creditcard,    128, 128, Marked,   Tile,   Purple, Card) \
    X(icon_car,             32,  32, Unmarked, Tile,   Red,    Car) \
    X(icon2_car,           128, 128, Marked,   Tile,   Red,    Car) \
    X(icon_network,         32,  32, Unmarked, Tile,   Teal,   Network) \
    X(icon2_network,       128, 128, Marked,   Tile,   Teal,   Network) \
    X(icon_software,        32,  32, Unmarked, Tile,   Indigo, Disc) \
    X(icon2_software,      128, 128, Marked,   Tile,   Indigo, Disc) \
    X(icon_insure,          32,  32, Unmarked, Tile,   Green,  Umbrella) \
    X(icon2_insure,        128, 128, Marked,   Tile,   Green,  Umbrella) \
    X(icon_website,         32,  32, Unmarked, Tile,   Blue,   Browser) \
    X(icon2_website,       128, 128, Unmarked, Tile,   Blue,   Browser) \
    X(icon_domain,          32,  32, Unmarked, Tile,   Navy,   Globe) \
    X(icon2_domain,        128, 128, Unmarked, Tile,   Navy,   Globe) \
    X(icon_home,            32,  32, Unmarked, Tile,   Orange, House) \
    X(icon2_home,          128, 128, Marked,   Tile,   Orange, House) \
    X(icon_contact,         32,  32, Unmarked, Tile,   Blue,   AddressCard) \
    X(icon2_contact,       128, 128, Unmarked, Tile,   Blue,   AddressCard) \
    X(icon_notes,           32,  32, Unmarked, Tile,   Gold,   Notepad) \
    X(icon2_notes,         128, 128, Unmarked, Tile,   Gold,   Notepad) \
    X(icon_medical,         32,  32, Unmarked, Tile,   Red,    MedicalCross) \
    X(icon2_medical,       128, 128, Unmarked, Tile,   Red,    MedicalCross) \
    X(icon_stock,           32,  32, Unmarked, Tile,   Green,  RisingBars) \
    X(icon2_stocks,        128, 128, Marked,   Tile,   Green,  RisingBars) \
    X(icon_birth,           32,  32, Unmarked, Tile,   Pink,   Pram) \
    X(icon2_birth,         128, 128, Unmarked, Tile,   Pink,   Pram) \
    X(icon_diploma,         32,  32, Unmarked, Tile,   Purple, Diploma) \
    X(icon2_diploma,       128, 128, Unmarked, Tile,   Purple, Diploma) \
    X(icon_driver,          32,  32, Unmarked, Tile,   Teal,   SteeringWheel) \
    X(icon2_driver,        128, 128, Unmarked, Tile,   Teal,   SteeringWheel) \
    X(icon_id,              32,  32, Unmarked, Tile,   Slate,  IdCard) \
    X(icon2_id,            128, 128, Unmarked, Tile,   Slate,  IdCard) \
    X(icon_marriage,        32,  32, Unmarked, Tile,   Pink,   Rings) \
    X(icon2_marriage,      128, 128, Unmarked, Tile,   Pink,   Rings) \
    X(icon_passport,        32,  32, Unmarked, Tile,   Navy,   Passport) \
    X(icon2_passport,      128, 128, Unmarked, Tile,   Navy,   Passport) \
    X(icon_pension,         32,  32, Unmarked, Tile,   Green,  PiggyBank) \
    X(icon2_pension,       128, 128, Unmarked, Tile,   Green,  PiggyBank) \
    X(icon_ssn,             32,  32, Unmarked, Tile,   Blue,   SecurityCard) \
    X(icon2_ssn,           128, 128, Unmarked, Tile,   Blue,   SecurityCard) \
    X(icon_document,        32,  32, Unmarked, Tile,   Cyan,   Document) \
    X(icon2_document,      128, 128, Unmarked, Tile,   Cyan,   Document) \
    X(icon_briefcase,       32,  32, Marked,   Tile,   Brown,  Briefcase) \
    X(icon2_briefcase,     128, 128, Marked,   Tile,   Brown,  Briefcase) \
    X(icon_user1,           32,  32, Unmarked, Tile,   Indigo, UserFolder) \
    X(icon2_user1,         128, 128, Marked,   Tile,   Indigo, UserFolder) \
    /* Record-entry page buttons */ \
    X(btn_bold,             16,  16, Unmarked, Tool,   Ink,    LetterB) \
    X(btn_italic,           16,  16, Unmarked, Tool,   Ink,    LetterI) \
    X(btn_underline,        16,  16, Unmarked, Tool,   Ink,    LetterU) \
    X(btn_color,            16,  16, Unmarked, Tool,   Red,    TextColour) \
    X(btn_timestamp,        16,  16, Unmarked, Tool,   Blue,   Clock) \
    X(btn_add,              16,  16, Unmarked, Tool,   Green,  PlusCircle) \
    X(btn_delete,           16,  16, Unmarked, Tool,   Red,    MinusCircle) \
    X(btn_edit,             16,  16, Unmarked, Tool,   Orange, Pencil) \
    X(email16,              16,  16, Marked,   Tool,   Blue,   Envelope) \
    X(web16,                16,  16, Marked,   Tool,   Blue,   Globe) \
    X(view16,               16,  16, Marked,   Tool,   Slate,  Magnifier) \
    X(eye16,                16,  16, Marked,   Tool,   Blue,   Eye) \
    /* Password lookup page and view switch */ \
    X(menu_copy,            16,  16, Unmarked, Tool,   Blue,   Copy) \
    X(icon_user2,           16,  16, Marked,   Tool,   Blue,   Person) \
    X(icon_key,             16,  16, Unmarked, Tool,   Gold,   Key) \
    X(view_tile,            16,  16, Unmarked, Tool,   Blue,   TileGrid) \
    X(view_list,            16,  16, Marked,   Tool,   Blue,   ListLines) \
    /* Top strip and page banners */ \
    X(tb_logo,             465,  56, Marked,   Scene,  Navy,   Wordmark) \
    X(icon_fav64,           64,  64, Marked,   Tool,   Pink,   Heart) \
    X(icon_tools,           64,  64, Marked,   Tool,   Slate,  Tools) \
    X(icon_key64,           64,  64, Unmarked, Tool,   Gold,   Key) \
    /* Contextual-menu items */ \
    X(small_add,            16,  16, Unmarked, Tool,   Green,  PlusCircle) \
    X(small_delete,         16,  16, Unmarked, Tool,   Red,    MinusCircle) \
    X(small_edit,           16,  16, Unmarked, Tool,   Orange, Pencil) \
    X(small_printer,        16,  16, Unmarked, Tool,   Slate,  Printer) \
    X(small_wizard,         16,  16, Unmarked, Tool,   Purple, Wand) \
    X(small_traffic,        16,  16, Unmarked, Tool,   Slate,  TrafficLight) \
    X(small_mag,            16,  16, Unmarked, Tool,   Slate,  Magnifier) \
    X(small_photo,          16,  16, Unmarked, Tool,   Blue,   Photo) \
    X(menu_cut,             16,  16, Unmarked, Tool,   Slate,  Scissors) \
    X(menu_paste,           16,  16, Unmarked, Tool,   Brown,  Clipboard) \
    /* Message box */ \
    X(msg_stop,             48,  48, Unmarked, Tool,   Red,    StopSign) \
    X(msg_question,         48,  48, Unmarked, Tool,   Blue,   Question) \
    X(msg_exclam,           48,  48, Unmarked, Tool,   Gold,   Exclamation) \
    X(msg_info,             48,  48, Unmarked, Tool,   Blue,   Info) \
    /* Dialog banners and the program logo */ \
    X(icon_combo1,          48,  48, Marked,   Tool,   Gold,   ComboLock) \
    X(icon_gear48,          48,  48, Marked,   Tool,   Slate,  Gear) \
    X(icon2_border,        128, 128, Marked,   Scene,  Gold,   DocumentBorder) \
    X(logo128,             128, 128, Unmarked, Scene,  Navy,   Logo) \
    /* Medical and investment sub-tables, editor badges, report headers */ \
    X(pill_bottle,          64,  64, Unmarked, Tool,   Orange, PillBottle) \
    X(emer_contact,         64,  64, Unmarked, Tool,   Red,    EmergencyContact) \
    X(hcp,                  64,  64, Unmarked, Tool,   Teal,   Stethoscope) \
    X(med64,                64,  64, Marked,   Tool,   Red,    Conditions) \
    X(allergy,              64,  64, Unmarked, Tool,   Pink,   Flower) \
    X(stockmkt,             64,  64, Unmarked, Tool,   Green,  StockChart) \
    X(badge_add,            64,  64, Unmarked, Scene,  Green,  BadgeAdd) \
    X(badge_edit,           64,  64, Unmarked, Scene,  Orange, BadgeEdit) \
    X(icon_cancel,          64,  64, Unmarked, Tool,   Red,    CancelCircle) \
    /* Report chooser */ \
    X(pic_single,           32,  32, Unmarked, Tool,   Blue,   SinglePage) \
    X(pic_single_x,         32,  32, Unmarked, Greyed, Blue,   SinglePage) \
    X(pic_report,           32,  32, Unmarked, Tool,   Blue,   TableReport) \
    X(pic_report_x,         32,  32, Unmarked, Greyed, Blue,   TableReport) \
    X(pic_ice,              32,  32, Unmarked, Tool,   Red,    WalletCard) \
    X(pic_ice_x,            32,  32, Unmarked, Greyed, Red,    WalletCard) \
    X(icon_mail,            32,  32, Unmarked, Tool,   Blue,   Envelope) \
    X(small_line_graph,     32,  32, Unmarked, Tool,   Green,  LineGraph) \
    X(small_pie_chart,      32,  32, Unmarked, Tool,   Blue,   PieChart) \
    /* Named lists */ \
    X(icon_cook_list48,     48,  48, Marked,   Tool,   Red,    Cookbook) \
    X(icon_mail_list48,     48,  48, Marked,   Tool,   Blue,   MailStack) \
    /* Rating, category tabs, search field, record screen */ \
    X(star_gold,            24,  24, Marked,   Tool,   Gold,   Star) \
    X(star_gray,            24,  24, Marked,   Tool,   Grey,   Star) \
    X(tab_dark,             80,  40, Marked,   Scene,  Amber,  FolderTab) \
    X(tab_graphic,          80,  40, Marked,   Scene,  Manila, FolderTab) \
    X(spotlight,            76,  24, Unmarked, Scene,  Grey,   SearchStrip) \
    X(Drop_Image,          130, 130, Unmarked, Scene,  Grey,   PhotoWell) \
    X(input_error,          24,  24, Marked,   Tool,   Red,    Alert) \
    /* Program lock */ \
    X(blast_doors,        1000, 696, Unmarked, Scene,  Steel,  Doors) \
    X(lock_panel,          430,  74, Marked,   Scene,  Steel,  LockPanel) \
    X(bblock,               32,  32, Marked,   Tool,   Green,  OpenLock) \
    /* Column and sort dialogs */ \
    X(lb_left,              16,  16, Unmarked, Tool,   Blue,   ArrowLeft) \
    X(lb_right,             16,  16, Unmarked, Tool,   Blue,   ArrowRight) \
    X(lb_up,                16,  16, Marked,   Tool,   Blue,   ArrowUp) \
    X(lb_down,              16,  16, Marked,   Tool,   Blue,   ArrowDown) \
    /* Inventory report */ \
    X(no_pic,              160, 120, Unmarked, Scene,  Grey,   NoPhoto)

// The pictures of the program's own interface, by name. Each is read on
// first use and kept for the run; a picture that cannot be read is a null
// image, and the next call tries again. Pictures of the catalogue marked
// transparent carry the transparency mark (see Module1::Mark_Transparent).
namespace Pictures {

// Looks the name up in a table built once from the catalogue, matching exactly and with case; a
// name outside it gives a null image without touching any file. A catalogued name shares the
// per-run cache of its accessor, so named("pic_prev") and pic_prev() read the file only once
// between them. A null result can mean an unknown name or a file that failed to read;
// Is_In_Catalogue tells the two apart.
QImage named(const QString& name);

// True exactly for the names as the list writes them, e.g. "Drop_Image" but not "drop_image" or
// "pic_prev.png". No file is read, so a catalogued picture whose file is missing still counts.
bool Is_In_Catalogue(const QString& name);

// One accessor per picture, named after it: QImage pic_prev(); ...
#define HOLDVEX_PICTURE_ACCESSOR(name, ...) QImage name();
// Expands to one declaration per row, such as QImage pic_prev(); and QImage no_pic();, all inside
// Pictures. Each accessor returns its own row's picture through the shared cache with no lookup by
// name, so a misspelt accessor fails to compile instead of giving a null image. The helper macro
// is undefined at once because InterfacePictures.cpp defines its own of the same name.
HOLDVEX_INTERFACE_PICTURES(HOLDVEX_PICTURE_ACCESSOR)
#undef HOLDVEX_PICTURE_ACCESSOR

} // namespace Pictures
