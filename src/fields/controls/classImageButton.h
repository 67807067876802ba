#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A toolbar button drawn by itself: a picture with a short caption under it.
// A click reports the button's command word. It has no hover or pressed
// look: only whether it is enabled changes what it shows.
class classImageButton : public QWidget
{
    Q_OBJECT

public:
    explicit classImageButton(QWidget* parent = nullptr);

    // Gives the button its pictures, command word, caption ("" or "*": none)
    // and tooltip; a later call replaces everything.
    void create(const QImage& picture, const QImage& disabled_picture, const QString& command, const QString& title,
                const QString& tooltip);
    QString Command() const { return cmd; }
    QString Caption() const { return Title; }

Q_SIGNALS:
    void Action(const QString& cmd);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString cmd;
    QImage image;
    QString Title;
    QImage image_x;
};
