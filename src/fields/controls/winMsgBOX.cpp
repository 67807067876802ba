/*
 * Builds and lays out the program's modal message box. A caller gets the single box through
 * instance(), and myMsgbox passes the message and flags to Show_It, which lays the box out and
 * runs exec(). Lay_Out decodes the flags into buttons, a default button and an icon. It splits the
 * text into a title for the banner and a body for the label, measures both, wraps the body and
 * fits the details list to the screen, then places the buttons and centres the box. MessageBanner
 * paints the banner through Canvas1_Paint, and a pressed button ends exec() with its code.
 */
#include "fields/controls/winMsgBOX.h"

#include "fields/banner.h"
#include "fields/controls/DetailsList.h"
#include "fields/messages.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr int kCanvasHeight = 60;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 20;
// The box never grows wider than the screen: longer lines wrap.
constexpr int kScreenMargin = 40;
constexpr int kBannerIconSize = 48;
// The details list is never narrower than this while the screen allows.
constexpr int kDetailsWidth = 560;
// The title's shadow lies this far right of it.
constexpr int kTitleShadow = 2;

// Captions for the codes that Lay_Out's button sets use, from 1 (Ok) to 7 (No); any other code
// gets an empty caption.
QString caption(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Ok");
    case 2: return QStringLiteral("Cancel");
    case 3: return QStringLiteral("Abort");
    case 4: return QStringLiteral("Retry");
    case 5: return QStringLiteral("Ignore");
    case 6: return QStringLiteral("Yes");
    case 7: return QStringLiteral("No");
    default: return QString();
    }
}

QFont screenFont(const QString& name, double size)
{
    QFont font(name);
    // The size is a pixel size, truncated to a whole pixel.
    font.setPixelSize(int(size));
    return font;
}

int screenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the box is sized as if for a screen of 1024 by 768.
    return screen ? screen->availableGeometry().width() : 1024;
}

int screenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 768;
}

// The text broken into lines no wider than width: between words where it
// can, inside a word (a long path) where it must.
QString wrapped(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    // Each existing line is wrapped on its own, so the caller's line breaks stay where they were.
    for (const QString& paragraph : text.split(Module1::EOL())) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Each line gets the full width, and a word longer than that width is broken inside
            // itself. Blanks that a break between words leaves at a line's end are dropped.
            line.setLineWidth(width);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' ')))
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    return lines.join(Module1::EOL());
}

} // namespace

class MessageBanner : public QWidget
{
public:
    // Parented to the box, so it is deleted with it; it paints by calling back into the box.
    explicit MessageBanner(winMsgBOX* box) : QWidget(box), m_box(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        m_box->Canvas1_Paint(g);
    }

private:
    winMsgBOX* m_box;
};

winMsgBOX::winMsgBOX()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setModal(true);
    // The sizes and places set here are only a start: Lay_Out sets them all again for each
    // message.
    resize(550, 322);

    m_canvas = new MessageBanner(this);
    m_canvas->setGeometry(0, 0, 550, kCanvasHeight);
    m_canvas->setFocusPolicy(Qt::NoFocus);

    m_explain = new QLabel(this);
    m_explain->setGeometry(142, 113, 100, 17);
    m_explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_explain->setFont(screenFont(QStringLiteral("System"), 16));
    m_explain->setStyleSheet(QStringLiteral("color: black"));
    m_explain->setTextFormat(Qt::PlainText);

    const int lefts[3] = {348, 246, 142};
    for (int i = 0; i < 3; ++i) {
        // The captions "#1" to "#3" hold only until Set_Btn names the buttons a message uses.
        auto* button = new QPushButton(QStringLiteral("#%1").arg(i + 1), this);
        button->setGeometry(lefts[i], 239, kButtonWidth, kButtonHeight);
        // Without auto-default, focus alone does not make a button the one that Enter presses;
        // only the button Lay_Out picks is default.
        button->setAutoDefault(false);
        // Each button reports its index, which pb_Action turns into that button's code.
        connect(button, &QPushButton::clicked, this, [this, i] { pb_Action(i); });
        m_pb.at(size_t(i)) = button;
    }
}

winMsgBOX* winMsgBOX::instance()
{
    // One_Window makes the box when none exists and deletes it on close, so a message shown after
    // a closed box gets a fresh one.
    return One_Window<winMsgBOX>();
}

int winMsgBOX::myMsgbox(const Module1::Message& message, int flags)
{
    // The box is deleted when it closes, inside its modal loop: the answer is
    // what that loop hands back, never a member read afterwards.
    return Show_It(message, flags);
}

