#pragma once

#include "fields/controls/one_window.h"

#include <QWidget>

class QLabel;

// The small window that start-up shows before the main window exists: the
// logo, the program name, the version with its build number and the rights
// notice. Nothing in it takes input. One splash at a time; instance() builds
// a new one (texts composed at that moment) when none is open.
class winSPLASH : public QWidget
{
    Q_OBJECT

public:
    static winSPLASH* instance();

    QLabel* txtProgramName() const { return m_programName; }
    QLabel* txtVersion() const { return m_version; }
    QLabel* txtRights() const { return m_rights; }
    QLabel* StaticText2() const { return m_rights2; }
    QLabel* Label9() const { return m_caption; }
    QWidget* Canvas1() const { return m_logo; }

private:
    winSPLASH();

    QLabel* m_programName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_rights = nullptr;
    QLabel* m_rights2 = nullptr;
    QLabel* m_caption = nullptr;
    QWidget* m_logo = nullptr;

    friend winSPLASH* One_Window<winSPLASH>();
};

namespace App {

// Start-up's splash: built with the name and version just derived, shown and
// closed again at once.
void Show_Splash();
// Closes a splash that is still open; builds none when there is none.
void Close_Splash();

} // namespace App
