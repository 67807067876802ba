#pragma once

#include "fields/controls/page_id.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QStackedWidget;

// The program's logo at the left of the top strip, and whether the open
// database is encrypted: "Encryption : ON" in green or "OFF" in red.
class LogoCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit LogoCanvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The banner across the top of the page area: the page's or the current
// category's title and icon, and the badge of an open named list.
class PageBanner : public QWidget
{
    Q_OBJECT

public:
    PageBanner(const QStackedWidget& pages, QWidget* parent = nullptr);

    // What the banner shows on a page; nothing on the category pages.
    struct Choice
    {
        bool shown = false;
        QString title;
        QImage picture;
        bool top_line = false;   // the fixed pages draw a line along the top
    };
    static Choice For_Page(Page page);
    // Whether the open named list's badge shows.
    static bool Shows_List_Badge();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint_List_Badge(QPainter& g) const;

    const QStackedWidget& m_pages;
};

// The rounded notice that a finished export or import shows for a moment
// in the middle of the window. It sizes itself to its text.
class CompletionNotice : public QWidget
{
    Q_OBJECT

public:
    explicit CompletionNotice(QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    // Takes the text and the size that it needs (nothing for no text).
    void Set_Text(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont Notice_Font() const;

    QString m_text;
};
