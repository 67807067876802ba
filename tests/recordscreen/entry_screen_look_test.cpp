#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "recordscreen/RecordEntryPage.h"
#include "security/ProgramLock.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

// Every category's entry screen of a new database with a filled record:
// a picture of each for a person to look at (tools/look-at-entry-screens.sh
// takes them under a real X server and puts them on one sheet), and the
// faults that a look would find, checked on every screen.
namespace {

// A value of each field type as a user would have entered it, stored.
QString Sample_Value(FieldType::Code type)
{
    switch (type) {
    case FieldType::Telephone: return QStringLiteral("5551234567");
    case FieldType::Date: return QStringLiteral("20240105");
    case FieldType::Integer: return QStringLiteral("12");
    case FieldType::Decimal: return QStringLiteral("3.25");
    case FieldType::Password: return QStringLiteral("s3cret!");
    case FieldType::Notes: return Module1::OUTPUT_NOTE(QStringLiteral("Notes of the sample record.\nA second line."));
    case FieldType::SecondNotes: return Module1::OUTPUT_NOTE(QStringLiteral("2 cups flour\n1 tsp salt"));
    case FieldType::WebLink: return QStringLiteral("www.example.com");
    case FieldType::Email: return QStringLiteral("ann@example.com");
    case FieldType::DateTime: return QStringLiteral("202401051305");
    case FieldType::Currency: return QStringLiteral("1234.5");
    case FieldType::PersonName: return QStringLiteral("Ann Smith");
    case FieldType::Time: return QStringLiteral("1305");
    case FieldType::ZipCode: return QStringLiteral("012345678");
    case FieldType::StarRating: return QStringLiteral("4");
    case FieldType::Duration: return QStringLiteral("0130");
    default: return QStringLiteral("Sample text");
    }
}

QImage Sample_Photo()
{
    QImage photo(240, 180, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, 180);
    sky.setColorAt(0, QColor(0x4A, 0x90, 0xD9));
    sky.setColorAt(1, QColor(0xF2, 0xE2, 0xB0));
    painter.fillRect(photo.rect(), sky);
    painter.setBrush(QColor(0x3C, 0x7A, 0x3C));
    painter.drawEllipse(QRect(-40, 120, 320, 140));
    return photo;
}

// A shown control of the page and what to call it in a message.
struct Shown
{
    QString name;
    QWidget* widget;
};

class EntryScreenLook : public Connected_Main_Window_Test
{
protected:
    RecordEntryPage& page = window->Entry_Page();

    static QStringList Values(const QString& sql)
    {
        QStringList values;
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(sql, rs));
        for (; rs && !rs->EOF_(); rs->MoveNext())
            values << rs->IdxField(0).StringValue();
        return values;
    }