void winMsgBOX::myMsgbox(const QString& text)
{
    // Flags of 0 give a single Ok button, no icon, and Ok as the default.
    myMsgbox(text, 0);
}

int winMsgBOX::Show_It(const Module1::Message& message, int flags)
{
    Lay_Out(message, flags);
    // exec() returns the code that the pressed button passed to done().
    return exec();
}

void winMsgBOX::Lay_Out(const Module1::Message& message, int flags)
{
    def_btn = -1;
    // The flags pack three fields: bits 0-2 choose the button set, bits 4-6 the icon (16 to 64,
    // with 80, 96 and 112 held at 64), and bits 8-9 the default button's index. For example, 4 |
    // 32 | 256 gives Yes and No, the question icon, and No as the default.
    const int buttonSet = flags & 7;
    btn_sel = (flags & 768) / 256;
    icon_id = std::min(64, flags & 112);

    // Every button is first hidden and cleared, so nothing of a previous layout survives; Set_Btn
    // then shows only the buttons of the set.
    for (int i = 0; i < 3; ++i) {
        pb(i)->hide();
        pb(i)->setDefault(false);
        btn_code.at(size_t(i)) = -1;
    }
    // Button 0 stands rightmost, so each set reads right to left in the order listed; set 3, for
    // example, shows Cancel, No, Yes from left to right.
    switch (buttonSet) {
    case 1: Set_Btn(0, 1); Set_Btn(1, 2); break;
    case 2: Set_Btn(0, 3); Set_Btn(1, 4); Set_Btn(2, 5); break;
    case 3: Set_Btn(0, 6); Set_Btn(1, 7); Set_Btn(2, 2); break;
    case 4: Set_Btn(0, 6); Set_Btn(1, 7); break;
    case 5: Set_Btn(0, 2); Set_Btn(1, 4); break;
    default: Set_Btn(0, 1); break;
    }

    QString body;
    const QString eol = Module1::EOL();
    const Module1::Message_Details& details = message.details;
    // The list from a previous message is deleted, and a new one is made only when this message
    // has details.
    delete m_details;
    m_details = details.isEmpty() ? nullptr : new Details_List(details, screenFont(QStringLiteral("System"), 14), this);
    xTitle = message.text;
    // A '^' and every form of line end become EOL. The first line becomes the banner title and the
    // rest, trimmed, the body, so "Saved^All done" has the title "Saved" and the body "All done".
    xTitle.replace(QLatin1Char('^'), eol);
    xTitle.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), eol);
    xTitle = xTitle.trimmed();
    const int lf = xTitle.indexOf(eol);
    if (lf >= 0) {
        body = xTitle.mid(lf + 1).trimmed();
        xTitle = xTitle.left(lf).trimmed();
    }

    int w = 0;
    int h = 0;
    Measure(xTitle, modOPTIONS::optionFONTTitle, modOPTIONS::optionFONTTitleSize[0], w, h, 99999);
    // The title's measured width plus 90 is the narrowest the box gets. Details widen it to at
    // least kDetailsWidth, or to the list's wanted width plus 24, but never past the screen's
    // width less the margin.
    int W = w + 90;
    // At least 300, even on a very narrow screen.
    const int maxWidth = std::max(300, screenWidth() - kScreenMargin);
    if (m_details)
        W = std::max(W, std::min(std::max(kDetailsWidth, m_details->Wanted_Width() + 24), maxWidth));

    m_explain->setText(body);
    int X = 0;
    int H = 0;
    // The body is measured in the same 16-pixel System font that the label uses.
    Measure(body, QStringLiteral("System"), 16, X, H, W);
    // On a screen 1280 wide, for example, maxWidth is 1240; a body 1300 wide is then wrapped at
    // 1220 and its height measured for that wrapping.
    if (X + 20 > maxWidth) {
        // Too wide for the screen: wrap the body at the widest the screen allows.
        X = maxWidth - 20;
        const QString lines = wrapped(m_explain->text(), m_explain->font(), X);
        m_explain->setText(lines);
        m_explain->setWordWrap(true);
        const QFontMetrics fm(m_explain->font());
        H = fm.boundingRect(QRect(0, 0, X, 1 << 20), Qt::TextWordWrap, lines).height();
    } else {
        m_explain->setWordWrap(false);
    }
    // The height is rounded up to whole rows of 17 pixels, so 40 becomes 51.
    H = int(std::ceil(H / 17.0)) * 17;
    // The box takes the larger of its own width and the body's width plus 20, but grows no wider
    // than the screen allows unless the body itself needs it.
    W = std::min(std::max(W, X + 20), std::max(maxWidth, X + 20));

    // The body is centred across the box, just under the banner.
    m_explain->setGeometry((W - X) / 2, kCanvasHeight + 8, X, H);
    int bottom = m_explain->y() + m_explain->height();
    if (m_details) {
        // Fewer lines when the screen is short: the list scrolls, and the
        // buttons stay on the screen.
        const int room = screenHeight() - kScreenMargin - bottom - 8 - 10 - 34;
        m_details->Place(12, bottom + 8, W - 24, room);
        m_details->show();
        bottom = m_details->y() + m_details->height();
    }
    setFixedWidth(W);
    m_canvas->setGeometry(0, 0, W, kCanvasHeight);

    const int top = bottom + 10;
    // Buttons are set from the right edge leftward, 12 pixels apart. Hidden buttons are moved too,
    // which leaves no gap, because only the leftmost ones are ever hidden.
    int left = W - 12 - pb(0)->width();
    pb(0)->move(left, top);
    left = pb(0)->x() - 12 - pb(0)->width();
    pb(1)->move(left, top);
    left = pb(1)->x() - 12 - pb(1)->width();
    pb(2)->move(left, top);
    // Focus goes to the box first, then to the default button when there is one; with btn_sel at
    // 3, no button is default.
    setFocus();
    for (int i = 0; i < 3; ++i) {
        if (i == def_btn) {
            pb(i)->setDefault(true);
            pb(i)->setFocus();
        }
    }
    // The box ends 34 pixels below the top of the button row.
    setFixedHeight(top + 34);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred across the screen, and placed a third of the way down the screen's leftover
        // height.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 3);
    }
}

