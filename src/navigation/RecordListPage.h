#pragma once

#include <QWidget>

class ControlSet;

// Page 1 of the main window: the records of the current category, one row each, under a drawn title bar.
class RecordListPage : public QWidget
{
    Q_OBJECT

public:
    RecordListPage(ControlSet& controls, QWidget* parent = nullptr);
};
