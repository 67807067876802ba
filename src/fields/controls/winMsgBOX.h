#pragma once

#include "fields/controls/one_window.h"
#include "fields/messages.h"

#include <QDialog>
#include <array>

class Details_List;
class QLabel;
class QPushButton;

// The program's own message box: a banner with the title and an icon, the
// body below it, the message's details (if any) in a list below that, and
// up to three buttons at the bottom right. One window per message;
// instance() makes a new one when none is open.
class winMsgBOX : public QDialog
{
    Q_OBJECT

public:
    static winMsgBOX* instance();

    int myMsgbox(const Module1::Message& message, int flags);
    void myMsgbox(const QString& text);

    // Lays the box out for a message without showing it.
    void Lay_Out(const Module1::Message& message, int flags);

    int icon_id = 0;
    std::array<int, 3> btn_code = {0, 0, 0};
    int btn_sel = 0;
    int Results = 0;
    int def_btn = -1;
    QString xTitle;

    // The title as the banner shows it: whole, or without its middle when
    // it is wider than the box.
    QString Shown_Title() const;

    QWidget* Canvas1() const { return m_canvas; }
    QLabel* lbl_EXPLAIN() const { return m_explain; }
    // The details: a list made only for a message that has them (none
    // otherwise), never taller than the screen leaves room for; it scrolls
    // through the rest.
    Details_List* Details() const { return m_details; }
    QPushButton* pb(int index) const { return m_pb.at(size_t(index)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    winMsgBOX();
    // Lays the box out and shows it modally; answers the pressed button's
    // code (0 when it closed otherwise). The box no longer exists then.
    int Show_It(const Module1::Message& message, int flags);
    void Set_Btn(int index, int code);
    void pb_Action(int index);
    void Canvas1_Paint(QPainter& g);
    static void Measure(const QString& text, const QString& font_name, double size, int& width, int& height,
                        int max_width);

    QWidget* m_canvas = nullptr;
    QLabel* m_explain = nullptr;
    Details_List* m_details = nullptr;
    std::array<QPushButton*, 3> m_pb = {nullptr, nullptr, nullptr};

    friend class MessageBanner;
    friend winMsgBOX* One_Window<winMsgBOX>();
};
