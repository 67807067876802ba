#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The small panel on which the user gives the database password, or, for a
// database without one, opens the program with one click.
class Panel_Lock : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 430;
    static constexpr int kHeight = 74;

    explicit Panel_Lock(QWidget* parent = nullptr);

    // Asks for a password or for a click, as the open database needs.
    void Initialize();
    // Gives the answer, then empties the field and hides the panel.
    void All_Done();
    // Puts the keyboard focus in the password field, or on the button while
    // the field takes no password.
    void Focus_Field();

    QLineEdit* inpPW() const { return m_field; }
    QPushButton* pbOk() const { return m_button; }

Q_SIGNALS:
    // Once per answer: the typed text, or the plain-database answer.
    void Value(const QString& password);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift-Tab go round the panel's own controls, never out of it.
    bool focusNextPrevChild(bool next) override;

private:
    bool inpPW_KeyDown(int key);
    void pbOk_Action();
    bool Waits_For_Text() const;

    QPushButton* m_button = nullptr;
    QLineEdit* m_field = nullptr;
};
