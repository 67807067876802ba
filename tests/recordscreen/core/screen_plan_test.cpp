/*
 * Checks that Plan_Screen turns a table's screen rows and a set of label-font metrics into a
 * ScreenPlan. The plan holds positions, widths and tab positions for text fields, labels, popups,
 * icon buttons, notes areas and sub-record blocks, plus a list of rows it skipped. The fixture
 * tests create a new database and read each category's stored rows through Read_Screen_Rows. The
 * ScreenPlanPools tests build ScreenRow values by hand to push the member pools to their limits.
 * The metrics use round figures, so every expected coordinate can be written as plain arithmetic
 * from Row and kBottom.
 */
#include "store/store_fixture.h"

#include "recordscreen/core/screen_plan.h"
#include "store/screen_rows.h"
#include "store/user_fields.h"

#include <gtest/gtest.h>

namespace {

using ScreenPlanning::Plan_Screen;

// A label font of round figures: lines 20 pixels high, every character
// 7 pixels wide. The window is the main window's fixed 1000 x 697.
ScreenMetrics Metrics(bool show_passwords = false)
{
    ScreenMetrics m;
    m.row_height = 20;
    m.ascent = 16;
    // Width depends only on the character count, so the 11-character "Description" measures 7 * 11
    // = 77 pixels, as the label test expects.
    m.label_width = [](const QString& text) { return 7 * int(text.size()); };
    m.show_passwords = show_passwords;
    return m;
}

// Two row heights above the window's bottom edge: 697 - 40 = 657. The read-only date fields sit on
// it, and notes and lists end a fixed gap above it.
constexpr int kBottom = 697 - 2 * 20;

// Row n of the screen lies at 144 + (n - 1) * (20 + 12).
constexpr int Row(int n) { return 144 + (n - 1) * 32; }

// One expected text field. Its member is not listed because Expect_Texts requires it to equal the
// case's index.
struct TextCase
{
    const char* field;
    int x, y, width, tab;
    bool read_only, masked;
};

class ScreenPlanOfNewDatabase : public StoreTest
{
protected:
    // The base fixture's SetUp runs before Create_Database, so each test sees a new database with
    // its stock screen rows.
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
    }

    // show_passwords is passed through to the metrics so that masking can be tested.
    ScreenPlan Plan(const char* table, bool show_passwords = false)
    {
        const QString name = QString::fromLatin1(table);
        return Plan_Screen(name, modDATABASE::Read_Screen_Rows(name), Metrics(show_passwords));
    }

    // The text fields take the pool's members in row order.
    static void Expect_Texts(const ScreenPlan& plan, const std::vector<TextCase>& expected)
    {
        // ASSERT ends the test here, so the loop never indexes past the shorter of the two
        // vectors.
        ASSERT_EQ(plan.texts.size(), qsizetype(expected.size()));
        for (int i = 0; i < int(expected.size()); ++i) {
            const PlannedText& t = plan.texts[i];
            const TextCase& e = expected[size_t(i)];
            SCOPED_TRACE(e.field);
            // The i-th placed text field must take the i-th pool member.
            EXPECT_EQ(t.member, i);
            EXPECT_EQ(t.field, QString::fromLatin1(e.field));
            EXPECT_EQ(t.at, QPoint(e.x, e.y));
            EXPECT_EQ(t.width, e.width);
            EXPECT_EQ(t.tab, e.tab);
            EXPECT_EQ(t.read_only, e.read_only);
            EXPECT_EQ(t.masked, e.masked);
        }
    }
};

