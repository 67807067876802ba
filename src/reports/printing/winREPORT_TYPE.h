#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>
#include <array>
#include <optional>

class Page_Host;
class QComboBox;
class QPushButton;
class QRadioButton;

// The report chooser: a sheet over the main window, opened by the print
// command, that offers the reports of the current category's report kind
// one row each (radio and picture) and answers the choice as it closes
// (kNoChoice when cancelled).
// Row 3, the mailing labels, comes with the label-stock popup. A row whose
// report does not exist yet is shown disabled. Only its buttons close it:
// neither Return nor Escape presses one.
class winREPORT_TYPE : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kWidth = 312;

    std::array<QRadioButton*, kRows> rbRPT_Type{};
    std::array<QWidget*, kRows> icon{};
    QComboBox* puAVERY = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCANCEL = nullptr;

    // The picture that a row's canvas draws now.
    QString Icon_Picture(int row) const;
    // The choice made so far: a record id, a row's code, or kNoChoice.
    int Choice() const { return m_choice; }

    void reject() override {}
    // Every closing gives the main window back its page title.
    void done(int result) override;

Q_SIGNALS:
    // The choice, as the sheet closes.
    void Answered(int choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit winREPORT_TYPE(Page_Host& host);
    friend winREPORT_TYPE* One_Window<winREPORT_TYPE>(Page_Host&);

    void Event_Open();
    void Show_Row(int row, bool shown);
    int Restack();
    void pbOK_Action();
    void pbCANCEL_Action();
    void puAVERY_Change(int row);

    Page_Host& m_host;
    // The record offered as the single record.
    std::optional<int> m_selected;
    bool m_medical = false;
    int m_choice;
};
