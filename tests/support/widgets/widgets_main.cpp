#include "support/test_environment.h"

#include "reports/lists/list_routines.h"

#include <QApplication>

// The test programs of the widget layers and the application.
int main(int argc, char** argv)
{
    TestEnvironment::Prepare();
    QApplication app(argc, argv);
    // As at start-up: the reports every category has stay for the program's life.
    modREPORTS::Register_List_Routines();
    return TestEnvironment::Run(argc, argv);
}
