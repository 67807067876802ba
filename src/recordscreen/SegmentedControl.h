#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;

// A row of segments of which one is selected at a time, as the sub-record
// block uses to choose its list. Each segment has its own width; the control
// is as wide as its segments together once it is sized to fit.
class SegmentedControl : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedControl(QWidget* parent = nullptr);

    void Append(const QString& title, int width);
    void Remove_All();
    int Count() const;
    QString Title(int index) const;
    int Selected() const;
    void Select(int index);
    void Size_To_Fit();

Q_SIGNALS:
    // A segment was clicked.
    void Action(int index);

private:
    QButtonGroup* m_segments;
};
