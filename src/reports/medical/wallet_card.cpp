/*
 * Prints a person's emergency wallet card as a column of card-sized panels on one printer page,
 * each panel below the last. PRINT_Medical_CARD drives it. The first panel is the front: a red
 * band, the person's details, two emergency contacts, two providers, hospital and insurance. The
 * second is the back, with conditions, allergies and current medications; a third panel only takes
 * medications. MedCard_Newpage opens each panel from the shared page_num, row_y, line_space and
 * Lines_Left, and MedCard_Text draws every labelled or unlabelled value at row_y. A last call with
 * line_space at 99999 closes the final panel, and a line naming the print quality ends the page.
 */
#include "reports/medical/wallet_card.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/person_names.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "reports/engine/page_framework.h"
#include "reports/medical/medical_text.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <algorithm>
#include <cmath>

namespace modREPORTS {

// Free lines left in the current panel, with gaps counted as halves; MedCard_Newpage refills it to
// sixteen and the back's loops spend it to decide when a new panel is due.
float Lines_Left = 0;

namespace {

using namespace Medical_Text;

// The line count Lines_Left restarts from on each panel.
constexpr int kPanelLines = 16;
// The card draws at most three panels, of at most sixteen lines each: no
// list needs more rows than that.
constexpr int kMostListed = 3 * kPanelLines;

// Panels are 3.375 by 2.125 times Printer_Magnify(true), the proportions of a standard wallet
// card, truncated to whole units.
int Panel_Width()
{
    return int(Printer_Magnify(true) * 3.375);
}

int Panel_Height()
{
    return int(Printer_Magnify(true) * 2.125);
}

// A length in points in printer units via Printer_Magnify(false), truncated; Points(22) is the
// height of the emergency band.
int Points(double points)
{
    return int(Printer_Magnify(false) * points);
}

// A person's or contact's name in display form, passed through modTOOLS::Normal_Name and cut to
// the printable length.
QString Name(const QString& stored)
{
    return Clipped(modTOOLS::Normal_Name(Shown(stored, FieldType::PersonName).trimmed()));
}

// Telephone numbers print whole and narrowed, so dropping the display form's blanks leaves more
// room before the text is squeezed.
QString Phone_Without_Blanks(const QString& stored)
{
    QString phone = Shown(stored, FieldType::Telephone);
    phone.remove(QLatin1Char(' '));
    return phone;
}

// A postcode as the card prints it: a nine-digit ZIP as its first five
// digits, which are all a letter needs; any other postcode whole.
QString Card_Postcode(const QString& stored)
{
    const QString postcode = stored.trimmed();
    return postcode.size() == 9 && NumberText::Is_Digits(postcode) ? postcode.first(5) : postcode;
}

// The day of a date-time stamp; a stamp that is none prints as stored.
QString Stamp_Day(const QString& stored)
{
    const QString stamp = stored.trimmed();
    // Only a stamp Module1 accepts as a date-time is cut to its first eight characters; fixed form
    // 0 is the one every date on the card uses.
    return Shown_Date(Module1::Is_Stored_Date_Time(stamp) ? stamp.first(8) : stamp, 0);
}

// The number of rows the query counts; 0 when it fails.
int Count(const QString& sql, const QStringList& values)
{
    std::unique_ptr<RecordSet> rs;
    // A failed query and an empty result both give 0, so a section whose count fails prints as an
    // empty one, headed "None".
    if (!modDATABASE::DB_Select_Bound(sql, values, rs) || rs->EOF_())
        return 0;
    return rs->IdxField(0).StringValue().toInt();
}

QString Quality_Name(int quality)
{
    // An index outside the names list prints as "Quality " and the number, e.g. 7 with five names
    // gives "Quality 7".
    const QStringList names = Print_Quality_Names();
    return quality >= 0 && quality < names.size() ? names.at(quality)
                                                  : QStringLiteral("Quality ") + QString::number(quality);
}

} // namespace

// Shares twelve back-panel rows between conditions and allergies: both kept when the total fits,
// six each when both exceed six, otherwise the longer list gets what the shorter leaves.
// Conditions 9 and allergies 4 give {8, 4}; conditions 3 and allergies 20 give {3, 9}.
Card_Listed Card_Caps(int conditions, int allergies)
{
    Card_Listed listed{conditions, allergies};
    if (conditions + allergies <= 12)
        return listed;
    if (conditions > 6 && allergies > 6)
        return {6, 6};
    if (conditions > 6)
        return {12 - allergies, allergies};
    return {conditions, 12 - conditions};
}

// Opens the panel numbered page_num at page_num times the panel height and returns its first
// baseline, 1.25 line spaces below the top. With line_space at 999 or more it only draws the
// bottom edge of the last panel and leaves page_num as is. Otherwise it draws both sides, adds a
// cut line on every panel after the first, counts the panel and refills Lines_Left.
int MedCard_Newpage(Page_Surface& g)
{
    const int w = Panel_Width();
    const int h = Panel_Height();
    const int top = page_num * h;
    if (line_space >= 999) {
        g.Draw_Line(0, top, w, top);
        return top;
    }
    g.Draw_Line(0, top, 0, top + h);
    g.Draw_Line(w, top, w, top + h);
    if (page_num > 0) {
        // The cut line: dashes of 2 pt every 4 pt, two pixels thick.
        for (double d = 0; d <= w; d = int(d + Printer_Magnify(false) * 4)) {
            const int end = int(d + Printer_Magnify(false) * 2);
            g.Draw_Line(d, top, end, top);
            g.Draw_Line(d, top + 1, end, top + 1);
        }
    }
    ++page_num;
    Lines_Left = kPanelLines;
    return int(top + 1.25 * line_space);
}

// Draws one value, optionally after a red bold label, at row_y between x and right. The label ends
// 2 points left of x; if it would start left of the page edge it is drawn at x, and the value
// moves right by its width plus 4 points. Only a labelled call advances row_y, so unlabelled calls
// share a row and their caller advances it.
void MedCard_Text(Page_Surface& g, const QString& label, const QString& value, int x, int right, Value_Fit fit)
{
    // A label and value of "." mark a filler row: nothing is drawn, yet the label still moves
    // row_y down one line.
    const bool blank_line = label == QLatin1String(".") && value == QLatin1String(".");
    QString shown = value;
    // The placeholders "..." and "?" print as blank, so a missing hospital still shows its label.
    if (shown == QLatin1String("...") || shown == QLatin1String("?"))
        shown.clear();
    if (!label.isEmpty() && !blank_line) {
        g.Set_Colour(QColor(0xFF, 0, 0));
        g.Set_Bold(true);
        const double width = g.String_Width(label);
        int left = int(x - width - Printer_Magnify(false) * 2);
        if (left < 0) {
            left = x;
            if (!shown.isEmpty())
                x += int(width + Printer_Magnify(false) * 4);
        }
        g.Draw_Text(label, left, int(row_y));
        g.Set_Colour(Qt::black);
        g.Set_Bold(false);
    }
    if (!shown.isEmpty() && !blank_line) {
        // The room is measured from x after any shift for the label, less 4 points, and the value
        // starts 2 units right of x.
        const int room = int(right - x - Printer_Magnify(false) * 4);
        Draw_Fitted(g, Clipped(shown), x + 2, int(row_y), room, fit);
    }
    if (!label.isEmpty())
        row_y += line_space;
}

void PRINT_Medical_CARD(int id)
{
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    g->Set_Colour(Qt::black);
    g->Set_Font_Name(QString());
    const int w = Panel_Width();
    // A sixteenth of the panel unit is the side margin, kept at both edges; the stops at 125 and
    // 182 points split each row into three columns.
    const double m = Printer_Magnify(true) * 0.0625;
    const int margin = int(m);
    const int middle_stop = Points(125);
    const int right_stop = Points(182);
    const int right_limit = int(w - m);

    // row_y and page_num are shared with MedCard_Newpage and MedCard_Text, so each card restarts
    // at the top of panel 0.
    row_y = 0;
    page_num = 0;
    g->Set_Text_Size(Font_Size(8.25f));
    // A tall default font would push the front's last lines (the band and
    // about fourteen and a half lines) past the panel: the lines close up
    // to fit it.
    const double fitting = (Panel_Height() - Printer_Magnify(false) * 22) / 14.5;
    // The text height is raised to at least 9.6, then capped by the fitting value. With a panel
    // 153 high and a point scale of 1, fitting is (153 − 22) / 14.5 ≈ 9.03, so the spacing is 9.03
    // for any font.
    line_space = float(std::min(std::max(g->Text_Height(), 9.6), fitting));
    // Opens the front with its sides only, as page_num is 0; its baseline is unused because the
    // band sets row_y below.
    MedCard_Newpage(*g);

    // The emergency band, its title touching the panel's top edge.
    g->Set_Text_Size(Font_Size(18));
    g->Set_Colour(QColor(0xBB, 0, 0));
    g->Fill_Rect(0, 0, w, Points(22));
    const QString title = QStringLiteral("In Case of Emergency");
    const int title_x = int(w - g->String_Width(title)) / 2;
    const int title_y = int(g->Text_Ascent());
    // A black copy one unit right and down, drawn before the white title, shadows it on the red
    // band.
    g->Set_Colour(Qt::black);
    g->Draw_Text(title, title_x + 1, title_y + 1);
    g->Set_Colour(Qt::white);
    g->Draw_Text(title, title_x, title_y);
    g->Set_Colour(Qt::black);

    g->Set_Text_Size(Font_Size(8));
    g->Set_Bold(false);
    // The first baseline sits 1.25 line spaces below the 22-point band, just as MedCard_Newpage
    // places one below a panel top.
    row_y = float(Printer_Magnify(false) * 22 + 1.25 * line_space);
    // A third of the spacing in whole units: with spacing 9.03, int(9.03) / 3 adds 3.
    const auto third_line_gap = [] { row_y += float(int(line_space) / 3); };
    const QString person = QString::number(id);

    std::unique_ptr<RecordSet> rs;
    const QString sql = QStringLiteral("SELECT * FROM ") + Module1::current_table + QStringLiteral(" WHERE id=?1");
    // If the person is missing or the query fails, the card keeps only its band, and the closing
    // edge falls at the bottom of the front.
    if (modDATABASE::DB_Select_Bound(sql, {person}, rs) && !rs->EOF_()) {
        const RecordSet& p = *rs;
        // The postcode is shortened first: ZIP 627011234 with Springfield and IL gives
        // "Springfield, IL 62701".
        const QString city = City_Line(Field(p, "CITY"), Field(p, "STATE"), Card_Postcode(Field(p, "ZIP")));
        // Each prefix is added only to a value present, so a weight alone prints as "Weight:" and
        // its value.
        QString size = Field(p, "HEIGHT").trimmed();
        if (!size.isEmpty())
            size = QStringLiteral("Height:") + size;
        const QString weight = Field(p, "WEIGHT");
        if (!weight.isEmpty())
            size = (size + QStringLiteral(" Weight:") + weight).trimmed();
        QString insurance = Shown(Field(p, "INSURANCE"), FieldType::Text);
        if (insurance.isEmpty())
            insurance = QStringLiteral("See Insurance card.");

        // Each front row pairs a left-column value, between margin and middle_stop, with a
        // labelled value at right_stop; only the phone prints whole.
        const struct
        {
            QString left, label, right;
            Value_Fit fit = Value_Fit::Shortened;
        } front[] = {
            {Name(Field(p, "NAME")), QStringLiteral("Telephone"), Shown(Field(p, "PHONE"), FieldType::Telephone),
             Value_Fit::Whole},
            {Shown(Field(p, "ADDRESS"), FieldType::Text), QStringLiteral("BirthDate"),
             Shown_Date(Field(p, "BIRTHDAY"), 0)},
            {Shown(city, FieldType::Text), QStringLiteral("Blood Type"), Shown(Field(p, "BLOOD_TYPE"), FieldType::Text)},
            {Shown(size, FieldType::Text), QStringLiteral("Info as of"), Stamp_Day(Field(p, "DT_UPDATED"))},
        };
        for (const auto& line : front) {
            // The unlabelled left value must come first, since only the labelled call advances
            // row_y.
            MedCard_Text(*g, QString(), line.left, margin, middle_stop);
            MedCard_Text(*g, line.label, line.right, right_stop, right_limit, line.fit);
        }
        third_line_gap();

        // The order is held as text: compared as a number, so that the
        // hospital (above 99) is never one of the two listed.
        for (const bool doctors : {false, true}) {
            MedCard_Text(*g, doctors ? QStringLiteral("Healthcare Providers") : QStringLiteral("Emergency Contacts"),
                         QString(), margin, right_limit);
            std::unique_ptr<RecordSet> contacts;
            if (modDATABASE::DB_Select_Bound(QStringLiteral("SELECT * FROM zref_info_contacts where sub_id=?1 AND "
                                                            "%1=?2 AND CAST(rec_order AS INTEGER)<99 "
                                                            "ORDER BY CAST(rec_order AS INTEGER) LIMIT 2")
                                                 .arg(Module1::Yes_No_Sql(QStringLiteral("is_doctor"))),
                                             {person, doctors ? QStringLiteral("True") : QStringLiteral("False")},
                                             contacts)) {
                int lines = 0;
                for (; !contacts->EOF_(); contacts->MoveNext(), ++lines) {
                    QString name = Name(Field(*contacts, "NAME"));
                    // An emergency contact shows the relation in brackets after the name, as in
                    // "NAME(Sister)"; providers show the name alone.
                    if (!doctors) {
                        const QString relation = Shown(Field(*contacts, "RELATION"), FieldType::Text);
                        if (!relation.isEmpty())
                            name += QLatin1Char('(') + relation + QLatin1Char(')');
                    }
                    MedCard_Text(*g, QString(), name, margin, middle_stop);
                    // Both phone numbers fill the middle and right columns of the same row, whole
                    // and without blanks; row_y advances once per contact below.
                    MedCard_Text(*g, QString(), Phone_Without_Blanks(Field(*contacts, "PHONE_1")), middle_stop,
                                 right_stop, Value_Fit::Whole);
                    MedCard_Text(*g, QString(), Phone_Without_Blanks(Field(*contacts, "PHONE_2")), right_stop,
                                 right_limit, Value_Fit::Whole);
                    row_y += line_space;
                }
                // Filler rows pad the list to two, so providers, hospital and insurance keep their
                // place on the front.
                for (; lines < 2; ++lines)
                    MedCard_Text(*g, QStringLiteral("."), QStringLiteral("."), margin, middle_stop);
            }
            third_line_gap();
        }

        // Without a hospital row the placeholder leaves the Hospital label with an empty value.
        QString hospital = QStringLiteral("...");
        std::unique_ptr<RecordSet> hospitals;
        if (modDATABASE::DB_Select_Bound(QStringLiteral("SELECT * FROM zref_info_contacts where sub_id=?1 AND %1='True' AND ")
                                                 .arg(Module1::Yes_No_Sql(QStringLiteral("is_doctor")))
                                             + Hospital_Sql()
                                             + QStringLiteral(" ORDER BY CAST(rec_order AS INTEGER) LIMIT 1"),
                                         {person}, hospitals)
            && !hospitals->EOF_())
            hospital = Hospital_Name(Field(*hospitals, "NAME"));
        // The width of "Insurance" plus 20 units and the margin gives both labels, right-aligned
        // before it, one shared value column.
        const int insurance_stop = int(g->String_Width(QStringLiteral("Insurance")) + 20 + m);
        MedCard_Text(*g, QStringLiteral("Hospital"), hospital, insurance_stop, right_limit);
        MedCard_Text(*g, QStringLiteral("Insurance"), insurance, insurance_stop, right_limit);

        // The back: conditions and allergies, newest first, at most twelve.
        const QString count_sql =
            QStringLiteral("SELECT COUNT(*) FROM zref_info_med_conditions where sub_id=?1 AND %1=?2")
                .arg(Module1::Yes_No_Sql(QStringLiteral("is_allergy")));
        // Counts are of the whole lists, before Card_Caps trims them, so a heading says "None"
        // only for an empty list.
        const int conditions = Count(count_sql, {person, QStringLiteral("False")});
        const int allergies = Count(count_sql, {person, QStringLiteral("True")});
        // A medication is current when its stop key equals kStillTaken, which an empty or null
        // stop date also yields.
        const QString still_taken = Stop_Key_Sql() + QStringLiteral("='") + QLatin1String(kStillTaken) + QLatin1Char('\'');
        const int medications =
            Count(QStringLiteral("SELECT COUNT(*) FROM zref_info_rx where sub_id=?1 AND ") + still_taken, {person});
        const Card_Listed listed = Card_Caps(conditions, allergies);

        // The back is the second panel, with a cut line above it and Lines_Left back at sixteen.
        row_y = float(MedCard_Newpage(*g));
        for (const bool allergy : {false, true}) {
            const int count = allergy ? allergies : conditions;
            const int capped = allergy ? listed.allergies : listed.conditions;
            // The half-line gap before allergies is kept only when conditions were listed above
            // them.
            if (allergy && conditions > 0) {
                row_y += line_space / 2;
                Lines_Left -= 0.5f;
            }
            MedCard_Text(*g, allergy ? QStringLiteral("Known Allergies") : QStringLiteral("Medical Conditions/History"),
                         count == 0 ? QStringLiteral("None") : QString(), margin, right_stop);
            Lines_Left -= 1;
            std::unique_ptr<RecordSet> rows;
            if (capped > 0
                && modDATABASE::DB_Select_Bound(
                    QStringLiteral("SELECT * FROM zref_info_med_conditions where sub_id=?1 AND %1=?2 "
                                   "order by event_date desc LIMIT ")
                            .arg(Module1::Yes_No_Sql(QStringLiteral("is_allergy")))
                        + QString::number(capped),
                    {person, allergy ? QStringLiteral("True") : QStringLiteral("False")}, rows)) {
                // Twelve rows, two headings and one half-line gap take at most 14.5 of the sixteen
                // lines, so these rows need no panel check.
                for (; !rows->EOF_(); rows->MoveNext()) {
                    // A dated row puts the date in the right column and stops the description at
                    // right_stop; an undated one runs to right_limit.
                    const QString date = Shown_Date(Field(*rows, "EVENT_DATE"), 0);
                    if (!date.isEmpty())
                        MedCard_Text(*g, QString(), date, right_stop, right_limit);
                    MedCard_Text(*g, QString(), Shown(Field(*rows, "DESCRIPTION"), FieldType::Text), margin,
                                 date.isEmpty() ? right_limit : right_stop);
                    row_y += line_space;
                    Lines_Left -= 1;
                }
            }
        }

        // With fewer than three free lines the medications start a new panel; otherwise a
        // half-line gap comes first when either count is above zero.
        if (Lines_Left < 3 && medications > 0) {
            row_y = float(MedCard_Newpage(*g));
        } else if (medications + allergies > 0) {
            row_y += line_space / 2;
            Lines_Left -= 0.5f;
        }
        MedCard_Text(*g, QStringLiteral("Current Medications"), medications == 0 ? QStringLiteral("None") : QString(),
                     margin, right_stop);
        Lines_Left -= 1;
        std::unique_ptr<RecordSet> rows;
        if (medications > 0
            && modDATABASE::DB_Select_Bound(QStringLiteral("SELECT * FROM zref_info_rx where sub_id=?1 AND ") + still_taken
                                                + QStringLiteral(" order by dt_started desc LIMIT ")
                                                + QString::number(kMostListed),
                                            {person}, rows)) {
            // Before each row, a panel with fewer than two free lines is replaced by one headed
            // "[continued]", and once page_num reaches 3 the remaining rows are dropped. With 3
            // conditions and 2 allergies the back keeps 8.5 lines; gap and heading leave 7, so six
            // rows fit and the seventh opens panel three.
            for (; !rows->EOF_(); rows->MoveNext()) {
                if (Lines_Left < 2) {
                    if (page_num >= 3)
                        break;
                    row_y = float(MedCard_Newpage(*g));
                    MedCard_Text(*g, QStringLiteral("Current Medications [continued]"), QString(), margin, right_stop);
                    Lines_Left -= 1;
                }
                MedCard_Text(*g, QString(), Shown(Field(*rows, "DESCRIPTION"), FieldType::Text), margin, middle_stop);
                // Dose and frequency share the middle column as one text, e.g. "10 mg" and "daily"
                // give "10 mg daily".
                const QString dose = Shown((Field(*rows, "DOSE").trimmed() + QLatin1Char(' ')
                                            + Field(*rows, "FREQUENCY").trimmed()),
                                           FieldType::Text);
                if (!dose.isEmpty())
                    MedCard_Text(*g, QString(), dose, middle_stop, right_stop);
                const QString started = Shown_Date(Field(*rows, "DT_STARTED"), 0);
                if (!started.isEmpty())
                    MedCard_Text(*g, QString(), started, right_stop, right_limit);
                row_y += line_space;
                Lines_Left -= 1;
            }
        }
    }

    // A line_space of 99999 makes MedCard_Newpage draw only the bottom edge of the last panel.
    line_space = 99999;
    MedCard_Newpage(*g);

    g->Set_Text_Size(Font_Size(12));
    // The quality line sits two text heights above the page bottom and shows the quality name,
    // Printer_Rez (a default Resolution when unset) and the surface size.
    row_y = float(g->Height() - 2 * g->Text_Height());
    const Resolution rez = Printer_Rez.value_or(Resolution{});
    g->Draw_Text(Quality_Name(modOPTIONS::optionPrinterRez) + QLatin1Char('=') + QString::number(rez.horizontal)
                     + QLatin1Char('x') + QString::number(rez.vertical) + QStringLiteral(" dpi Gsize=")
                     + QString::number(g->Width()) + QLatin1Char('x') + QString::number(g->Height()),
                 0, int(row_y));
    Report_End(*g);
}

} // namespace modREPORTS
