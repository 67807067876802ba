/*
 * Turns the print command into a report run. Chosen_Report reads the current table and the shown
 * record from the host, asks the chooser unless it may skip it, and maps the answer to a
 * Report_Call through Report_For. Report_Runner then runs that call, by default through
 * Report_Routines. PRINT_Report first passes the record gate, while the registered PRINT handler
 * and Print_Record_Sheet go straight to printing.
 */
#include "reports/printing/print_command.h"

#include "fields/controls/PageHost.h"
#include "fields/controls/RecordGate.h"
#include "fields/run_state.h"
#include "reports/engine/report_routines.h"
#include "reports/printing/winREPORT_TYPE.h"
#include "shell/core/command_registry.h"

namespace modREPORTS {

namespace {

void Run_Report(const Report_Call& call)
{
    Report_Routines::Run(call.routine, call.argument);
}

// The chooser's answer; kNoChoice when it is cancelled.
int Ask_Chooser(Page_Host& host)
{
    // Stays kNoChoice unless the sheet emits Answered before exec returns, so a sheet closed
    // without answering counts as cancelled.
    int choice = kNoChoice;
    winREPORT_TYPE* sheet = One_Window<winREPORT_TYPE>(host);
    QObject::connect(sheet, &winREPORT_TYPE::Answered, sheet, [&choice](int answer) { choice = answer; });
    sheet->exec();
    return choice;
}

} // namespace

bool Can_Run(const Report_Call& call)
{
    return !call.routine.isEmpty() && Report_Routines::Has(call.routine);
}

Seam<void(const Report_Call&)>& Report_Runner()
{
    static Seam<void(const Report_Call&)> seam(Run_Report);
    return seam;
}

std::optional<int> Selected_Record(const Page_Host& host)
{
    switch (host.Current_Page()) {
    case Page::Record_List: return host.Selected_Record_ID();
    // On the entry page the shown record is Module1::Record_ID[0]; a negative id, a record never
    // saved, gives nothing.
    case Page::Record_Entry: return Module1::Record_ID[0] >= 0 ? std::optional<int>(Module1::Record_ID[0]) : std::nullopt;
    default: return std::nullopt;
    }
}

int Chart_Account(const Page_Host& host)
{
    return host.Current_Page() == Page::Record_Entry ? Selected_Record(host).value_or(-1) : -1;
}

std::optional<Report_Call> Chosen_Report(Page_Host& host, bool skip_chooser)
{
    const QString table = Module1::current_table;
    // Without a record the single-record subject falls back to 0, and the chart account stays -1
    // off the entry page.
    const Report_Subject subject{Selected_Record(host).value_or(0), Chart_Account(host)};
    // Only a category whose printouts are not marked always_ask may skip the chooser, and then it
    // prints its whole list.
    if (skip_chooser && !Printouts_Of(table).always_ask)
        return Report_For(table, kWholeList, subject);
    const int choice = Ask_Chooser(host);
    if (choice == kNoChoice)
        return std::nullopt;
    return Report_For(table, choice, subject);
}

void PRINT_Report(Page_Host& host, bool skip_chooser)
{
    // The reports read the stored record; one that cannot be saved has told why.
    if (Record_Gate::May_Leave())
        Print_Chosen_Report(host, skip_chooser);
}

void Print_Chosen_Report(Page_Host& host, bool skip_chooser)
{
    if (const std::optional<Report_Call> report = Chosen_Report(host, skip_chooser))
        Report_Runner()(*report);
}

bool Print_Record_Sheet(int shown_record)
{
    // A record never saved has nothing stored to print, in any form; -1
    // would print every recipe.
    if (shown_record < 0)
        return true;
    const Printout& sheet = Printouts_Of(Module1::current_table).record_sheet;
    const Report_Call call = Call_Of(sheet, shown_record, {shown_record, -1});
    // A sheet whose routine is not registered answers false here instead of running a missing
    // routine.
    if (!Can_Run(call))
        return false;
    Report_Routines::Run(call.routine, call.argument);
    return true;
}

void Register_Print_Command(Page_Host& host, const QObject* owner)
{
    // The handler passes false for skip_chooser, so the chooser is always asked; the lambda holds
    // a reference to host, which must outlive the registration.
    Command_Registry::Register(QStringLiteral("PRINT"), [&host] { Print_Chosen_Report(host, false); }, owner);
}

} // namespace modREPORTS