TEST_F(ScreenPlanOfNewDatabase, BankAccountsPlacesEveryFieldByItsRow)
{
    const ScreenPlan plan = Plan("BANK_ACCOUNTS");
    EXPECT_EQ(plan.bottom_line, kBottom);
    // Tab 5 is missing from this list because the ACCOUNT_TYPE popup takes it, and 15 goes to the
    // notes area. Only the two bottom-line dates are read-only, and only PASSWORD is masked while
    // passwords are hidden.
    Expect_Texts(plan, {
        {"DESCRIPTION", 160, Row(1), 810, 0, false, false},
        {"BANK_NAME", 160, Row(2), 810, 1, false, false},
        {"CONTACT", 160, Row(3), 350, 2, false, false},
        {"EMAIL", 610, Row(3), 360, 3, false, false},
        {"ACCOUNT_NUM", 160, Row(4), 350, 4, false, false},
        {"ADDRESS", 160, Row(5), 500, 6, false, false},
        {"CITY", 160, Row(6), 250, 7, false, false},
        {"STATE", 470, Row(6), 40, 8, false, false},
        {"ZIP", 610, Row(6), 120, 9, false, false},
        {"PHONE", 160, Row(7), 160, 10, false, false},
        {"DT_OPENED", 610, Row(7), 115, 11, false, false},
        {"WEBSITE", 160, Row(9), 651, 12, false, false},
        {"USERNAME", 160, Row(10), 350, 13, false, false},
        {"PASSWORD", 610, Row(10), 200, 14, false, true},
        {"DT_CREATED", 160, kBottom, 200, 16, true, false},
        {"DT_UPDATED", 770, kBottom, 200, 17, true, false},
    });

    // The one popup sits in the right-hand column of the ACCOUNT_NUM row, with list id 1.
    ASSERT_EQ(plan.popups.size(), 1);
    EXPECT_EQ(plan.popups[0].field, QStringLiteral("ACCOUNT_TYPE"));
    EXPECT_EQ(plan.popups[0].at, QPoint(610, Row(4)));
    EXPECT_EQ(plan.popups[0].tab, 5);
    EXPECT_EQ(plan.popups[0].list_id, 1);

    // Buttons beside the e-mail, web-link and password fields.
    EXPECT_EQ(plan.icon_buttons[0].rect.topLeft(), QPoint(610 + 360 + 2, Row(3)));
    // Each button starts 2 pixels right of its field's end: for WEBSITE, 160 + 651 + 2 = 813.
    EXPECT_EQ(plan.icon_buttons[1].rect.topLeft(), QPoint(160 + 651 + 2, Row(9)));
    // Index 2 is the button placed beside the photo on the recipes screen; this screen has no
    // photo.
    EXPECT_FALSE(plan.icon_buttons[2].shown);
    // For PASSWORD, 610 + 200 + 2 = 812.
    EXPECT_EQ(plan.icon_buttons[3].rect.topLeft(), QPoint(610 + 200 + 2, Row(10)));

    // Notes with the tool bar below them, down to 12 above the bottom line.
    EXPECT_EQ(plan.notes[0].rect, QRect(160, Row(11), 810, kBottom - Row(11) - 12 - 26));
    // With Row(11) = 464, the notes height is 657 - 464 - 12 - 26 = 155. That leaves room for the
    // 26-pixel tool bar and the 12-pixel gap.
    EXPECT_EQ(plan.notes[0].tab, 15);
    EXPECT_TRUE(plan.note_tools.shown);
    // The tool bar's top is 657 - 38 = 619, directly under the notes area.
    EXPECT_EQ(plan.note_tools.rect, QRect(160, kBottom - 12 - 26, 810, 26));
    // x = 810 - 24 - 4 = 782. Its y of 0 shows it is measured within the notes area, not on the
    // window.
    EXPECT_EQ(plan.note_stamp_at, QPoint(810 - 24 - 4, 0));
    // Matches the notes area's top-left corner.
    EXPECT_EQ(plan.landing_zone_at, QPoint(160, Row(11)));
    EXPECT_FALSE(plan.notes[1].shown);
    EXPECT_FALSE(plan.sub_records.shown);
    EXPECT_TRUE(plan.skipped.isEmpty());
}

