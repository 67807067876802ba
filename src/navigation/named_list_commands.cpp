#include "navigation/named_list_commands.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/PageHost.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "navigation/NamedListDialogs.h"
#include "store/modDATABASE.h"
#include "store/named_lists.h"

#include <QWidget>

namespace modMailing_Labels {

namespace {

// The list table of the current category, or nothing where it has none.
bool List_Table(QString& table)
{
    table = modDATABASE::get_list_table();
    return modDATABASE::Is_List_Table(table);
}

} // namespace

QString Mailing_List_New_Name(Page_Host& host)
{
    QString table;
    if (!List_Table(table))
        return QString();
    const QString kind = table.compare(QLatin1String("ZSYS_COOKBOOK"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("cookbook")
        : QStringLiteral("mailing list");
    for (;;) {
        const QString answer = winGETNAME::Ask(host, kind);
        if (answer.isEmpty())
            return QString();
        bool in_use = false;
        // A name that cannot be checked is not taken: the error has been shown.
        if (!modDATABASE::List_Name_In_Use(table, answer, in_use))
            return QString();
        if (!in_use)
            return answer;
        Module1::myMsgBox(QStringLiteral("Warning^A ") + kind + QStringLiteral(" with this name ('") + answer
                              + QStringLiteral("') already exists"),
                          16);
    }
}

void Mailing_List_NEW(Page_Host& host)
{
    QString table;
    if (!List_Table(table))
        return;
    const QString name = Mailing_List_New_Name(host);
    if (name.isEmpty() || !modDATABASE::Create_List(table, name))
        return;
    Module1::Set_Current_List(name);
    Mailing_List_Update(host);
}

void Mailing_List_Open(Page_Host& host)
{
    QString table;
    if (!List_Table(table))
        return;
    const QString answer = winLIST::Choose(host);
    if (answer.isEmpty() || answer.compare(Module1::Current_List(), Qt::CaseInsensitive) == 0)
        return;
    Module1::Set_Current_List(answer);
    Mailing_List_Update(host);
}

void Mailing_List_Close(Page_Host& host)
{
    // A list opened in the other category is not open here.
    QString table;
    if (!List_Table(table) || Module1::Current_List().isEmpty())
        return;
    Module1::Set_Current_List(QString());
    Mailing_List_Update(host);
}

void Mailing_List_Dup(Page_Host& host)
{
    QString table;
    if (!List_Table(table) || Module1::Current_List().isEmpty())
        return;
    const QString name = Mailing_List_New_Name(host);
    if (name.isEmpty() || !modDATABASE::Copy_List(table, Module1::Current_List(), name))
        return;
    // The copy has the same ticks: the record list stays as it is, and
    // only the page banner shows the new name.
    Module1::Set_Current_List(name);
    host.Repaint_Banner();
}

void Mailing_List_Delete(Page_Host& host)
{
    QString table;
    if (!List_Table(table) || Module1::Current_List().isEmpty())
        return;
    if (!modDATABASE::Delete_List(table, Module1::Current_List()))
        return;
    Mailing_List_Close(host);
}

void Mailing_List_Update(Page_Host& host)
{
    host.action_COMMAND(QStringLiteral("GO"));
}

} // namespace modMailing_Labels
