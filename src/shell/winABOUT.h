#pragma once

#include "fields/controls/one_window.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;

// The program's identity and the facts of the connected database: schema
// version, folder, and when it was created and last updated. Everything is
// read when the window is built; while it stays open it keeps showing those
// values. One window at a time; Return or Enter closes it.
class winABOUT : public QWidget
{
    Q_OBJECT

public:
    static winABOUT* instance();

    QLabel* txtProgramName() const { return m_programName; }
    QLabel* txtVersion() const { return m_version; }
    QLabel* txtOSX() const { return m_system; }
    QLabel* txtRights() const { return m_rights; }
    QLabel* StaticText2() const { return m_rights2; }
    QLabel* Label5() const { return m_caption; }
    QGroupBox* GroupBox1() const { return m_group; }
    QLabel* lblDB(int index) const { return m_lblDB.at(size_t(index)); }
    QWidget* Canvas1() const { return m_logo; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    winABOUT();
    void Build_Database_Group();
    static QString lblDB_Value(int index);

    QLabel* m_programName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_system = nullptr;
    QLabel* m_rights = nullptr;
    QLabel* m_rights2 = nullptr;
    QLabel* m_caption = nullptr;
    QGroupBox* m_group = nullptr;
    std::array<QLabel*, 4> m_lblDB = {};
    QWidget* m_logo = nullptr;

    friend winABOUT* One_Window<winABOUT>();
};

namespace App {

// What the About items of the menus call: the open About window, or a new
// one, shown in front without blocking.
void Show_About();

} // namespace App