TEST_F(ScreenPlanOfNewDatabase, LabelsEndAtTheirColumnAndHeadingsStandOut)
{
    const ScreenPlan plan = Plan("BANK_ACCOUNTS");
    // Every row of this screen has a label; they take the members in row order.
    ASSERT_EQ(plan.labels.size(), 19);
    for (int i = 0; i < int(plan.labels.size()); ++i)
        EXPECT_EQ(plan.labels[i].member, i);
    const PlannedLabel& first = plan.labels[0];
    EXPECT_EQ(first.text, QStringLiteral("Description"));
    // Labels end at column 150, ten pixels left of the fields at 160: 150 - 77 = 73.
    EXPECT_EQ(first.at, QPoint(150 - 77, Row(1)));
    EXPECT_EQ(first.width, 77 + 16);
    EXPECT_FALSE(first.heading);

    const auto heading = std::find_if(plan.labels.begin(), plan.labels.end(), [](const PlannedLabel& l) { return l.heading; });
    ASSERT_NE(heading, plan.labels.end());
    EXPECT_EQ(heading->text, QStringLiteral("Online Banking Information"));
    EXPECT_EQ(heading->at, QPoint(160, Row(8) + 8));
    // A heading starts at the field column, 8 pixels below its row, and is measured 10% wider. The
    // 26 characters give 7 * 26 * 1.1 = 200.2, truncated to 200, plus 16 = 216.
    EXPECT_EQ(heading->width, int(7 * 26 * 1.1) + 16);

    const PlannedLabel& updated = plan.labels.last();
    EXPECT_EQ(updated.text, QStringLiteral("Date Updated"));
    // The 12 characters of "Date Updated" end at 760: 760 - 84 = 676, on the bottom line.
    EXPECT_EQ(updated.at, QPoint(760 - 7 * 12, kBottom));
}

TEST_F(ScreenPlanOfNewDatabase, ShownPasswordsAreNotMasked)
{
    const ScreenPlan plan = Plan("BANK_ACCOUNTS", true);
    // With passwords shown, no field is masked and the password button appears.
    for (const PlannedText& t : plan.texts)
        EXPECT_FALSE(t.masked) << t.field.toStdString();
    EXPECT_TRUE(plan.icon_buttons[3].shown);
}

TEST_F(ScreenPlanOfNewDatabase, MedicalRecordsGetTheMedicalSubRecordBlock)
{
    const ScreenPlan plan = Plan("MEDICATIONS");
    const PlannedSubRecords& block = plan.sub_records;
    ASSERT_TRUE(block.shown);
    EXPECT_TRUE(block.medical);
    // Row(6) = 304. The segment row starts at the field column.
    EXPECT_EQ(block.segments_at, QPoint(160, Row(6)));
    // The header lies 24 + 2 pixels below the segments, at y 330.
    EXPECT_EQ(block.header_at, QPoint(160, Row(6) + 24 + 2));
    // The list starts at 304 + 46 = 350, so its height is 657 - 350 - 38 = 269.
    const int list_top = Row(6) + 26 + 20;
    EXPECT_EQ(block.list, QRect(160, list_top, 810, kBottom - list_top - 12 - 26));
    // The logo stands left of the field column at x 160 - 74 = 86, level with the list's top.
    EXPECT_EQ(block.logo_at, QPoint(160 - 64 - 10, list_top));
    EXPECT_EQ(block.tools_at, QPoint(160, kBottom - 12 - 26));
    EXPECT_EQ(block.tab, 13);
    QStringList captions;
    QVector<int> widths;
    for (const PlannedSegment& s : block.segments) {
        captions << s.caption;
        widths << s.width;
    }
    EXPECT_EQ(captions, QStringList({QStringLiteral("Medications"), QStringLiteral("Contacts"), QStringLiteral("Doctors"),
                                     QStringLiteral("Medical Conditions/History"), QStringLiteral("Allergies")}));
    // The long "Medical Conditions/History" caption gets 220 pixels; the others get 140.
    EXPECT_EQ(widths, QVector<int>({140, 140, 140, 220, 140}));
    EXPECT_EQ(plan.landing_zone_at, block.list.topLeft());
    // "Medications" appears only as a segment caption, never as a label.
    for (const PlannedLabel& l : plan.labels)
        EXPECT_NE(l.text, QStringLiteral("Medications"));

    // Popups by row order; a column above 800 stays put above the bottom line.
    ASSERT_EQ(plan.popups.size(), 2);
    EXPECT_EQ(plan.popups[0].field, QStringLiteral("GENDER"));
    // GENDER sits at x 856 on row 2, with list id 7.
    EXPECT_EQ(plan.popups[0].at, QPoint(856, Row(2)));
    EXPECT_EQ(plan.popups[0].list_id, 7);
    EXPECT_EQ(plan.popups[1].field, QStringLiteral("BLOOD_TYPE"));
    // BLOOD_TYPE takes tab 6 and list id 8.
    EXPECT_EQ(plan.popups[1].tab, 6);
    EXPECT_EQ(plan.popups[1].list_id, 8);
}

