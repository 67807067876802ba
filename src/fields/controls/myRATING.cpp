/*
 * Draws a 0-to-5 star rating and sets it by click. A release inside the widget picks the star
 * under the pointer, marks the rating as the user's and flags the record changed.
 */
#include "fields/controls/myRATING.h"

#include "fields/rating_stars.h"
#include "fields/run_state.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

myRATING::myRATING(QWidget* parent)
    : QWidget(parent)
{
}

void myRATING::Value(int n)
{
    n = std::clamp(n, 0, 5);
    if (n == xValue)
        return;
    xValue = n;
    update();
}

void myRATING::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Module1::Draw_Rating(g, xValue, 0, 0);
}

void myRATING::mousePressEvent(QMouseEvent* event)
{
    // Accepted, so that the release comes back here.
    event->accept();
}

void myRATING::mouseReleaseEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    // The right and bottom edges still count as inside.
    if (x < 0 || x > width() || y < 0 || y > height())
        return;
    const int w = width() / 5;
    if (w <= 0)
        return;
    // With width 100 each star is 20 wide, so x 45 gives star 3, or 2 if the rating is already 3.
    // At x 100 the result is 6, which Value clamps to 5.
    const int k = int(std::floor(double(x) / w)) + 1;
    Value(k == xValue ? k - 1 : k);
    m_set_by_user = true;
    Module1::Set_Record_Changed(true);
}
