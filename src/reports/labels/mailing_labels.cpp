/*
 * Prints one mailing label per contact of the current mailing list. The contacts joined to the
 * list are read in company and name order. Each row's stored values are turned into four label
 * lines and handed to a classLABEL built from the chosen stock option, which places the labels and
 * turns the sheets. The print job is asked for on the stock's paper, and the routine is registered
 * under the mailing-labels name.
 */
#include "reports/labels/mailing_labels.h"

#include "fields/field_types.h"
#include "fields/person_names.h"
#include "fields/run_state.h"
#include "reports/engine/PageSurface.h"
#include "reports/engine/page_framework.h"
#include "reports/engine/report_routines.h"
#include "reports/labels/classLABEL.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

namespace modMailing_Labels {

QStringList Label_Lines(const QString& name, const QString& company, const QString& address, const QString& city,
                        const QString& state, const QString& zip)
{
    // Each part is formatted by its field type before the parts are joined as "city, state zip".
    QString place = Module1::INPUT_TEXT(city, FieldType::Text) + QStringLiteral(", ")
        + Module1::INPUT_TEXT(state, FieldType::Text) + QLatin1Char(' ') + Module1::INPUT_TEXT(zip, FieldType::ZipCode);
    // With no city, ", NY 10001" loses its comma, and the trim below leaves "NY 10001".
    if (place.startsWith(QLatin1Char(',')))
        place.remove(0, 1);
    // Each line is trimmed so that a blank value is dropped by the label's blank-line test.
    return {modTOOLS::Normal_Name(Module1::INPUT_TEXT(name, FieldType::PersonName)).trimmed(),
            Module1::INPUT_TEXT(company, FieldType::Text).trimmed(),
            Module1::INPUT_TEXT(address, FieldType::Text).trimmed(), place.trimmed()};
}

void PRINT_Mailing_List()
{
    classLABEL stock(modOPTIONS::optionAVERY);
    // No surface means no job, so nothing is read or drawn.
    std::unique_ptr<Page_Surface> g = modREPORTS::Get_Printer_Graphic(1, stock.Sheet());
    if (!g)
        return;
    g->Set_Colour(Qt::black);

    const QString list = Module1::Current_List();
    // The reason is set before any row is read, so it covers both an empty list and contacts whose
    // labels are all blank.
    modREPORTS::Nothing_To_Print_Reason(
        list.isEmpty() ? QStringLiteral("No mailing list is open.")
                       : QStringLiteral("No contact of the mailing list '") + list
                + QStringLiteral("' has a name or an address."));
    // The list's marker row matches no contact and so is left out.
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(QStringLiteral("SELECT *  FROM CONTACTS a,       ZSYS_MAILING_LIST b  WHERE "
                                                     "a.id=b.pc_id    AND b.listname=?1 ORDER BY company,name"),
                                      {list}, rs))
        return;

    // Values below -900 make the first Draw start at the sheet's first label.
    double x = -999;
    double y = -999;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const auto value = [&rs](const char* column) { return rs->Field(QString::fromLatin1(column)).StringValue(); };
        const QStringList lines = Label_Lines(value("NAME"), value("COMPANY"), value("ADDRESS"), value("CITY"),
                                              value("STATE"), value("ZIP"));
        // Label_Lines always returns four lines, so these indexes exist.
        stock.Draw(*g, x, y, lines[0], lines[1], lines[2], lines[3]);
    }
}

void Register_Label_Routines()
{
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kMailingLabels),
                              [](int) { PRINT_Mailing_List(); });
}

} // namespace modMailing_Labels
