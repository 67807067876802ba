#include "configdialogs/contact_names.h"

#include "exchange/person_names_rewrite.h"
#include "mainwindow/winMAIN.h"

namespace modTOOLS {

void Fix_Contact_Names()
{
    winMAIN* window = winMAIN::Instance();
    if (window->Current_Page() != 0)
        window->Switch_Panel(0, false);
    Rewrite_Person_Names();
    window->Task_Complete(QStringLiteral("Data Conversion Complete"));
}

} // namespace modTOOLS
