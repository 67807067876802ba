#include "fields/messages.h"

#include "fields/winMsgBOX.h"
#include "shell/App.h"
#include "shell/modOPTIONS.h"

#include <QGuiApplication>

namespace Module1 {

namespace {
MessagePresenter g_presenter;

bool controlKeyHeld()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

std::function<bool()> g_deleteKeyHeld = controlKeyHeld;
} // namespace

int Show_Message(const QString& text, int flags)
{
    if (g_presenter)
        return g_presenter(text, flags);
    return winMsgBOX::instance()->myMsgbox(text, flags);
}

void Set_Message_Presenter(MessagePresenter presenter)
{
    g_presenter = std::move(presenter);
}

void Set_Modifier_Source(std::function<bool()> delete_key_held)
{
    g_deleteKeyHeld = delete_key_held ? std::move(delete_key_held) : std::function<bool()>(controlKeyHeld);
}

void myMsgBox(const QString& text, int flags)
{
    QString t = text;
    if (t.startsWith(QLatin1Char('!'))) {
        t = QStringLiteral("ERROR^") + t.mid(1);
        if (flags == 0)
            flags = 16;
    }
    if (t.startsWith(QLatin1Char('*'))) {
        t = QStringLiteral("Warning!^") + t.mid(1);
        if (flags == 0)
            flags = 48;
    }
    Show_Message(t, flags);
}

bool msgConfirm(const QString& title, const QString& text)
{
    return Show_Message(title + QLatin1Char('^') + text, 36) == kYes;
}

bool msgConfirmDelete()
{
    if (g_deleteKeyHeld && g_deleteKeyHeld())
        return true;
    if (!modOPTIONS::optionCONFIRM_DELETE)
        return true;
    return msgConfirm(QStringLiteral("Delete Record?"),
                      QStringLiteral("Once deleted it cannot be recovered") + EOL() + QStringLiteral("Are you sure?"));
}

void not_compatible(const QString& running, const QString& required)
{
    myMsgBox(QStringLiteral("Error^Sorry but this program requires a^minimum of ") + required
                 + QStringLiteral("^and you are currently running^") + running,
             16);
    App::Quit(0);
}

QString EOL()
{
    return QStringLiteral("\n");
}

} // namespace Module1
