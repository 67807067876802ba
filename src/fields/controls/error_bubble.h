#pragma once

#include <QFont>
#include <QWidget>

// The validation error bubble: a light red box with a darker frame and a
// shadow, the input-error picture at its left and Module1::ERROR_MESSAGE on
// one line. A failing text field measures it with Width_For and has it shown
// under itself in its own window: the entry page's bubble on the entry page,
// the window's own bubble elsewhere. It paints the message itself.
class ErrorBubble : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 33;

    explicit ErrorBubble(QWidget* parent = nullptr);

    // The bubble that lies directly on the window, made on first need.
    static ErrorBubble& Of(QWidget& window);
    // Shows the bubble with its top left corner at the point of its parent,
    // that wide, over its siblings.
    void Show_At(const QPoint& top_left, int width);
    // Shows the bubble under the field (its place in the parent), from left
    // and that wide; over the field instead where under it the bubble would
    // cover a button or a popup of the parent, which must stay in reach.
    void Show_By(const QRect& field, int left, int width);

    // The message's font. Measuring and painting both use it, so that the
    // width the field asks for is the width the message takes.
    static QFont Font();
    // The bubble's width for a message: the message, its margins and the
    // shadow, which ends at the bubble's right edge.
    static int Width_For(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Covers_A_Control(const QRect& place) const;
};