void winMsgBOX::Measure(const QString& text, const QString& font_name, double size, int& width, int& height,
                        int max_width)
{
    (void)max_width;
    const QFontMetrics fm(screenFont(font_name, size));
    const QString t = text.trimmed();
    width = 0;
    for (const QString& line : t.split(Module1::EOL()))
        width = std::max(width, fm.horizontalAdvance(line + QLatin1Char('W')));
    height = fm.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, t).height();
}

QString winMsgBOX::Shown_Title() const
{
    // The box is never wider than the screen; a title wider than the box
    // loses its middle rather than its end.
    const Module1::BannerForm form = Module1::Banner_Form(kBannerIconSize, m_canvas->height());
    const int room = m_canvas->width() - Module1::Banner_Title_Left(form) - kTitleShadow;
    return QFontMetrics(Module1::Banner_Title_Font(form)).elidedText(xTitle, Qt::ElideMiddle, room);
}

void winMsgBOX::Set_Btn(int index, int code)
{
    pb(index)->show();
    pb(index)->setText(caption(code));
    btn_code.at(size_t(index)) = code;
    // Set_Btn is called for increasing indexes, so the default ends as the highest shown index not
    // past btn_sel; with btn_sel at 2 and two buttons, it is button 1.
    if (btn_sel < 3 && index <= btn_sel)
        def_btn = index;
}

void winMsgBOX::pb_Action(int index)
{
    // Results keeps the code, and done() hands the same code to exec() as its return value.
    Results = btn_code.at(size_t(index));
    done(Results);
}

void winMsgBOX::keyPressEvent(QKeyEvent* event)
{
    // No button has the cancel role: Escape presses none of them.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the key keeps QDialog from turning Escape into reject().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Empty, so nothing that calls reject() closes the box or ends exec().
void winMsgBOX::reject()
{
    // Only a button closes the box.
}

void winMsgBOX::Canvas1_Paint(QPainter& g)
{
    QString icon;
    // The icon part of the flags picks the picture; 0 draws the banner without one.
    switch (icon_id) {
    case 16: icon = QStringLiteral("msg_stop"); break;
    case 32: icon = QStringLiteral("msg_question"); break;
    case 48: icon = QStringLiteral("msg_exclam"); break;
    case 64: icon = QStringLiteral("msg_info"); break;
    default: break;
    }
    const QImage picture = icon.isEmpty() ? QImage() : Pictures::named(icon);
    // The banner gets the possibly shortened title, so a long title keeps both its start and its
    // end.
    Module1::Make_Banner(g, m_canvas->width(), m_canvas->height(), Shown_Title(), picture, kBannerIconSize,
                         QStringLiteral("*"));
}
