#pragma once

#include <QPageSize>
#include <QString>

class Page_Surface;

// A sheet of address labels and the placing of one label after another on
// it. Lengths are in inches; a placement position is the top-left corner of
// the next label, measured from the top-left corner of the page's printable
// area (x below -900: no label placed yet, the caller starts at -999).
class classLABEL
{
public:
    // The stock by its number: 5160, 5161 and 5162 sheets (8160/18160 and
    // the others name the same sheets); any other number gives 5160.
    explicit classLABEL(const QString& stock);

    // The paper of the stock's sheets, which its print job asks for.
    QPageSize Sheet() const;

    // Draws one label of the four lines at the position and moves it on:
    // across by the pitch, after the last label of a row to the next row,
    // after the last row to the next sheet. A label without any text takes
    // no place. The next sheet starts only when another label comes, so a
    // full last sheet leaves no empty page after it.
    void Draw(Page_Surface& g, double& x, double& y, const QString& line1, const QString& line2, const QString& line3,
              const QString& line4);

    QString Name;
    double Margin_TOP = 0;
    double Margin_LEFT = 0;
    double Pitch_Horizontal = 0;
    double Pitch_VERTICAL = 0;
    double Width = 0;
    double Height = 0;
    double label_width = 0;
    double label_height = 0;
    int lbl_across = 0;
    int lbl_down = 0;

private:
    void Create_Label(const QString& name, double top, double left, double width, double pitch_across, double height,
                      double pitch_down, int across, int down);
    double X_start();
    double Y_Start();

    QPageSize::PageSizeId m_sheet = QPageSize::Letter;

    // Where the next label falls on its sheet, counted from 0, and whether
    // the sheet is full so that the next label begins a new one.
    int m_column = 0;
    int m_row = 0;
    bool m_sheet_full = false;
};
