/*
 * Passes a plain widget's painting, presses, double clicks and keys on as signals, handing its own
 * painter to whoever draws.
 */
#include "fields/controls/Canvas.h"

#include "fields/key_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Q_EMIT Paint(g);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT MouseDown(at.x(), at.y());
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Q_EMIT DoubleClick(at.x(), at.y());
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyDown(Module1::Key_Text(*event));
    // The key still goes on to the base handling after the signal is sent.
    QWidget::keyPressEvent(event);
}
