#pragma once

#include <QWidget>

class QPainter;

// A plain drawn area: it draws nothing itself and hands its painter to
// whoever draws into it, and reports clicks and keys to the same owner.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

Q_SIGNALS:
    void Paint(QPainter& g);
    void MouseDown(int x, int y);
    void DoubleClick(int x, int y);
    void KeyDown(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
