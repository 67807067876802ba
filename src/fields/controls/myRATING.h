#pragma once

#include <QString>
#include <QWidget>

// The star rating of a record: shows 0 to 5 stars and sets them by click.
// Clicking a star sets the rating to it; clicking the star that is the
// current rating takes one star off.
class myRATING : public QWidget
{
    Q_OBJECT

public:
    explicit myRATING(QWidget* parent = nullptr);

    bool Changed = false;   // cleared by the record screen after loading
    QString DataField;

    int Value() const { return xValue; }
    void Value(int n);
    // The host has shown the stored rating: until the user sets one, it
    // passes as stored, and a save leaves the stored text as it is.
    void Show_As_Stored()
    {
        m_stored_value = xValue;
        m_set_by_user = false;
    }
    // Whether the rating is still the one shown for the stored value, never
    // set by the user since: stars clicked back to those shown are the
    // user's, and the stored text they were read from may say otherwise
    // ("9", "3 stars").
    bool Shows_Stored() const { return !m_set_by_user && xValue == m_stored_value; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int xValue = 0;
    int m_stored_value = 0;
    bool m_set_by_user = false;    // since the stored rating was shown
};
