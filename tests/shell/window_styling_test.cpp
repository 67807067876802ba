#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "shell/SetWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

constexpr int kHeight = 300;

// A plain main window the size of the program's, with a menu bar and a
// label standing in the top strip as the toolbar's controls do.
struct Styled_Window
{
    Styled_Window()
    {
        window.setFixedSize(1000, kHeight);
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.setCentralWidget(content);
        label->setGeometry(600, 10, 120, 30);
        window.show();
    }

    QImage Content_Picture() { return content->grab().toImage(); }

    QMainWindow window;
    QWidget* content = new QWidget;
    QLabel* label = new QLabel(QStringLiteral("Search"), content);
};

// The rows, from the top of the content, that differ from the plain
// background in the content's left column (where no control stands).
QVector<int> Framed_Rows(const QImage& picture, const QColor& background)
{
    QVector<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixelColor(2, y) != background)
            rows << y;
    }
    return rows;
}

QVector<int> Rows(int from, int count)
{
    QVector<int> rows;
    for (int y = from; y < from + count; ++y)
        rows << y;
    return rows;
}

} // namespace

TEST(WindowStyling, StripsFollowTheThicknesses)
{
    const struct
    {
        int top;
        int bottom;
        QVector<int> framed;
    } cases[] = {
        {56, 0, Rows(0, 56)},
        {0, 0, {}},
        {-5, -1, {}},
        {56, 20, Rows(0, 56) + Rows(kHeight - 20, 20)},
        {0, 12, Rows(kHeight - 12, 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.bottom);
        Styled_Window styled;
        const int content_height = styled.content->height();
        const QColor background = styled.Content_Picture().pixelColor(2, 2);
        SetWindow::SetRoundWindowTopBottom(styled.window, c.top, c.bottom);
        QVector<int> expected;
        for (int y : c.framed)
            expected << (y >= c.top && c.bottom > 0 ? y - kHeight + content_height : y);
        EXPECT_EQ(Framed_Rows(styled.Content_Picture(), background), expected);
    }
}

TEST(WindowStyling, TheTopStripReadsAsPartOfTheFrame)
{
    Styled_Window styled;
    const QColor background = styled.Content_Picture().pixelColor(2, 2);
    SetWindow::SetRoundWindowTopBottom(styled.window, 56, 0);
    const QImage picture = styled.Content_Picture();

    // Shaded from light at the title bar to darker at the content, with an
    // edge line where the frame ends; the controls stay on top of it.
    EXPECT_GT(picture.pixelColor(2, 1).lightness(), picture.pixelColor(2, 50).lightness());
    EXPECT_LT(picture.pixelColor(2, 55).lightness(), picture.pixelColor(2, 50).lightness());
    EXPECT_EQ(picture.pixelColor(2, 56), background);
    bool label_drawn = false;
    for (int x = 600; x < 720 && !label_drawn; ++x) {
        for (int y = 10; y < 40 && !label_drawn; ++y)
            label_drawn = picture.pixelColor(x, y).lightness() < 80;
    }
    EXPECT_TRUE(label_drawn);
    // The menu bar keeps its own look above the strip.
    EXPECT_GT(styled.content->y(), 0);

    Snapshot(styled.window, QStringLiteral("main_window_top_strip"));
}

TEST(WindowStyling, ALaterCallChangesOnlyTheEdgesItGives)
{
    Styled_Window styled;
    const QColor background = styled.Content_Picture().pixelColor(2, 2);
    SetWindow::SetRoundWindowTopBottom(styled.window, 56, 0);
    SetWindow::SetRoundWindowTopBottom(styled.window, 56, 0);
    EXPECT_EQ(Framed_Rows(styled.Content_Picture(), background), Rows(0, 56));
    SetWindow::SetRoundWindowTopBottom(styled.window, 30, 0);
    EXPECT_EQ(Framed_Rows(styled.Content_Picture(), background), Rows(0, 30));
    SetWindow::SetRoundWindowTopBottom(styled.window, 0, 0);
    EXPECT_EQ(Framed_Rows(styled.Content_Picture(), background), Rows(0, 30));
}

TEST(WindowStyling, AContentSetAfterwardsTakesTheStrip)
{
    QMainWindow window;
    window.resize(400, 200);
    SetWindow::SetRoundWindowTopBottom(window, 56, 0);
    auto* content = new QWidget;
    window.setCentralWidget(content);
    window.show();
    const QImage picture = content->grab().toImage();
    EXPECT_NE(picture.pixelColor(2, 10), picture.pixelColor(2, 100));
    EXPECT_EQ(picture.pixelColor(2, 56), picture.pixelColor(2, 100));
}
