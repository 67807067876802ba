/*
 * Switches to the category page if it is not showing, rewrites every stored person name, then
 * reports completion through the host.
 */
#include "configdialogs/contact_names.h"

#include "exchange/person_names_rewrite.h"
#include "fields/controls/PageHost.h"

namespace modTOOLS {

void Fix_Contact_Names(Page_Host& host)
{
    if (host.Current_Page() != Page::Category_List)
        host.Switch_Panel(Page::Category_List, false);
    Rewrite_Person_Names();
    host.Task_Complete(QStringLiteral("Data Conversion Complete"));
}

} // namespace modTOOLS
