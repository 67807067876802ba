#pragma once

#include <QFont>
#include <QWidget>

// The validation error bubble of the entry page: a light red box with a
// darker frame and a shadow, the input-error picture at its left and
// Module1::ERROR_MESSAGE on one line. A failing text field measures it with
// Width_For and has the page place and show it; it paints the message itself.
class ErrorBubble : public QWidget
{
    Q_OBJECT

public:
    explicit ErrorBubble(QWidget* parent = nullptr);

    // The message's font. Measuring and painting both use it, so that the
    // width the field asks for is the width the message takes.
    static QFont Font();
    // The bubble's width for a message: the message, its margins and the
    // shadow, which ends at the bubble's right edge.
    static int Width_For(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
};
