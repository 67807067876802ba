#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The strength meter: one strength score as a bar coloured from red through
// yellow to green, its band label and the score in percent. It draws itself,
// so the windows that hold one draw nothing in it.
class classSTRENGTH : public QWidget
{
    Q_OBJECT

public:
    explicit classSTRENGTH(QWidget* parent = nullptr);

    // Every write redraws the whole meter, also when the value is unchanged.
    void Strength(int value);
    int Strength() const { return xSTRENGTH; }

    // What the meter shows for a score: the text and the fill colour.
    static QString Caption(int n);
    static QColor Fill_Colour(int n);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QString Password_Complex(int n);

    int xSTRENGTH = 0;
};
