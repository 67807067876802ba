#pragma once

#include <QApplication>

namespace App {

// The program's application object. A RuntimeException that escapes an
// event handler is caught here and goes to the error log; any other
// exception is left to run on to the terminate handler, which sees it with
// the stack of the place that threw it still in place.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace App
