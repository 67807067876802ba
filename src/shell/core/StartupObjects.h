#pragma once

#include <QRandomGenerator>
#include <QString>

// The report engine's description of the printer of the last job that
// asked for it, in device pixels of that job.
namespace modREPORTS {

// A horizontal and a vertical value.
struct Point_Pair
{
    double horizontal = 0;
    double vertical = 0;
};

class classPrinterInfo
{
public:
    QString Printer_Name;
    Point_Pair Printer_Paper;   // paper width and height
    Point_Pair Printer_Area;    // printable width and height
    Point_Pair Printer_DPI;     // horizontal and vertical resolution
    bool Orient = false;
    int Size = 0;

    // The unprintable margins, whole pixels.
    int Margin_Left() const { return int(m_margin[0].horizontal); }
    int Margin_Top() const { return int(m_margin[0].vertical); }
    int Margin_Right() const { return int(m_margin[1].horizontal); }
    int Margin_Bottom() const { return int(m_margin[1].vertical); }
    void Set_Margin_Left(int pixels) { m_margin[0].horizontal = pixels; }
    void Set_Margin_Top(int pixels) { m_margin[0].vertical = pixels; }
    void Set_Margin_Right(int pixels) { m_margin[1].horizontal = pixels; }
    void Set_Margin_Bottom(int pixels) { m_margin[1].vertical = pixels; }

private:
    Point_Pair m_margin[2];   // left and top; right and bottom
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