TEST_F(ScreenPlanOfNewDatabase, StockAccountsGetOneStockSegment)
{
    const ScreenPlan plan = Plan("STOCK_401K");
    ASSERT_TRUE(plan.sub_records.shown);
    EXPECT_FALSE(plan.sub_records.medical);
    ASSERT_EQ(plan.sub_records.segments.size(), 1);
    EXPECT_EQ(plan.sub_records.segments[0].caption, QStringLiteral("Stock Information"));
    // The single stock segment takes the list's width less 8, rather than a fixed caption width.
    EXPECT_EQ(plan.sub_records.segments[0].width, plan.sub_records.list.width() - 8);
}

TEST_F(ScreenPlanOfNewDatabase, RecipesStackIngredientsAboveDirections)
{
    const ScreenPlan plan = Plan("RECIPES");
    // With Row(13) = 528, DIRECTIONS is 657 - 528 - 12 = 117 high. No tool bar is placed below it.
    EXPECT_EQ(plan.notes[0].rect, QRect(160, Row(13), 810, kBottom - Row(13) - 12));
    EXPECT_FALSE(plan.note_tools.shown);
    // INGREDIENTS goes into notes[1], 535 wide. It ends 7 pixels above DIRECTIONS: 528 - 272 - 7 =
    // 249 high.
    EXPECT_EQ(plan.notes[1].rect, QRect(160, Row(5), 535, Row(13) - Row(5) - 7));
    EXPECT_EQ(plan.notes[1].field, QStringLiteral("INGREDIENTS"));
    EXPECT_EQ(plan.notes[0].field, QStringLiteral("DIRECTIONS"));
    // INGREDIENTS takes its tab before DIRECTIONS, even though it fills the second notes slot.
    EXPECT_EQ(plan.notes[1].tab, 7);
    EXPECT_EQ(plan.notes[0].tab, 8);

    EXPECT_EQ(plan.rating.rect.topLeft(), QPoint(575, Row(4)));
    EXPECT_EQ(plan.rating.field, QStringLiteral("RATING"));
    // A 130-pixel square, 6 pixels below Row(4) = 240.
    EXPECT_EQ(plan.photo.rect, QRect(710, Row(4) + 6, 130, 130));
    // The button's bottom lines up with the photo's: x = 842, y = 240 + 6 + 130 - 24 = 352.
    EXPECT_EQ(plan.icon_buttons[2].rect.topLeft(), QPoint(710 + 130 + 2, Row(4) + 6 + 130 - 24));
    // The photo row's "*" label shows nothing.
    for (const PlannedLabel& l : plan.labels)
        EXPECT_NE(l.text, QStringLiteral("*"));
    EXPECT_EQ(plan.texts.last().tab, 10);
}

