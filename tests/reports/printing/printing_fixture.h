#pragma once

#include "support/print_jobs.h"
#include "support/widgets/dialog_script.h"
#include "support/widgets/main_window_test.h"

#include "navigation/RecordListView.h"
#include "reports/engine/print_job.h"
#include "reports/engine/report_routines.h"
#include "reports/printing/print_command.h"
#include "reports/printing/winREPORT_TYPE.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <vector>

// The print command through the real main window over a new database: the
// reports it runs are recorded, and print jobs go to PDF files once the
// test answers the print dialog.
class Printing_Test : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        window->show();
    }
    void TearDown() override
    {
        Module1::Set_Record_Changed(false);
        Connected_Main_Window_Test::TearDown();
    }

    static void Run(const QString& sql) { ASSERT_TRUE(modDATABASE::DB_Execute(sql)) << sql.toStdString(); }

    // Records 1 to count of the category.
    static void Add_Records(const QString& table, int count)
    {
        for (int id = 1; id <= count; ++id)
            Run(QStringLiteral("INSERT INTO %1 (ID) VALUES(%2)").arg(table).arg(id));
    }

    // The category's record list, its first row selected (or none).
    void Show_List(const QString& table, bool row_selected = true)
    {
        Module1::Set_Current_Table({table, table});
        Module1::reload_record_screen = true;
        window->Switch_Panel(Page::Record_List, true);
        ASSERT_EQ(window->Current_Page(), Page::Record_List);
        if (!row_selected)
            control<RecordListView>("lb_SELECT")->clearSelection();
    }

    // Every routine of the later reports, recorded as it runs.
    void Register_Every_Routine()
    {
        using namespace Report_Routines;
        for (const char* name : {kMedicalReport, kMedicalCard, kHomeInventory, kItemDetail, kRecipe, kStockDetail,
                                 kStockSummary, kTrendChart, kPieChart, kMailingLabels}) {
            const QString routine = QString::fromLatin1(name);
            Register(routine, [this, routine](int argument) { routines_run.push_back({routine, argument}); });
        }
    }

    // From now on print jobs become PDF files, counted afresh from job 1;
    // until the first call the print dialog keeps its default.
    void Print_To_Files() { printer.emplace(); }

    // The file of job n (none while the dialog keeps its default).
    QString Job_File(int job) const { return printer ? printer->File(job) : QString(); }

    // The reports the print command ran and the routines of the later
    // reports that ran.
    std::vector<modREPORTS::Report_Call> reports_run;
    std::vector<modREPORTS::Report_Call> routines_run;
    std::optional<Pdf_Print_Job> printer;

    // Reports the print command runs are recorded instead.
    void Record_Reports()
    {
        modREPORTS::Report_Runner().Install(
            [this](const modREPORTS::Report_Call& call) { reports_run.push_back(call); });
    }
};

namespace modREPORTS {
inline void PrintTo(const Report_Call& call, std::ostream* os)
{
    *os << call.routine.toStdString() << "(" << call.argument << ")";
}
} // namespace modREPORTS
