#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>
#include <QImage>

// Shows the record's photo fitted into a window of at most three quarters
// of the screen, never enlarged, with the zoom in the title. One window for
// the run, shown modally by the main window.
class winPHOTOS : public QDialog
{
    Q_OBJECT

public:
    static winPHOTOS* instance();

    QImage p;   // the picture shown, taken from the photo well at each opening

    // Where a picture of the given size is drawn in an area, and the title
    // naming its zoom ("Size:36.0%").
    struct Fit
    {
        QRect drawn;
        QString title;
    };
    static Fit Fit_Picture(const QSize& picture, const QSize& area);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winPHOTOS();
    friend winPHOTOS* One_Window<winPHOTOS>();
    void Event_Open();
    void Canvas1_Paint();

    QWidget* Canvas1;
};
