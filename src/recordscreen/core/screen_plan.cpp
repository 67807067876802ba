/*
 * Turns a table's field rows and the window's metrics into a ScreenPlan. Each row first passes the
 * unused-custom-field and pool checks, then gets a position and a label, then a control chosen by
 * its type. The running counters in Pass hand out label, text and popup member numbers and tab
 * positions, so the order of the rows decides them. After every row is placed, a second notes area
 * is cut short so that it ends above the first.
 */
#include "recordscreen/core/screen_plan.h"

#include "fields/custom_fields.h"

namespace ScreenPlanning {

namespace {

constexpr int kFirstRowTop = 144;
constexpr int kRowGap = 12;
constexpr int kBottomRow = 99;
constexpr int kRightEdgeColumn = 800;
constexpr int kRightMargin = 40;
constexpr int kControlGap = 10;      // between a label's end and its control
constexpr int kLabelPadding = 16;
constexpr int kButtonGap = 2;
constexpr int kAboveBottom = 12;    // tall controls end this far above the bottom line
constexpr int kNotesGap = 7;        // a second notes area ends this far above the first
constexpr int kPhotoDrop = 6;
constexpr int kHeaderGap = 2;
constexpr int kLogoGap = 10;
constexpr int kStampInset = 4;
constexpr int kStampWidth = 24;

// The running state of one layout pass: the next free member of each pool
// and the next tab position.
struct Pass
{
    // Both references point at Plan_Screen's arguments; a Pass lives only inside that call.
    const QString& table;
    const ScreenMetrics& metrics;
    ScreenPlan plan;
    int label = 0;
    int text = 0;
    int popup = 0;
    int tab = 0;
    // Place_Notes reads this, so a second notes area counts only if its row comes before the first
    // notes row.
    bool second_notes_placed = false;
    bool first_notes_placed = false;
};

// Backticks become apostrophes, and surrounding whitespace is trimmed.
QString Screen_Text(const QString& stored)
{
    QString text = stored;
    return text.replace(QLatin1Char('`'), QLatin1Char('\'')).trimmed();
}

// Password, WebLink, Email and any other type not listed here fall into the default case and are
// placed by Place_Text.
bool Is_Text_Field(FieldType::Code type)
{
    switch (type) {
    case FieldType::Popup:
    case FieldType::Notes:
    case FieldType::SecondNotes:
    case FieldType::SubRecordBlock:
    case FieldType::SectionHeading:
    case FieldType::Photo:
    case FieldType::StarRating:
        return false;
    default:
        return true;
    }
}

// A row whose pool has no member left is left off the screen as a whole.
bool Pool_Exhausted(Pass& pass, const ScreenRow& row)
{
    // Only the popup and text pools are checked here; a row with no label member left still gets
    // its control, because Place_Label checks that pool.
    QString pool;
    if (row.inp_type == FieldType::Popup && pass.popup >= kPopups)
        pool = QStringLiteral("inp_PU");
    else if (Is_Text_Field(row.inp_type) && pass.text >= kTextFields)
        pool = QStringLiteral("inp_TEXT");
    if (pool.isEmpty())
        return false;
    pass.plan.skipped << QStringLiteral("Build_Screen: %1.%2 skipped, no %3 member left")
                             .arg(pass.table, row.field_name, pool);
    return true;
}

// Places the row's label, if it has one; answers its index in the plan or -1.
int Place_Label(Pass& pass, const ScreenRow& row, const QString& text, int x, int& y)
{
    const ScreenMetrics& m = pass.metrics;
    // Without a label_width function the width is 0, and a plain label then starts at x.
    int width = m.label_width ? m.label_width(text) : 0;
    const bool heading = row.inp_type == FieldType::SectionHeading;
    int left = x - width;
    // A heading starts after the gap instead of ending at x, is 10% wider (100 becomes 110, then
    // 126 with padding), and moves down half an ascent.
    if (heading) {
        left = x + kControlGap;
        width = int(width * 1.1);
        y += m.ascent / 2;
    }
    // An empty text or "*" gives no label, but a heading's y has already moved.
    if (text.isEmpty() || text == QLatin1String("*"))
        return -1;
    if (pass.label >= kLabels) {
        pass.plan.skipped << QStringLiteral("Build_Screen: label of %1.%2 skipped, no inp_LABEL member left")
                                 .arg(pass.table, row.field_name);
        return -1;
    }
    // The returned index is the label's place in the list, while the member number keeps counting
    // even if the label is removed later.
    pass.plan.labels.append({pass.label++, text, QPoint(left, y), width + kLabelPadding, heading});
    return int(pass.plan.labels.size()) - 1;
}

void Place_Field_Button(ScreenPlan& plan, int button, const PlannedText& field)
{
    // The rect carries only a position, one gap right of the field; its size is 0.
    plan.icon_buttons[button] = {true, QString(), QRect(field.at.x() + field.width + kButtonGap, field.at.y(), 0, 0), -1};
}

void Place_Text(Pass& pass, const ScreenRow& row, int x, int y)
{
    PlannedText field;
    field.member = pass.text++;
    field.field = row.field_name;
    field.type = row.inp_type;
    field.at = QPoint(x + kControlGap, y);
    field.width = row.width;
    field.read_only = row.read_only;
    field.masked = row.inp_type == FieldType::Password && !pass.metrics.show_passwords;
    field.tab = pass.tab++;
    pass.plan.texts.append(field);
    // Every password or web-link field moves its button, so the last such field keeps it; an email
    // button goes only to the first email field.
    if (row.inp_type == FieldType::Password)
        Place_Field_Button(pass.plan, 3, field);
    else if (row.inp_type == FieldType::WebLink)
        Place_Field_Button(pass.plan, 1, field);
    else if (row.inp_type == FieldType::Email && !pass.plan.icon_buttons[0].shown)
        Place_Field_Button(pass.plan, 0, field);
}

void Place_Popup(Pass& pass, const ScreenRow& row, int x, int y)
{
    pass.plan.popups.append({pass.popup++, row.field_name, QPoint(x + kControlGap, y), row.width, pass.tab++, row.list_id});
}

void Place_Notes(Pass& pass, const ScreenRow& row, int x, int y)
{
    ScreenPlan& plan = pass.plan;
    const int n = row.inp_type == FieldType::Notes ? 0 : 1;
    // The area runs down to 12 above the bottom line: bottom_line 560 and y 300 give a height of
    // 248.
    QRect rect(x + kControlGap, y, row.width, plan.bottom_line - y - kAboveBottom);
    if (n == 1)
        pass.second_notes_placed = true;
    if (n == 0) {
        // The first notes area makes room for the note tools only when no second area is placed
        // yet; the tools rect is set just below it either way.
        if (!pass.second_notes_placed) {
            rect.setHeight(rect.height() - pass.metrics.note_tools_height);
            plan.note_tools.shown = true;
        }
        pass.first_notes_placed = true;
        plan.note_tools_placed = true;
        plan.note_tools.rect = QRect(rect.left(), rect.bottom() + 1, rect.width(), pass.metrics.note_tools_height);
        // The stamp position is relative to the notes area: 28 from its right edge.
        plan.note_stamp_at = QPoint(rect.width() - kStampWidth - kStampInset, 0);
        plan.landing_zone_moved = true;
        plan.landing_zone_at = rect.topLeft();
    }
    plan.notes[n] = {true, row.field_name, rect, pass.tab++};
}

QVector<PlannedSegment> Segments(const QString& table, int list_width)
{
    // With list_width 500, s is 78, giving four segments of 78 and one of 158, 470 in all.
    if (!table.startsWith(QLatin1String("MED"), Qt::CaseInsensitive))
        return {{QStringLiteral("Stock Information"), list_width - 8}};
    const int s = list_width / 5 - 22;
    return {{QStringLiteral("Medications"), s},
            {QStringLiteral("Contacts"), s},
            {QStringLiteral("Doctors"), s},
            {QStringLiteral("Medical Conditions/History"), s + 80},
            {QStringLiteral("Allergies"), s}};
}

void Place_Sub_Records(Pass& pass, const ScreenRow& row, int x, int y, int label)
{
    const ScreenMetrics& m = pass.metrics;
    ScreenPlan& plan = pass.plan;
    // The label was the last one appended, so removing it leaves the other labels' indices
    // unchanged.
    if (label >= 0)
        plan.labels.removeAt(label);   // the block shows no label of its own
    PlannedSubRecords& block = plan.sub_records;
    block.shown = true;
    const int left = x + kControlGap;
    block.segments_at = QPoint(left, y);
    block.header_at = QPoint(left, y + m.segments_height + kHeaderGap);
    const int list_top = block.header_at.y() + m.header_height;
    // The list's height leaves room for the data tools below it, which tools_at places right under
    // the list.
    block.list = QRect(left, list_top, row.width, plan.bottom_line - list_top - kAboveBottom - m.data_tools_height);
    block.tab = pass.tab++;
    block.logo_at = QPoint(left - m.logo_width - kLogoGap, list_top);
    block.tools_at = QPoint(left, list_top + block.list.height());
    block.medical = pass.table.startsWith(QLatin1String("MED"), Qt::CaseInsensitive);
    block.segments = Segments(pass.table, row.width);
    // Whichever of the first notes area and this block is placed later decides the landing zone.
    plan.landing_zone_moved = true;
    plan.landing_zone_at = block.list.topLeft();
}

void Place_Row(Pass& pass, const ScreenRow& row)
{
    // A custom field out of use takes no input: text typed into one would
    // be stored out of sight.
    if (CustomFields::Is_Unused(pass.table, row.field_name, row.field_label) || Pool_Exhausted(pass, row))
        return;
    const ScreenMetrics& m = pass.metrics;
    int x = row.xpos;
    int y = pass.plan.bottom_line;
    // A grid row's y: ypos 3 with row_height 20 gives 2 * 32 + 144 = 208. A ypos of 99 or more
    // keeps the bottom line.
    if (row.ypos < kBottomRow)
        y = (row.ypos - 1) * (m.row_height + kRowGap) + kFirstRowTop;
    else if (row.xpos > kRightEdgeColumn)
        x = m.window_width - row.width - kRightMargin;
    const int label = Place_Label(pass, row, Screen_Text(row.field_label), x, y);

    switch (row.inp_type) {
    case FieldType::SectionHeading:
        break;
    case FieldType::Popup:
        Place_Popup(pass, row, x, y);
        break;
    case FieldType::Notes:
    case FieldType::SecondNotes:
        Place_Notes(pass, row, x, y);
        break;
    case FieldType::SubRecordBlock:
        Place_Sub_Records(pass, row, x, y, label);
        break;
    case FieldType::Photo: {
        // Unlike the other controls, the photo starts at x itself, 6 pixels lower.
        const QRect photo(QPoint(x, y + kPhotoDrop), m.photo_size);
        pass.plan.photo = {true, row.field_name, photo, -1};
        // Button 2 sits just right of the photo, with its bottom level with the photo's bottom.
        pass.plan.icon_buttons[2] = {true, QString(),
                                     QRect(photo.right() + 1 + kButtonGap, photo.bottom() + 1 - m.icon_button_height, 0, 0), -1};
        break;
    }
    case FieldType::StarRating:
        pass.plan.rating = {true, row.field_name, QRect(x + kControlGap, y, 0, 0), -1};
        break;
    default:
        Place_Text(pass, row, x, y);
        break;
    }
}

// A second notes area ends a little above the first one when that lies
// below it; otherwise it keeps the height down to the bottom line.
void Fit_Second_Notes(Pass& pass)
{
    PlannedSingle& second = pass.plan.notes[1];
    if (!pass.second_notes_placed || !pass.first_notes_placed)
        return;
    // A first area at top 400 and a second at top 300 give 93; when the first lies above, the
    // height is not positive and nothing changes.
    const int height = pass.plan.notes[0].rect.top() - second.rect.top() - kNotesGap;
    if (height > 0)
        second.rect.setHeight(height);
}

} // namespace

ScreenPlan Plan_Screen(const QString& table, const QVector<ScreenRow>& rows, const ScreenMetrics& metrics)
{
    Pass pass{table, metrics, {}};
    // The bottom line lies two rows above the window's bottom: a height of 600 with rows of 20
    // gives 560.
    pass.plan.bottom_line = metrics.window_height - 2 * metrics.row_height;
    for (const ScreenRow& row : rows)
        Place_Row(pass, row);
    Fit_Second_Notes(pass);
    return pass.plan;
}

} // namespace ScreenPlanning
