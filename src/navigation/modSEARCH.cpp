/*
 * Reset_Search clears the search position and results, then has the main window reset its search
 * display.
 */
#include "navigation/modSEARCH.h"

#include "mainwindow/MainWindowHooks.h"

namespace modSEARCH {

int last_search_index = -1;
QVector<int> search_results;

void Reset_Search(bool clear_text)
{
    last_search_index = -1;
    search_results.clear();
    mainWindow().Reset_Search_Display(clear_text);
}

} // namespace modSEARCH