// A custom field taken out of use gets no input: only the fields in use
// stand on their rows, one under the other.
TEST_F(ScreenPlanOfNewDatabase, CustomFieldsOutOfUseGetNoInput)
{
    modDATABASE::User_Fields fields;
    for (int i = 0; i < modDATABASE::kUserFieldCount; ++i)
        fields[size_t(i)].label = i == 1 || i == 4 ? QStringLiteral("*") : QStringLiteral("Field %1").arg(i + 1);
    // FIELD04, with its label cleared, also drops out, as the expected list shows.
    fields[3].label.clear();
    // The ASSERT makes sure Plan_Screen reads these labels rather than the stock ones.
    ASSERT_TRUE(modDATABASE::Write_User_Fields(QStringLiteral("USER_2"), fields));

    const ScreenPlan plan = Plan("USER_2");
    QStringList placed;
    for (const PlannedText& text : plan.texts)
        placed << text.field;
    EXPECT_EQ(placed, (QStringList{QStringLiteral("DESCRIPTION"), QStringLiteral("USER_DATE"), QStringLiteral("FIELD01"),
                                   QStringLiteral("FIELD03"),
                                   QStringLiteral("FIELD06"), QStringLiteral("FIELD07"), QStringLiteral("FIELD08"),
                                   QStringLiteral("FIELD09"), QStringLiteral("FIELD10"), QStringLiteral("DT_CREATED"),
                                   QStringLiteral("DT_UPDATED")}));
    // Custom fields close up: FIELD01 takes row 3 and each later field the next row, so FIELD03
    // sits on row 4.
    int row = 3;
    for (const PlannedText& text : plan.texts) {
        if (text.field.startsWith(QLatin1String("FIELD"))) {
            EXPECT_EQ(text.at.y(), Row(row++)) << text.field.toStdString();
        }
    }
}

TEST_F(ScreenPlanOfNewDatabase, UnknownTableHasAnEmptyScreen)
{
    const ScreenPlan plan = Plan("NO_SUCH_TABLE");
    EXPECT_TRUE(plan.texts.isEmpty());
    EXPECT_TRUE(plan.labels.isEmpty());
    // Planning an unknown table also leaves DB_fields empty.
    EXPECT_TRUE(modDATABASE::DB_fields.isEmpty());
}

ScreenRow Text_Row(int n, const char* label, FieldType::Code type = FieldType::Text)
{
    // Field name F<n> on screen row n, with a field width of 100.
    return {QStringLiteral("F%1").arg(n), QString::fromLatin1(label), 150, n, 100, type, false, -1};
}

// Rows a pool has no member left for are left off and traced, the rest of
// the screen is laid out as usual.
TEST(ScreenPlanPools, RowsBeyondAPoolAreSkippedAndTraced)
{
    QVector<ScreenRow> rows;
    // 27 text rows, then 5 popups and a notes row, to overflow the text, popup and label pools.
    for (int n = 1; n <= 27; ++n)
        rows << Text_Row(n, "L");
    for (int n = 28; n <= 32; ++n)
        rows << Text_Row(n, "P", FieldType::Popup);
    rows << Text_Row(33, "Notes", FieldType::Notes);

    const ScreenPlan plan = Plan_Screen(QStringLiteral("T"), rows, Metrics());
    // The text pool holds 26 members, so F27 is dropped together with its label.
    EXPECT_EQ(plan.texts.size(), 26);
    EXPECT_EQ(plan.texts.last().field, QStringLiteral("F26"));
    // The popup pool holds 4 members: F28 to F31 are placed and F32 is skipped.
    EXPECT_EQ(plan.popups.size(), 4);
    EXPECT_EQ(plan.popups.last().field, QStringLiteral("F31"));
    // F1 to F26 use up all 26 label members, so every later label is skipped.
    EXPECT_EQ(plan.labels.size(), 26);
    EXPECT_EQ(plan.labels.last().member, 25);
    EXPECT_TRUE(plan.notes[0].shown);
    // No tab position is spent on a skipped row.
    EXPECT_EQ(plan.notes[0].tab, 30);
    const QStringList expected = {
        QStringLiteral("Build_Screen: T.F27 skipped, no inp_TEXT member left"),
        QStringLiteral("Build_Screen: label of T.F28 skipped, no inp_LABEL member left"),
        QStringLiteral("Build_Screen: label of T.F29 skipped, no inp_LABEL member left"),
        QStringLiteral("Build_Screen: label of T.F30 skipped, no inp_LABEL member left"),
        QStringLiteral("Build_Screen: label of T.F31 skipped, no inp_LABEL member left"),
        QStringLiteral("Build_Screen: T.F32 skipped, no inp_PU member left"),
        QStringLiteral("Build_Screen: label of T.F33 skipped, no inp_LABEL member left"),
    };
    // One entry per skipped item, in row order.
    EXPECT_EQ(plan.skipped, expected);
}

