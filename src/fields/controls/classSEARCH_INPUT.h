#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

// A drawn search box: a frame cut from the "spotlight" strip around a text
// field that the host owns and hands over, a clear button at the right end
// while there is text, and a grey "<n> Found" count beside it.
class classSEARCH_INPUT : public QWidget
{
    Q_OBJECT

public:
    explicit classSEARCH_INPUT(QWidget* parent = nullptr);

    // Adopts the host's text field as the editable part of the box.
    void AttachTextField(QLineEdit* field);
    // For a host that routes the field's changes through the box.
    void TextChange();

    // The hit count shown; -1 shows none.
    int Found() const { return xFound; }
    void Found(int n);
    // Whether the box says that a search runs, in place of the count.
    bool Searching() const { return m_searching; }
    void Searching(bool running);

Q_SIGNALS:
    void TextChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Adjust_TextSize();
    bool Has_Text() const;

    QPointer<QLineEdit> txt;
    int xFound = 0;
    bool m_searching = false;
};
