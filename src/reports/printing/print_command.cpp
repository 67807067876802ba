#include "reports/printing/print_command.h"

#include "fields/controls/PageHost.h"
#include "fields/run_state.h"
#include "reports/engine/report_routines.h"
#include "reports/lists/list_reports.h"
#include "reports/printing/winREPORT_TYPE.h"
#include "shell/core/command_registry.h"

namespace modREPORTS {

namespace {

bool Is(const QString& table, const char* name)
{
    return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

Report_Call Call(const char* routine, int argument)
{
    return {QString::fromLatin1(routine), argument};
}

bool Is_List_Report(const QString& routine)
{
    return routine == QLatin1String(kGenericReport) || routine == QLatin1String(kGenericReportSingle)
        || routine == QLatin1String(kNotesReport);
}

void Run_Report(const Report_Call& call)
{
    if (call.routine == QLatin1String(kGenericReport))
        PRINT_Generic_Report();
    else if (call.routine == QLatin1String(kGenericReportSingle))
        PRINT_Generic_Report_Single(call.argument);
    else if (call.routine == QLatin1String(kNotesReport))
        PRINT_Notes_Report(call.argument);
    else if (!call.routine.isEmpty()) {
        // The chart window reads which chart it draws.
        if (call.routine == QLatin1String(Report_Routines::kTrendChart))
            Module1::Dialog_Answer = QStringLiteral("C");
        else if (call.routine == QLatin1String(Report_Routines::kPieChart))
            Module1::Dialog_Answer = QStringLiteral("P");
        Report_Routines::Run(call.routine, call.argument);
    }
}

} // namespace

int Report_Kind(const QString& table)
{
    if (Is(table, "STOCK_401K"))
        return kStockKind;
    if (Is(table, "INVENTORY") || Is(table, "HARDWARE"))
        return kInventoryKind;
    if (Is(table, "MEDICATIONS"))
        return kMedicalKind;
    if (Is(table, "CONTACTS"))
        return kContactsKind;
    return kGeneralKind;
}

Report_Call Report_For(const QString& table, int choice, int selected_id)
{
    if (Is(table, "RECIPES")) {
        if (choice >= 0)
            return Call(Report_Routines::kRecipe, choice);
        // Every recipe, or the open cookbook's.
        return choice == kWholeList ? Call(Report_Routines::kRecipe, -1) : Report_Call();
    }
    if (Is(table, "INVENTORY") || Is(table, "HARDWARE")) {
        if (choice == kWholeList)
            return Call(kGenericReport, 0);
        if (choice == kThirdReport)
            return Call(Report_Routines::kHomeInventory, 0);
        return Call(Report_Routines::kItemDetail, choice);
    }
    if (Is(table, "MEDICATIONS"))
        return Call(choice == kThirdReport ? Report_Routines::kMedicalCard : Report_Routines::kMedicalReport,
                    selected_id);
    if (Is(table, "STOCK_401K")) {
        switch (choice) {
        case kWholeList: return Call(Report_Routines::kStockDetail, selected_id);
        case kThirdReport: return Call(Report_Routines::kStockSummary, 0);
        case kTrendChart: return Call(Report_Routines::kTrendChart, Module1::Dialog_Setup);
        case kPieChart: return Call(Report_Routines::kPieChart, Module1::Dialog_Setup);
        default: return Report_Call();
        }
    }
    if (Is(table, "JUST_NOTES"))
        return Call(kNotesReport, choice == kWholeList ? 0 : choice);
    if (choice == kWholeList)
        return Call(kGenericReport, 0);
    if (Is(table, "CONTACTS") && choice == kMailingLabels)
        return Call(Report_Routines::kMailingLabels, 0);
    return Call(kGenericReportSingle, choice);
}

bool Can_Run(const Report_Call& call)
{
    return Is_List_Report(call.routine) || (!call.routine.isEmpty() && Report_Routines::Has(call.routine));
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
    case Page::Record_Entry: return Module1::Record_ID[0] >= 0 ? std::optional<int>(Module1::Record_ID[0]) : std::nullopt;
    default: return std::nullopt;
    }
}

void PRINT_Report(Page_Host& host, bool skip_chooser)
{
    // The reports read the stored record; one that cannot be saved has told why.
    if (!Page_Host::Save_Changed_Record()())
        return;
    Module1::Report_ID = kNoChoice;
    const std::optional<int> selected = Selected_Record(host);
    if (selected)
        Module1::Report_ID = *selected;
    if (skip_chooser)
        Module1::Report_ID = kWholeList;

    const QString table = Module1::current_table;
    if (!skip_chooser || Is(table, "RECIPES") || Is(table, "MEDICATIONS")) {
        Module1::Report_ID = Report_Kind(table);
        // The sheet is gone when exec() returns; its answer is in Report_ID.
        One_Window<winREPORT_TYPE>(host)->exec();
        if (Module1::Report_ID == kNoChoice)
            return;
    }
    Report_Runner()(Report_For(table, Module1::Report_ID, selected.value_or(0)));
}

void Register_Print_Command(Page_Host& host, const QObject* owner)
{
    Command_Registry::Register(QStringLiteral("PRINT"), [&host] { PRINT_Report(host, false); }, owner);
}

} // namespace modREPORTS
