#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

// The validation error bubble: a light red box with a darker frame and a
// shadow, the input-error picture at its left and the message of one field
// on one line. A failing text field measures it with Width_For and has it
// shown under itself in its own window: the entry page's bubble on the entry
// page, the window's own bubble elsewhere. The bubble keeps the field and its
// message: another field's check cannot change what it says, and only the
// field it stands by hides it.
class ErrorBubble : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 33;

    explicit ErrorBubble(QWidget* parent = nullptr);

    // The bubble that lies directly on the window, made on first need.
    static ErrorBubble& Of(QWidget& window);
    // Shows the field's message with the bubble's top left corner at the
    // point of its parent, that wide, over its siblings.
    void Show_At(QWidget& field, const QString& message, const QPoint& top_left, int width);
    // Shows the field's message under the field, from left (in the parent)
    // and that wide; over the field instead where under it the bubble would
    // cover a button or a popup of the parent, which must stay in reach.
    void Show_By(QWidget& field, const QString& message, int left, int width);
    // Hides the bubble when it stands by that field.
    void Hide_For(const QWidget& field);
    QString Message() const { return m_message; }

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

    QPointer<QWidget> m_field;
    QString m_message;
};
