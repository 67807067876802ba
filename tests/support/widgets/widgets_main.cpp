#include "support/test_environment.h"

#include <QApplication>

// The test programs of the widget layers and the application.
int main(int argc, char** argv)
{
    TestEnvironment::Prepare();
    QApplication app(argc, argv);
    return TestEnvironment::Run(argc, argv);
}
