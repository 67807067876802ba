#include "support/test_environment.h"

#include <QGuiApplication>

// The test programs of the layers without widgets: a GUI application for
// fonts, pictures and painting, but no widget.
int main(int argc, char** argv)
{
    TestEnvironment::Prepare();
    QGuiApplication app(argc, argv);
    return TestEnvironment::Run(argc, argv);
}