    // Record 1 of table with a sample value in every column its screen shows.
    static void Fill_Sample(const QString& table)
    {
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO %1 (ID) VALUES(1)").arg(table)));
        // Popups get a row chosen on the page; the key column, headings and
        // the sub-record block hold no value.
        std::unique_ptr<RecordSet> rs;
        ASSERT_TRUE(modDATABASE::DB_Select_Bound(
            QStringLiteral("SELECT field_name, inp_type FROM zsys_screens WHERE tablename=?1 AND width>=0 "
                           "AND inp_type NOT IN (-1, 6, 99, 999)"),
            {table}, rs));
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            const auto type = FieldType::Code(rs->IdxField(1).IntegerValue());
            const QString value = type == FieldType::Photo ? modDATABASE::PictureToString(Sample_Photo()) : Sample_Value(type);
            ASSERT_TRUE(modDATABASE::DB_Execute_Bound(
                QStringLiteral("UPDATE %1 SET %2=?1 WHERE ID=1").arg(table, rs->IdxField(0).StringValue()), {value}));
        }
    }

    void Open(const QString& table)
    {
        Module1::current_table = table;
        Module1::current_title = table;
        Module1::Record_ID[0] = 1;
        window->action_CURRENT_RECORD();
        // A popup shows a chosen row, as the user would have picked one.
        for (int i = 0; i < RecordEntryPage::kPopups; ++i) {
            auto* popup = control<QComboBox>("inp_PU", i);
            if (popup->isVisibleTo(&page) && popup->count() > 1)
                popup->setCurrentIndex(1);
        }
        Module1::Set_Record_Changed(false);
    }

    // Every control of the page that the screen shows.
    std::vector<Shown> Shown_Controls() const
    {
        std::vector<Shown> shown;
        const auto add = [&](const char* name, int index) {
            QWidget* widget = control(name, index);
            if (widget->isVisibleTo(&page))
                shown.push_back({QString::fromLatin1(name) + (index < 0 ? QString() : QStringLiteral("(%1)").arg(index)), widget});
        };
        const std::pair<const char*, int> pools[] = {{"inp_LABEL", RecordEntryPage::kLabels},
                                                     {"inp_TEXT", RecordEntryPage::kTextFields},
                                                     {"inp_PU", RecordEntryPage::kPopups},
                                                     {"inp_NOTES", RecordEntryPage::kNotes},
                                                     {"inp_ICON_BTN", RecordEntryPage::kFieldButtons}};
        for (const auto& [name, size] : pools)
            for (int i = 0; i < size; ++i)
                add(name, i);
        for (const char* name : {"inp_PHOTO", "inp_RATE", "inp_SEGCTRL", "inp_HEADER", "inp_LISTBOX", "inp_LOGO",
                                 "inp_DATATOOLS", "inp_NOTE_TOOLS"})
            add(name, -1);
        return shown;
    }

    // Where a control shows something: a label is wider than its text by
    // design, so that its text ends where its field begins.
    static QRect Drawn_Area(const QWidget& widget)
    {
        const auto* label = qobject_cast<const QLabel*>(&widget);
        if (!label)
            return widget.geometry();
        const QFontMetrics font(label->font());
        return QRect(label->geometry().topLeft() + label->contentsRect().topLeft(),
                     QSize(font.horizontalAdvance(label->text()), font.height()));
    }

    static QString Where(const QRect& r)
    {
        return QStringLiteral(" [%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // The list's header bar lies over the list's top edge by design.
    static bool Attached(const Shown& a, const Shown& b)
    {
        return a.name == QLatin1String("inp_HEADER") && b.name == QLatin1String("inp_LISTBOX");
    }

    // What a person would object to: a control off the page, two controls
    // on top of each other, a label too small for its text, a narrow field
    // that shows the end of its text.
    QStringList Layout_Faults() const
    {
        QStringList faults;
        const std::vector<Shown> shown = Shown_Controls();
        for (size_t i = 0; i < shown.size(); ++i) {
            const QRect drawn = Drawn_Area(*shown[i].widget);
            const auto* label = qobject_cast<const QLabel*>(shown[i].widget);
            if (!page.rect().contains(shown[i].widget->geometry()))
                faults << shown[i].name + QStringLiteral(" lies outside the page");
            for (size_t j = i + 1; j < shown.size(); ++j) {
                if (!drawn.intersects(Drawn_Area(*shown[j].widget)) || Attached(shown[i], shown[j]))
                    continue;
                faults << shown[i].name + QStringLiteral(" overlaps ") + shown[j].name + Where(drawn)
                              + Where(Drawn_Area(*shown[j].widget));
            }
            if (label && !label->contentsRect().contains(QRect(label->contentsRect().topLeft(), drawn.size())))
                faults << shown[i].name + QStringLiteral(" cuts its text \"") + label->text() + QLatin1Char('"');
            const auto* field = qobject_cast<const myTextField*>(shown[i].widget);
            if (field && field->cursorPosition() != 0
                && field->fontMetrics().horizontalAdvance(field->text()) > field->contentsRect().width())
                faults << shown[i].name + QStringLiteral(" shows the end of its text");
        }
        return faults;
    }
};

TEST_F(EntryScreenLook, EveryCategoryShowsAFilledRecordOnThePageWithoutOverlaps)
{
    window->show();
    // As at every start: locked, then opened.
    window->Door_CLOSE();
    window->Door_OPEN();
    for (int step = 0; step < 35; ++step)
        window->Lock().timer_door_Action();
    // The documents category opens its own page of tiles, not an entry screen.
    const QStringList tables
        = Values(QStringLiteral("SELECT tablename FROM zsys_categories WHERE tablename<>'DOCUMENTS' ORDER BY 1"));
    ASSERT_FALSE(tables.isEmpty());
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        Fill_Sample(table);
        Open(table);
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        Snapshot(*window, QStringLiteral("entry_screen_") + table);
        EXPECT_EQ(Layout_Faults(), QStringList());
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