TEST(ScreenPlanPools, ThreeEmailFieldsKeepTheButtonBesideTheFirst)
{
    const QVector<ScreenRow> rows = {Text_Row(1, "A", FieldType::Email), Text_Row(2, "B", FieldType::Email),
                                     Text_Row(3, "C", FieldType::Email), Text_Row(4, "D", FieldType::WebLink),
                                     Text_Row(5, "E", FieldType::WebLink)};
    const ScreenPlan plan = Plan_Screen(QStringLiteral("T"), rows, Metrics());
    // 160 + 100 + 2 = 262. Button 0 stays beside the first e-mail row, and button 1 sits beside
    // the web link on row 5.
    EXPECT_EQ(plan.icon_buttons[0].rect.topLeft(), QPoint(262, Row(1)));
    EXPECT_EQ(plan.icon_buttons[1].rect.topLeft(), QPoint(262, Row(5)));
}

// Without a notes area below it, a second notes area reaches down to the
// bottom line like the first one would.
TEST(ScreenPlanPools, SecondNotesAloneKeepsItsFullHeight)
{
    const ScreenPlan plan = Plan_Screen(QStringLiteral("T"), {Text_Row(3, "Ingredients", FieldType::SecondNotes)}, Metrics());
    // From Row(3) = 208, the height is 657 - 208 - 12 = 437.
    EXPECT_EQ(plan.notes[1].rect, QRect(160, Row(3), 100, kBottom - Row(3) - 12));
    // A lone second notes area places no tool bar.
    EXPECT_FALSE(plan.note_tools_placed);
}

// Only the ten custom fields of a user category are taken out of use by
// the label "*"; any other field without a caption keeps its input.
TEST(ScreenPlanPools, TheLabelStarTakesOnlyAUserCategorysCustomFieldOutOfUse)
{
    struct Case
    {
        const char* table;
        const char* field;
        const char* label;
        bool placed;
    };
    // The user_8 case shows that table and field names match case-insensitively and that the "*"
    // label is trimmed. FIELD11 lies outside the ten custom fields.
    const Case cases[] = {
        {"USER_1", "FIELD01", "*", false},
        {"user_8", "field10", " * ", false},
        {"USER_1", "FIELD01", "Colour", true},
        {"USER_1", "FIELD11", "*", true},
        {"USER_1", "DESCRIPTION", "*", true},
        {"BANK_ACCOUNTS", "FIELD01", "*", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field + " '" + c.label + "'");
        const ScreenRow row{QString::fromLatin1(c.field), QString::fromLatin1(c.label), 150, 3, 100, FieldType::Text, false, -1};
        const ScreenPlan plan = Plan_Screen(QString::fromLatin1(c.table), {row}, Metrics());
        EXPECT_EQ(plan.texts.size(), c.placed ? 1 : 0);
    }
}

TEST(ScreenPlanPools, LabelWithoutTextLeavesTheMemberToTheNextRow)
{
    // Neither the empty label nor "*" takes a label member, so the third row's label gets member
    // 0.
    const QVector<ScreenRow> rows = {Text_Row(1, ""), Text_Row(2, "*"), Text_Row(3, "Third")};
    const ScreenPlan plan = Plan_Screen(QStringLiteral("T"), rows, Metrics());
    ASSERT_EQ(plan.labels.size(), 1);
    EXPECT_EQ(plan.labels[0].member, 0);
    EXPECT_EQ(plan.labels[0].at.y(), Row(3));
}

} // namespace
