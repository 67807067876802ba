/*
 * Prints a person's medical form: demographics at the top of each page (in full on page one, the
 * name alone after that), then six ruled sections. PRINT_Medical_Report reads the person, fills
 * Demographics and birthday_stored, and calls the section printers in a fixed order on one
 * surface. Each section goes through Print_Section, which lays out its columns in the engine's
 * shared vectors, queries its rows and draws them. Before each row, PRINT_Medical_Report_NEWPAGE
 * turns the page when one is due and redraws the demographics and the section heading, tracked
 * through row_y, line_space, page_state, page_num, Section and force_section.
 */
#include "reports/medical/medical_form.h"

#include "fields/field_types.h"
#include "fields/person_names.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "reports/engine/page_framework.h"
#include "reports/medical/medical_text.h"
#include "store/modDATABASE.h"
#include "subrecords/core/stock_date.h"

#include <algorithm>
#include <cmath>

namespace modREPORTS {

// Entries 0 to 5 form the left column (name, gender, address, city, phone, insurance), and 6 to 11
// the right column (born, age, blood type, height, weight, policy).
QStringList Demographics(12);

namespace {

using namespace Medical_Text;

// The person's stored birthday, read when the form starts; the age is
// worked out from it when the first page starts.
QString birthday_stored;

enum class Align { Left, Right, Centre };

struct Column
{
    const char* label;
    // Fixed widths are points scaled by Printer_Magnify(false).
    int points;   // 0: the flexible column
    Align align;
    Value_Fit fit = Value_Fit::Shortened;
};

// Lays out the section's columns across the page: the flexible first
// column takes what the others and "WW" leave. On a page too narrow for
// the fixed columns they shrink with it, so that no width is negative.
void Set_Columns(Page_Surface& g, std::initializer_list<Column> columns)
{
    // col and lbl get one entry per column, parallel to wide.
    Clear_Columns();
    for (const Column& column : columns) {
        col.append(QStringLiteral("x"));
        lbl.append(QString::fromLatin1(column.label));
        wide.push_back(int(Printer_Magnify(false) * column.points));
    }
    // Five cells, the most that any section has.
    dat = QStringList(5);
    right_margin = 0;
    for (int w : wide)
        right_margin += w;
    const int room = std::max(0, int(g.Width() - g.String_Width(QStringLiteral("WW"))));
    // The flexible column keeps at least a third of the room.
    const int fixed_room = room - room / 3;
    if (right_margin > fixed_room && right_margin > 0) {
        const double scale = double(fixed_room) / right_margin;
        right_margin = 0;
        // Starts at 1 because the flexible first column is width 0 until it takes the rest.
        for (size_t i = 1; i < wide.size(); ++i) {
            wide[i] = int(wide[i] * scale);
            right_margin += wide[i];
        }
    }
    // The table then spans the whole room, so the centring margin is half of "WW".
    wide[0] = room - right_margin;
    right_margin += wide[0];
    left_margin = std::max(0, (g.Width() - right_margin) / 2);
}

void Draw_Cells(Page_Surface& g, const std::vector<Column>& columns)
{
    const double pad = PAD(g);
    const int baseline = int(row_y - line_space / 2.0 + g.Text_Ascent() / 2.0);
    int left = left_margin;
    for (size_t i = 0; i < wide.size(); ++i) {
        // value() gives an empty text for a missing cell.
        const QString text = dat.value(qsizetype(i)).trimmed();
        if (!text.isEmpty()) {
            const double width = g.String_Width(text);
            const int w = int(width);
            int x;
            if (columns[i].align == Align::Left)
                x = int(left + pad);
            else if (columns[i].align == Align::Right)
                x = int(left + wide[i] - pad - w);
            else
                x = left + (wide[i] - w) / 2;
            // A value wider than the cell within its padding is fitted to
            // that room: it keeps the padding on both sides, clear of the
            // column's rules.
            const double room = wide[i] - 2 * pad;
            // An overlong value starts at the left padding whatever its alignment, rounded up so
            // that it clears the rule.
            if (width > room)
                x = int(std::ceil(left + pad));
            // The column's fit mode decides how the value meets the room.
            Draw_Fitted(g, text, x, baseline, room, columns[i].fit);
        }
        left += wide[i];
    }
}

// The steps every section shares: columns, near-bottom rule, query, rows
// (the page check before each), the grid closed under the last row. The
// row's cells come from fill; before_row may switch the section.
template <typename Fill, typename Before_Row>
void Print_Section(Page_Surface& g, int section, std::initializer_list<Column> columns, const QString& sql,
                   const QStringList& values, Fill fill, Before_Row before_row)
{
    continue_flag = false;
    Set_Columns(g, columns);
    // Kept as a vector so each cell's alignment and fit can be looked up by index.
    const std::vector<Column> cells(columns);
    Section = section;
    Near_Bottom_Rule(g);

    std::unique_ptr<RecordSet> rs;
    // A failed query leaves the section without its grid end.
    if (!modDATABASE::DB_Select_Bound(sql, values, rs))
        return;
    // With no rows, the heading is still forced, and the grid is closed right under it.
    if (rs->EOF_()) {
        force_section = true;
        PRINT_Medical_Report_NEWPAGE(g, force_section);
    } else {
        line_space = float(g.Text_Height());
        force_section = true;
        for (; !rs->EOF_(); rs->MoveNext()) {
            // Runs before the page check, so that a section switch is in place when the heading is
            // drawn.
            before_row(*rs);
            PRINT_Medical_Report_NEWPAGE(g, force_section);
            // Reset for each row, because a page turn draws headings in other sizes and weights.
            g.Set_Text_Size(Font_Size(10));
            g.Set_Bold(false);
            line_space = float(1.5 * g.Text_Height());
            // A fresh set of cells keeps a previous row's values out of columns that fill leaves
            // unset.
            dat = QStringList(5);
            fill(*rs);
            Draw_Cells(g, cells);
            Dotted_Line(g, left_margin, left_margin + right_margin, int(row_y));
            row_y += line_space;
        }
    }
    Section_END(g, int(row_y));
}

QString Person_Name(const QString& stored)
{
    // Formatted as a person name, turned to first-name-first order, then clipped.
    return Clipped(modTOOLS::Normal_Name(Shown(stored, FieldType::PersonName)));
}

// The line of the demographics that holds the telephone number.
constexpr int kPhoneLine = 4;

// A line of the demographics at row_y: the bold label ending at x, the
// value from x fitted to the room.
void Demographic_Line(Page_Surface& g, const char* label, const QString& value, int x, double room, Value_Fit fit)
{
    rptOutput_Text(g, QLatin1String(label), QString(), x, int(row_y));
    Draw_Fitted(g, value, x, int(row_y), room, fit);
}

} // namespace

QString Medical_Age_Text(const QString& stored_birthday)
{
    const QDate birth = SubRecords::Stored_Date(stored_birthday.trimmed());
    if (!birth.isValid() || birth > Module1::Now().date())
        return QStringLiteral("??");
    return QString::number(Calculate_Age(birth));
}

void PRINT_Medical_Report_NEWPAGE(Page_Surface& g, bool& pending)
{
    // A new page must repeat the section heading, so pending is set.
    if (Page_Check_Due(g, false)) {
        pending = true;
        // Measured before the turn, at the font in use; left-column values start here.
        const int e = int(left_margin + g.String_Width(QStringLiteral("Insurance :")));
        Page_Turn(g, false);
        // Moves the first demographics line down half a line.
        row_y = float(int(row_y) + int(line_space) / 2);

        if (page_num == 1) {
            // The age is filled in only when the first page starts.
            Demographics[7] = Medical_Age_Text(birthday_stored);
            // The right column's edge follows its widest value, but never
            // past the middle of the page.
            double w = std::floor(g.String_Width(QStringLiteral("88/88/8888")));
            for (int i = 6; i <= 11; ++i)
                w = std::max(w, std::floor(g.String_Width(Demographics[i])));
            w = std::min(w, g.Width() / 2.0 - 10);
            const int k = int(g.Width() - (w + 10));
            g.Set_Bold(true);
            double right_label = 0;
            for (const char* label : {"Born :", "Age :", "Bloodtype :", "Height :", "Weight :", "Policy :"})
                right_label = std::max(right_label, g.String_Width(QLatin1String(label)));
            g.Set_Bold(false);
            // Left values may run up to the right column's labels, less the padding.
            const double left_room = k - right_label - PAD(g) - e;
            static const char* const left_labels[] = {"Name :", "Gender :", "Address :", "City :", "Phone :",
                                                      "Insurance :"};
            static const char* const right_labels[] = {"Born :", "Age :", "Bloodtype :", "Height :", "Weight :",
                                                       "Policy :"};
            for (int line = 0; line < 6; ++line) {
                if (line > 0)
                    row_y += line_space;
                Demographic_Line(g, left_labels[line], Demographics[line], e, left_room,
                                 line == kPhoneLine ? Value_Fit::Whole : Value_Fit::Shortened);
                Demographic_Line(g, right_labels[line], Demographics[6 + line], k, w + 10, Value_Fit::Shortened);
            }
        } else {
            // Later pages repeat only the name, across the rest of the page.
            Demographic_Line(g, "Name :", Demographics[0], e, g.Width() - e, Value_Fit::Shortened);
        }
        row_y += line_space;
    }
    line_space = float(1.5 * g.Text_Height());

    // When the section title equals its first column's label, ignoring case, as for the Allergies
    // section, one header call suffices. Otherwise the titled heading comes first and then a
    // second call.
    if (pending) {
        const int s = Section;
        if (Sect.value(s).compare(lbl.value(0), Qt::CaseInsensitive) != 0) {
            row_y = float(Page_HEADER(g, int(row_y), Sect.value(s), s)) - line_space;
            row_y = float(Page_HEADER(g, int(row_y), QString(), -1));
        } else {
            row_y = float(Page_HEADER(g, int(row_y), QString(), s));
        }
    }
    pending = false;
    continue_flag = true;
}

void PRINT_Medical_Report_RX(Page_Surface& g, int id)
{
    // Rows sort by the stop key in descending order, and the section switches at the first row
    // whose key is not kStillTaken.
    const QString stop_key = Stop_Key_Sql();
    const QString sql = QStringLiteral("SELECT *,") + stop_key
        + QStringLiteral(" AS sort1  FROM zref_info_Rx  WHERE sub_id=?1 ORDER BY sort1 DESC,description");
    const auto fill = [](const RecordSet& rs) {
        dat[0] = Shown(Field(rs, "DESCRIPTION"), FieldType::Text);
        dat[1] = Shown(Field(rs, "DOSE"), FieldType::Text);
        dat[2] = Shown(Field(rs, "FREQUENCY"), FieldType::Text);
        dat[3] = Shown_Date(Field(rs, "DT_STARTED"));
        dat[4] = Shown_Date(Field(rs, "SORT1"));
    };
    const auto switch_to_stopped = [&g](const RecordSet& rs) {
        // Only one switch can happen, because Section is 1 afterwards.
        if (Section != 0 || Field(rs, "SORT1") == QLatin1String(kStillTaken))
            return;
        Section = 1;
        continue_flag = false;
        const float h = float(g.Height());
        // With room for five more lines, the grid is closed and the stopped heading is drawn in
        // place; otherwise the page is marked to close, so the next page check starts a new page.
        if (page_state == Page_State::Page_Open && row_y < h - 5 * line_space) {
            Section_END(g, int(row_y));
            row_y = float(Page_HEADER(g, int(row_y), Sect.value(1), 1)) - line_space;
            row_y = float(Page_HEADER(g, int(row_y), QString(), -1));
        } else if (page_state == Page_State::Page_Open) {
            Section_END(g, int(row_y));
            page_state = Page_State::Close_Page;
        }
        // With no page yet, the first page check draws the stopped heading.
    };
    Print_Section(g, 0,
                  {{"Medication", 0, Align::Left},
                   {"Dose", 60, Align::Right},
                   {"Freq", 60, Align::Right},
                   {"Started", 80, Align::Right},
                   {"Stopped", 80, Align::Right}},
                  sql, {QString::number(id)}, fill, switch_to_stopped);
}

void PRINT_Medical_Report_CONTACTS(Page_Surface& g, int id, bool is_doctor)
{
    // The doctor flag is compared through Yes_No_Sql with the bound "True" or "False" below.
    const QString sql = QStringLiteral("SELECT *,") + Hospital_Sql()
        + QStringLiteral(" AS is_hospital  FROM zref_info_CONTACTS  WHERE sub_id=?1   AND %1=?2 ORDER BY "
                         "rec_order,name ")
              .arg(Module1::Yes_No_Sql(QStringLiteral("is_doctor")));
    const QStringList values = {QString::number(id), is_doctor ? QStringLiteral("True") : QStringLiteral("False")};
    const auto none = [](const RecordSet&) {};
    if (is_doctor) {
        // Sections 3 and 2 are the indexes of their titles in Sect.
        Print_Section(g, 3,
                      {{"Name", 0, Align::Left},
                       {"Phone #1", 100, Align::Centre, Value_Fit::Whole},
                       {"Phone #2", 100, Align::Right, Value_Fit::Whole}},
                      sql, values,
                      [](const RecordSet& rs) {
                          const QString name = Field(rs, "NAME");
                          // A row flagged as a hospital is named as a hospital; any other row is
                          // named as a person.
                          dat[0] = Field(rs, "IS_HOSPITAL") == QLatin1String("1") ? Hospital_Name(name)
                                                                                   : Person_Name(name);
                          dat[1] = Shown(Field(rs, "PHONE_1"), FieldType::Telephone);
                          dat[2] = Shown(Field(rs, "PHONE_2"), FieldType::Telephone);
                      },
                      none);
    } else {
        Print_Section(g, 2,
                      {{"Name", 0, Align::Left},
                       {"Relation", 80, Align::Centre},
                       {"Phone #1", 100, Align::Right, Value_Fit::Whole},
                       {"Phone #2", 100, Align::Right, Value_Fit::Whole}},
                      sql, values,
                      [](const RecordSet& rs) {
                          dat[0] = Person_Name(Field(rs, "NAME"));
                          dat[1] = Shown(Field(rs, "RELATION"), FieldType::Text);
                          dat[2] = Shown(Field(rs, "PHONE_1"), FieldType::Telephone);
                          dat[3] = Shown(Field(rs, "PHONE_2"), FieldType::Telephone);
                      },
                      none);
    }
}

void PRINT_Medical_Report_CONDITIONS(Page_Surface& g, int id, bool is_allergy)
{
    // Conditions and allergies share the table and are told apart by the is_allergy flag, newest
    // first.
    const QString sql = QStringLiteral(
        "SELECT *  FROM zref_info_MED_CONDITIONS  WHERE sub_id=?1   AND %1=?2 ORDER BY event_date desc")
                            .arg(Module1::Yes_No_Sql(QStringLiteral("is_allergy")));
    const QStringList values = {QString::number(id), is_allergy ? QStringLiteral("True") : QStringLiteral("False")};
    const auto fill = [](const RecordSet& rs) {
        dat[0] = Shown(Field(rs, "DESCRIPTION"), FieldType::Text);
        dat[1] = Shown_Date(Field(rs, "EVENT_DATE"));
    };
    const auto none = [](const RecordSet&) {};
    // The allergies section has one column, so Draw_Cells never draws the date that fill sets.
    if (is_allergy)
        Print_Section(g, 5, {{"Allergies", 0, Align::Left}}, sql, values, fill, none);
    else
        Print_Section(g, 4, {{"Medical Conditions", 0, Align::Left}, {"Date", 80, Align::Right}}, sql, values, fill,
                      none);
}

void PRINT_Medical_Report(int id)
{
    Clear_Columns();
    // The titles are indexed by the Section numbers 0 to 5 that the section printers set.
    Sect = {QStringLiteral("Current Medications"), QStringLiteral("MEDICATIONS NO LONGER BEING TAKEN"),
            QStringLiteral("Emergency Contacts"),  QStringLiteral("Healthcare Providers"),
            QStringLiteral("Medical Conditions"),  QStringLiteral("Allergies")};
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    g->Set_Colour(Qt::black);
    Use_Report_Font(*g, 10);
    g->Set_Bold(true);
    page_state = Page_State::No_Page_Yet;
    line_space = float(1.5 * g->Text_Height());

    // The table name is the category's own; the id is bound.
    const QString sql = QStringLiteral("SELECT * FROM ") + Module1::current_table + QStringLiteral(" WHERE id=?1");
    std::unique_ptr<RecordSet> rs;
    if (modDATABASE::DB_Select_Bound(sql, {QString::number(id)}, rs) && !rs->EOF_()) {
        const RecordSet& person = *rs;
        const QString city = City_Line(Field(person, "CITY"), Field(person, "STATE"), Field(person, "ZIP"));
        // Kept for the age text, which is worked out when the first page starts.
        birthday_stored = Field(person, "BIRTHDAY");
        Demographics = {Person_Name(Field(person, "NAME")),
                        Shown(Field(person, "GENDER"), FieldType::Text),
                        Shown(Field(person, "ADDRESS"), FieldType::Text),
                        Shown(city, FieldType::Text),
                        Shown(Field(person, "PHONE"), FieldType::Telephone),
                        Shown(Field(person, "INSURANCE"), FieldType::Text),
                        Shown_Date(birthday_stored),
                        Shown_Date(birthday_stored, 0),
                        Shown(Field(person, "BLOOD_TYPE"), FieldType::Text),
                        Shown(Field(person, "HEIGHT"), FieldType::Text),
                        Shown(Field(person, "WEIGHT"), FieldType::Text),
                        Shown(Field(person, "POLICY"), FieldType::Text)};
        // Reset so that the first page check opens page one with the full demographics.
        page_state = Page_State::No_Page_Yet;
        page_num = 0;
        // The section order fixes the form's layout, since every section continues from the row_y
        // left by the one before.
        PRINT_Medical_Report_RX(*g, id);
        PRINT_Medical_Report_CONTACTS(*g, id, false);
        PRINT_Medical_Report_CONTACTS(*g, id, true);
        PRINT_Medical_Report_CONDITIONS(*g, id, false);
        PRINT_Medical_Report_CONDITIONS(*g, id, true);
    }
    // A person not found leaves a job that drew nothing, which prints nothing.
    Report_End(*g);
}

} // namespace modREPORTS
