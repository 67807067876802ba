#pragma once

#include <QMarginsF>
#include <QRandomGenerator>
#include <QSizeF>
#include <QString>

// The report engine's description of the printer, filled from a print job's
// setup before printing.
namespace modREPORTS {

struct classPrinterInfo
{
    QString name;
    QSizeF page_size;
    QSizeF printable_size;
    int resolution = 0;
    QMarginsF margins;
};

extern classPrinterInfo printer;

} // namespace modREPORTS

namespace Module1 {

// The password generator's source of random numbers; it seeds it before use.
extern QRandomGenerator rnd_num;

} // namespace Module1

namespace App {
// Puts the run-wide objects above back as they are before start-up (tests).
void Reset_Startup_Objects();
} // namespace App
