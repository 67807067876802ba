#pragma once

#include "fields/field_types.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The layout of one category's record-entry screen, worked out from its
// layout rows without touching a control: which member of which pool shows
// what, where, and with which settings. The page applies it to its pools;
// keeping it free of widgets lets the rules be checked on their own.

// One layout row of the category, as the field list holds it after the
// layout query (name upper-cased, label as the screen shows it).
struct ScreenRow
{
    QString field_name;
    QString field_label;
    int xpos = 0;
    int ypos = 0;
    int width = 0;
    FieldType::Code inp_type = FieldType::Text;
    bool read_only = false;
    int list_id = 0;
};

// What the layout needs to know of the window and the page's fixed controls.
struct ScreenMetrics
{
    int window_width = 1000;
    int window_height = 697;
    int row_height = 0;     // line height of the label font
    int ascent = 0;         // of the label font, for section headings
    std::function<int(const QString&)> label_width;   // text width in the label font, whole pixels
    bool show_passwords = false;
    QSize photo_size{130, 130};
    int icon_button_height = 24;
    int note_tools_height = 26;
    int data_tools_height = 26;
    int segments_height = 24;
    int header_height = 20;
    int logo_width = 64;
};

struct PlannedLabel
{
    int member = 0;
    QString text;
    QPoint at;
    int width = 0;
    bool heading = false;   // bold and underlined, in the heading colour
};

struct PlannedText
{
    int member = 0;
    QString field;
    FieldType::Code type = FieldType::Text;
    QPoint at;
    int width = 0;
    bool read_only = false;
    bool masked = false;
    int tab = 0;
};

struct PlannedPopup
{
    int member = 0;
    QString field;
    QPoint at;
    int width = 0;
    int tab = 0;
    int list_id = 0;
};

// A control of its own kind (notes, photo, rating, field-side button): shown
// only when a row calls for it.
struct PlannedSingle
{
    bool shown = false;
    QString field;
    QRect rect;             // an empty size keeps the control's own
    int tab = -1;           // -1: takes no tab position
};

struct PlannedSegment
{
    QString caption;
    int width = 0;
};

struct PlannedSubRecords
{
    bool shown = false;
    QPoint segments_at;
    QPoint header_at;
    QRect list;
    int tab = 0;
    QPoint logo_at;
    QPoint tools_at;
    bool medical = false;
    QVector<PlannedSegment> segments;
};

struct ScreenPlan
{
    QVector<PlannedLabel> labels;
    QVector<PlannedText> texts;
    QVector<PlannedPopup> popups;
    PlannedSingle notes[2];
    PlannedSingle note_tools;       // shown only under a notes area with no second one above
    bool note_tools_placed = false; // moved under notes area 0, shown or not
    QPoint note_stamp_at;           // the stamp button, in the tool bar's coordinates
    PlannedSingle photo;
    PlannedSingle rating;
    PlannedSingle icon_buttons[4];  // 0 e-mail, 1 web log-in, 2 photo view, 3 passwords
    PlannedSubRecords sub_records;
    bool landing_zone_moved = false;
    QPoint landing_zone_at;
    int bottom_line = 0;
    QStringList skipped;            // one trace line per row that found no pool member
};

namespace ScreenPlanning {

inline constexpr int kLabels = 26;
inline constexpr int kTextFields = 26;
inline constexpr int kPopups = 4;

// The layout of table's screen from its rows, in (ypos, xpos) order. A
// custom field out of use is left off.
ScreenPlan Plan_Screen(const QString& table, const QVector<ScreenRow>& rows, const ScreenMetrics& metrics);

} // namespace ScreenPlanning
