// The record-entry page of the shown main window on a new database: laying
// out the screen of the category with the most layout rows and loading a
// filled record of it, as opening a record from the list does; typing in a
// field of a record, beside a plain line; and saving a record whose photo was
// just replaced by one of about 2 MB.
#include "gui_bench_main.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/myTextField.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The window over a new database in a folder of its own, for one benchmark.
class Shown_Window
{
public:
    Shown_Window()
    {
        Module1::Message_Presenter().Install([](const Module1::Message&, int) { return Module1::kOk; });
        modOPTIONS::Set_Defaults();
        modOPTIONS::optionDatabasePath = m_folder.path();
        modDATABASE::DB_Connect();
        window->show();
        window->Switch_Panel(Page::Category_List, true);
    }
    ~Shown_Window()
    {
        Module1::Set_Record_Changed(false);
        winMAIN::Reset();
        modDATABASE::Reset();
    }
    Shown_Window(const Shown_Window&) = delete;
    Shown_Window& operator=(const Shown_Window&) = delete;

    winMAIN* window = winMAIN::Instance();

private:
    QTemporaryDir m_folder;
};

QString First_Value(const QString& sql)
{
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select(sql, rs) || !rs || rs->EOF_())
        return QString();
    return rs->IdxField(0).StringValue();
}

// The category whose screen has the most rows.
QString Largest_Category()
{
    return First_Value(QStringLiteral("SELECT tablename FROM zsys_screens WHERE width>=0 GROUP BY tablename "
                                      "ORDER BY count(*) DESC LIMIT 1"));
}

// Record 1 of table with a text in every column that the screen shows.
void Fill_Record(const QString& table)
{
    modDATABASE::DB_Execute(QStringLiteral("INSERT INTO %1 (ID) VALUES(1)").arg(table));
    std::unique_ptr<RecordSet> rs;
    modDATABASE::DB_Select(QStringLiteral("SELECT field_name FROM zsys_screens WHERE tablename='%1' AND width>=0 "
                                          "AND field_name NOT IN ('*','ID','SUB_ID')")
                               .arg(table),
                           rs);
    for (; rs && !rs->EOF_(); rs->MoveNext())
        modDATABASE::DB_Execute_Bound(QStringLiteral("UPDATE %1 SET %2=?1 WHERE ID=1").arg(table, rs->IdxField(0).StringValue()),
                                      QStringList{QStringLiteral("Sample text 12")});
}

void BM_BuildAndLoadLargestScreen(benchmark::State& state)
{
    Shown_Window shown;
    const QString table = Largest_Category();
    Fill_Record(table);
    Module1::current_table = table;
    Module1::current_title = table;
    Module1::Record_ID[0] = 1;
    RecordEntryPage& page = shown.window->Entry_Page();
    page.Build_Screen(table, table);
    shown.window->Switch_Panel(Page::Record_Entry, false);
    // Until the page is drawn, as the user waits for it.
    for (auto _ : state) {
        page.Build_Screen(table, table);
        page.Set_Current_Record();
        shown.window->repaint();
    }
    state.SetLabel(table.toStdString());
    if (page.Get_Field(QStringLiteral("DT_CREATED")).isEmpty())
        state.SkipWithError("the record was not loaded");
}
BENCHMARK(BM_BuildAndLoadLargestScreen)->Unit(benchmark::kMillisecond);

// The recipe "Bread" opened on the record-entry page, as from the list.
RecordEntryPage& Open_Recipe(Shown_Window& shown)
{
    const QString table = QStringLiteral("RECIPES");
    modDATABASE::DB_Execute(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(1, 'Bread')"));
    Module1::current_table = table;
    Module1::Record_ID[0] = 1;
    RecordEntryPage& page = shown.window->Entry_Page();
    page.Build_Screen(table, table);
    shown.window->Switch_Panel(Page::Record_Entry, false);
    page.Set_Current_Record();
    return page;
}

// Typing a line into a field of a loaded record and taking it back key by
// key, as the user does: each key goes through the field's edit tracking.
// Arg 1 types the same keys into a plain line of the same page, the floor.
void BM_TypeIntoField(benchmark::State& state)
{
    Shown_Window shown;
    RecordEntryPage& page = Open_Recipe(shown);
    QLineEdit plain(QStringLiteral("Bread"), &page);
    plain.show();
    QLineEdit* field = state.range(0) != 0 ? &plain : nullptr;
    for (int i = 0; i < RecordEntryPage::kTextFields && !field; ++i) {
        auto* placed = shown.window->Controls().Get<myTextField>(QStringLiteral("inp_TEXT"), i);
        if (placed->isVisibleTo(&page) && placed->DataField.compare(QStringLiteral("TITLE"), Qt::CaseInsensitive) == 0)
            field = placed;
    }
    if (!field) {
        state.SkipWithError("the recipe has no title field");
        return;
    }
    field->setFocus(Qt::TabFocusReason);
    field->end(false);
    const auto press = [field](int key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &up);
    };
    const QString line = QStringLiteral(" with seeds and rye flour, baked twice");
    for (auto _ : state) {
        for (const QChar c : line)
            press(0, QString(c));
        for (qsizetype n = 0; n < line.size(); ++n)
            press(Qt::Key_Backspace, QString());
    }
    if (field->text() != QStringLiteral("Bread"))
        state.SkipWithError("the keys did not reach the field");
    state.counters["keys"] = double(2 * line.size());
    Module1::Set_Record_Changed(false);
}
BENCHMARK(BM_TypeIntoField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);

// A picture that compresses as a photograph does: smooth shading with
// grain. At this size it takes about 2 MB as PNG.
QImage Two_Megabyte_Photo()
{
    QImage picture(1600, 1200, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = int(random.bounded(12));
            line[x] = qRgb((x / 5 + grain) & 0xFF, (y / 4 + grain) & 0xFF, ((x + y) / 9 + grain) & 0xFF);
        }
    }
    return picture;
}

void BM_SaveRecordWithNewPhoto(benchmark::State& state)
{
    Shown_Window shown;
    RecordEntryPage& page = Open_Recipe(shown);
    const QImage photo = Two_Megabyte_Photo();
    bool saved = true;
    for (auto _ : state) {
        // Adding the photo fits its thumbnail; only the save is timed.
        state.PauseTiming();
        page.inp_PHOTO()->Image(photo);
        page.inp_PHOTO()->Changed = true;
        Module1::Set_Record_Changed(true);
        state.ResumeTiming();
        saved = page.RECORD_SAVE() && saved;
    }
    const qint64 stored = First_Value(QStringLiteral("SELECT length(PHOTO) FROM RECIPES WHERE ID=1")).toLongLong();
    state.counters["photo_bytes"] = double(stored) * 3 / 4;
    if (!saved)
        state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveRecordWithNewPhoto)->Unit(benchmark::kMillisecond);

// The share of that save that turns the picture into its stored text.
void BM_PhotoToStoredText(benchmark::State& state)
{
    const QImage photo = Two_Megabyte_Photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(modDATABASE::PictureToString(photo));
}
BENCHMARK(BM_PhotoToStoredText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}
