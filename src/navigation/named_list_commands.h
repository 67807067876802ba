#pragma once

#include <QString>

class Page_Host;

// The Lists menu's operations on the named lists of the current category:
// mailing lists of contacts, cookbooks of recipes. The open list is
// Module1::Current_List(). Each write runs in one transaction, and a
// list becomes the open one only once its writes succeeded. In a category
// without lists they do nothing.
namespace modMailing_Labels {

// Asks a new unused name and creates an empty list under it, which opens.
void Mailing_List_NEW(Page_Host& host);
// Lets the user choose one of the category's lists; another list opens.
void Mailing_List_Open(Page_Host& host);
// Leaves no list open; the list's rows stay. A list open in the other
// category stays open.
void Mailing_List_Close(Page_Host& host);
// Copies the open list under a new unused name; the copy opens.
void Mailing_List_Dup(Page_Host& host);
// Removes every row of the open list, then closes it.
void Mailing_List_Delete(Page_Host& host);
// Lists the category's records again, with the open list's ticks.
void Mailing_List_Update(Page_Host& host);
// Asks a name until it is unused in the list table (in any case) or the
// user cancels, and answers it; empty when the user cancelled or the check
// could not be made.
QString Mailing_List_New_Name(Page_Host& host);

} // namespace modMailing_Labels
