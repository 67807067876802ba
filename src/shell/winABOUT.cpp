#include "shell/winABOUT.h"

#include "fields/field_types.h"
#include "fields/key_text.h"
#include "fields/run_state.h"
#include "shell/IdentityTexts.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSysInfo>

namespace {

constexpr int kWidth = 479;
constexpr int kHeight = 328;
// The rights notice counts its years from this one.
constexpr int kFirstRightsYear = 2012;
constexpr QPoint kGroupOrigin(8, 224);

enum DatabaseFact { SchemaVersion, Location, Created, Updated };

// The schema version is kept times 100; shown with two decimals always and
// the decimal separator of the user's locale.
QString Schema_Version_Text(int stored)
{
    const QString point = Module1::decimal_sep.isEmpty() ? QStringLiteral(".") : Module1::decimal_sep;
    return QString::number(stored / 100.0, 'f', 2).replace(QLatin1Char('.'), point);
}

// The database folder as the platform writes it, links resolved.
QString Database_Folder_Text()
{
    const QString folder = modOPTIONS::optionDatabasePath;
    if (folder.isEmpty())
        return QString();
    const QString real = QFileInfo(folder).canonicalFilePath();
    return QDir::toNativeSeparators(real.isEmpty() ? QFileInfo(folder).absoluteFilePath() : real);
}

// The text shortened in its middle to the width. The elision measures in
// fractions of a pixel and may round up past the width; the label draws
// whole pixels, so the text is shortened until it fits in those.
QString Elided_Middle(const QFontMetrics& metrics, const QString& text, int width)
{
    QString shown = metrics.elidedText(text, Qt::ElideMiddle, width);
    for (int room = width - 1; room > 0 && metrics.horizontalAdvance(shown) > width; --room)
        shown = metrics.elidedText(text, Qt::ElideMiddle, room);
    return shown;
}

} // namespace

winABOUT* winABOUT::instance()
{
    return One_Window<winABOUT>();
}

winABOUT::winABOUT()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("winABOUT"));
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);

    using App::Identity_Label;
    m_logo = new App::Logo_Canvas(this);
    m_logo->move(8, 8);
    m_programName = Identity_Label(this, QStringLiteral("txtProgramName"), QRect(154, 8, 315, 24), {20, true});
    m_version = Identity_Label(this, QStringLiteral("txtVersion"), QRect(154, 34, 315, 16), {12, true});
    m_rights = Identity_Label(this, QStringLiteral("txtRights"), QRect(154, 70, 315, 16), {12, true});
    m_rights2 = Identity_Label(this, QStringLiteral("StaticText2"), QRect(154, 88, 315, 16), {12});
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(154, 105, 315, 4);
    m_system = Identity_Label(this, QStringLiteral("txtOSX"), QRect(154, 52, 315, 16), {12, false, true});
    Build_Database_Group();
    m_caption = Identity_Label(this, QStringLiteral("Label5"), QRect(154, 113, 315, 20), {14, true, true});
    m_caption->setWordWrap(true);

    m_rights2->setText(App::kRightsLine2);
    m_rights->setText(App::kRightsLine);
    m_caption->setText(App::Shown_Caption(App::kProductCaption));

    const int year = Module1::Now().date().year();
    m_version->setText(App::Version_Line());
    m_programName->setText(PGM_Name);
    m_system->setText(QSysInfo::prettyProductName());
    m_rights->setText(App::With_Year_Range(m_rights->text(), kFirstRightsYear, year));

    App::Centre_On_Screen(*this);
}

void winABOUT::Build_Database_Group()
{
    m_group = new QGroupBox(QStringLiteral("Database Information"), this);
    m_group->setObjectName(QStringLiteral("GroupBox1"));
    m_group->setGeometry(QRect(kGroupOrigin, QSize(461, 84)));
    QFont caption(QStringLiteral("System"));
    caption.setPixelSize(12);
    caption.setBold(true);
    caption.setItalic(true);
    m_group->setFont(caption);

    // Places in the window's coordinates, like the rest of the window.
    const auto in_group = [](int left, int top, int width, int height) {
        return QRect(QPoint(left, top) - kGroupOrigin, QSize(width, height));
    };
    const char* const captions[] = {"Version", "Location", "Created", "Updated"};
    const char* const caption_names[] = {"Label1", "Label2", "Label3", "Label4"};
    for (int i = 0; i < 4; ++i) {
        const int top = 244 + 15 * i;
        QLabel* label = App::Identity_Label(m_group, QString::fromLatin1(caption_names[i]), in_group(18, top, 55, 16),
                                            {12, false, false, Qt::AlignRight});
        label->setText(QString::fromLatin1(captions[i]));
        QLabel* value = App::Identity_Label(m_group, QStringLiteral("lblDB%1").arg(i), in_group(84, top, 225, 16),
                                            {12, false, false, Qt::AlignLeft});
        value->setText(lblDB_Value(i));
        // A long folder keeps both ends in view: the volume and the folder's own name.
        if (i == Location)
            value->setText(Elided_Middle(value->fontMetrics(), value->text(), value->width()));
        m_lblDB.at(size_t(i)) = value;
    }
}

// Every fact reads the version row again, the location too, so a failing
// query is reported once for each of them.
QString winABOUT::lblDB_Value(int index)
{
    std::unique_ptr<RecordSet> rs;
    const bool found = modDATABASE::DB_Select(QStringLiteral("SELECT * FROM zsys_db_version"), rs) && rs && !rs->EOF_();
    switch (index) {
    case SchemaVersion:
        return found ? Schema_Version_Text(rs->Field(QStringLiteral("version")).IntegerValue()) : QString();
    case Location:
        return Database_Folder_Text();
    case Created:
        return found ? Module1::INPUT_TEXT(rs->Field(QStringLiteral("dt_created")).StringValue(), FieldType::DateTime)
                     : QString();
    default:
        return found ? Module1::INPUT_TEXT(rs->Field(QStringLiteral("dt_updated")).StringValue(), FieldType::DateTime)
                     : QString();
    }
}

void winABOUT::keyPressEvent(QKeyEvent* event)
{
    if (Module1::Enter_KEY(Module1::Key_Text(*event)))
        close();
    // The key is left for the toolkit to handle as well.
    event->ignore();
}

namespace App {

void Show_About()
{
    winABOUT* about = winABOUT::instance();
    about->show();
    about->raise();
    about->activateWindow();
}

} // namespace App
