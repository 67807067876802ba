#include "shell/SetWindow.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>

namespace SetWindow {

namespace {

// Paints the frame-coloured strips under the content of one main window.
// The content is the central widget; the window itself while it has none.
class Frame_Border : public QObject
{
public:
    explicit Frame_Border(QMainWindow& window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("frameBorder"));
        m_window.installEventFilter(this);
        Watch_Content();
    }

    void Set_Thickness(int top, int bottom)
    {
        if (top > 0)
            m_top = top;
        if (bottom > 0)
            m_bottom = bottom;
        Content()->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && Content_May_Have_Changed(event->type()))
            Watch_Content();
        else if (event->type() == QEvent::Paint && watched == Content())
            Paint_Strips();
        return false;
    }

private:
    // The central widget is known only after its ChildAdded event; it has
    // been laid out or polished by the time it is first painted. (Not the
    // events of the window's destruction: its parts are gone by then.)
    static bool Content_May_Have_Changed(QEvent::Type type)
    {
        return type == QEvent::ChildPolished || type == QEvent::LayoutRequest || type == QEvent::Polish
            || type == QEvent::Show;
    }

    QWidget* Content() const
    {
        QWidget* central = m_window.centralWidget();
        return central ? central : &m_window;
    }

    // A central widget set after the styling takes the strips over.
    void Watch_Content()
    {
        QWidget* content = Content();
        if (content == m_watched)
            return;
        if (m_watched && m_watched != &m_window)
            m_watched->removeEventFilter(this);
        if (content != &m_window)
            content->installEventFilter(this);
        m_watched = content;
    }

    // The content's own area: below the menu bar when the window paints it.
    QRect Content_Rect() const
    {
        QWidget* content = Content();
        if (content != &m_window || !m_window.menuWidget() || m_window.menuWidget()->isHidden())
            return content->rect();
        return content->rect().adjusted(0, m_window.menuWidget()->geometry().bottom() + 1, 0, 0);
    }

    void Paint_Strips()
    {
        QWidget* content = Content();
        const QRect area = Content_Rect();
        QPainter g(content);
        const QPalette& palette = content->palette();
        // Always darker than the content, so the strip never fades into it.
        const QColor light = palette.color(QPalette::Window).darker(104);
        const QColor dark = palette.color(QPalette::Window).darker(122);
        const QColor edge = palette.color(QPalette::Dark);
        if (m_top > 0) {
            // Light at the title bar, darker towards the content, with a
            // line where the frame ends.
            const QRect strip(area.left(), area.top(), area.width(), m_top);
            QLinearGradient shade(strip.topLeft(), strip.bottomLeft());
            shade.setColorAt(0, light);
            shade.setColorAt(1, dark);
            g.fillRect(strip, shade);
            g.fillRect(QRect(strip.left(), strip.bottom(), strip.width(), 1), edge);
        }
        if (m_bottom > 0) {
            const QRect strip(area.left(), area.bottom() - m_bottom + 1, area.width(), m_bottom);
            QLinearGradient shade(strip.topLeft(), strip.bottomLeft());
            shade.setColorAt(0, light);
            shade.setColorAt(1, dark);
            g.fillRect(strip, shade);
            g.fillRect(QRect(strip.left(), strip.top(), strip.width(), 1), edge);
        }
    }

    QMainWindow& m_window;
    QPointer<QWidget> m_watched;
    int m_top = 0;
    int m_bottom = 0;
};

} // namespace

void SetRoundWindowTopBottom(QMainWindow& window, int top, int bottom)
{
    Frame_Border* border = nullptr;
    for (QObject* child : window.children()) {
        if (auto* found = dynamic_cast<Frame_Border*>(child))
            border = found;
    }
    if (!border)
        border = new Frame_Border(window);
    border->Set_Thickness(top, bottom);
}

} // namespace SetWindow
