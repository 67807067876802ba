#pragma once

#include "fields/field_settings.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "recordscreen/EntryPageDialogs.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <optional>

// The record-entry page of the real window over a new database, with a
// fixed clock and fixed date settings; records are opened as the record
// list opens them.
class Entry_Page_Test : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        settings.emplace();
    }
    void TearDown() override
    {
        Module1::Set_Record_Changed(false);
        Connected_Main_Window_Test::TearDown();
    }

    RecordEntryPage& page = window->Entry_Page();
    Test_Clock clock;
    // Separators "," and ".", dates as MM/DD/YYYY, amounts in dollars.
    std::optional<FieldSettings> settings;

    static void Run(const QString& sql) { ASSERT_TRUE(modDATABASE::DB_Execute(sql)) << sql.toStdString(); }

    // Opens an empty record stored as row 1 of the table.
    void Open_New(const QString& table)
    {
        Run(QStringLiteral("INSERT INTO %1 (ID) VALUES(1)").arg(table));
        Open(table, 1);
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    }

    myTextField* Field(const QString& column) const
    {
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            if (field->isVisibleTo(&page) && field->DataField.compare(column, Qt::CaseInsensitive) == 0)
                return field;
        }
        ADD_FAILURE() << "no shown field for " << column.toStdString();
        return control<myTextField>("inp_TEXT", 0);
    }

    myTextArea* Notes(int index) const { return control<myTextArea>("inp_NOTES", index); }

    // The column's storage class and value, "null" for NULL.
    static QString Stored(const QString& table, const QString& column, int id)
    {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT typeof(%1), %1 FROM %2 WHERE ID=%3")
                                               .arg(column, table)
                                               .arg(id),
                                           rs));
        if (!rs || rs->EOF_())
            return QStringLiteral("<no row>");
        const QString type = rs->IdxField(0).StringValue();
        return type == QLatin1String("null") ? type : type + QLatin1Char(':') + rs->IdxField(1).StringValue();
    }
};

// The entry font of the options for one test.
class Input_Font
{
public:
    Input_Font(const QString& family, int size)
    {
        modOPTIONS::optionFONTInput = family;
        modOPTIONS::optionFONTInputSize = size;
    }
    ~Input_Font()
    {
        modOPTIONS::optionFONTInput = m_family;
        modOPTIONS::optionFONTInputSize = m_size;
    }
    Input_Font(const Input_Font&) = delete;
    Input_Font& operator=(const Input_Font&) = delete;

private:
    QString m_family = modOPTIONS::optionFONTInput;
    int m_size = modOPTIONS::optionFONTInputSize;
};

// What a menu shows, one line per item: the caption, "-" for a separator,
// " *" after an item with a picture, " [off]" after a disabled one; the
// items of a submenu follow it, indented by two blanks.
inline QStringList Menu_Lines(const QMenu& menu, const QString& indent = QString())
{
    QStringList lines;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        QString line = indent + item->text();
        if (!item->icon().isNull())
            line += QStringLiteral(" *");
        if (!item->isEnabled())
            line += QStringLiteral(" [off]");
        lines << line;
        if (item->menu())
            lines << Menu_Lines(*item->menu(), indent + QStringLiteral("  "));
    }
    return lines;
}

// Stands in for the context menus of the page: records what each one shows
// and chooses the item of the caption given (a submenu's item as
// "Submenu/Item"), as the user would, or none.
class Menu_Script
{
public:
    explicit Menu_Script(QString choice = QString())
        : m_choice(std::move(choice))
        , m_installed(EntryPageDialogs::Context_Menu(), [this](QMenu& menu, const QPoint&) { return Show(menu); })
    {
    }

    QStringList lines;   // of the last menu shown
    int shown = 0;

private:
    QAction* Show(QMenu& menu)
    {
        ++shown;
        lines = Menu_Lines(menu);
        QAction* chosen = Find(menu, m_choice.split(QLatin1Char('/')));
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    static QAction* Find(const QMenu& menu, const QStringList& path)
    {
        for (QAction* item : menu.actions()) {
            if (item->text() != path.constFirst() || !item->isEnabled())
                continue;
            if (path.size() == 1)
                return item;
            if (item->menu())
                return Find(*item->menu(), path.mid(1));
        }
        return nullptr;
    }

    QString m_choice;
    Scoped_Seam<QAction*(QMenu&, const QPoint&)> m_installed;
};

// A right-click on the control, as the platform delivers it.
inline void Right_Click(QWidget& control)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), control.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&control, &event);
}
