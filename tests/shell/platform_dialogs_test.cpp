#include "support/widgets/recording_main_window.h"
#include "support/widgets/widget_snapshots.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/transfer_import.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/photo_field.h"
#include "fields/picture_drawing.h"
#include "fields/run_state.h"
#include "reports/engine/report_routines.h"
#include "reports/printing/report_registration.h"
#include "shell/BusyDialog.h"
#include "shell/PlatformDialogs.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/long_work.h"
#include "shell/core/modOPTIONS.h"
#include "store/location_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

// Once the program's own dialog of the given kind is up, hands it to the
// test and makes sure it closes, so that no test waits on a window.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " is shown";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace

TEST(PlatformDialogs, PhotoChooserOffersEveryPictureTypeInOneFilter)
{
    App::Install_Platform_Dialogs();
    MessageRecorder messages;
    RecordingMainWindow main_window;
    myCANVAS well;
    main_window.well = &well;
    Module1::Image_Extensions = Module1::Get_FileType_Info(1);
    QTemporaryDir folder;
    const QString scan = folder.filePath(QStringLiteral("scan.jfif"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(scan, "JPEG"));
    modOPTIONS::optionLastDirectory = folder.path();

    QStringList filters;
    QString title;
    WhenShown<QFileDialog>([&](QFileDialog& chooser) {
        filters = chooser.nameFilters();
        title = chooser.windowTitle();
        chooser.selectFile(scan);
        static_cast<QDialog&>(chooser).accept();
    });
    EXPECT_TRUE(Module1::Photo_Add());
    EXPECT_EQ(title, QStringLiteral("Open Image File"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("image/jpeg;image/png (*.jfif *.jpe *.jpeg *.jpg *.png)")});
    EXPECT_EQ(well.Image().size(), QSize(40, 30));
}

// The import's chooser starts on the Desktop and offers the files of the
// type asked for, the extension in capitals too; the transfer-file import is
// what an import call reaches.
TEST(PlatformDialogs, ImportChooserOffersTheFilesOfItsType)
{
    App::Install_Platform_Dialogs();
    using Import = void (*)(const QString&);
    const Import* importer = modTOOLS::Importer().Current().target<Import>();
    ASSERT_TRUE(importer);
    EXPECT_EQ(*importer, &modTOOLS::Import_Transfer_File);

    const QString chosen = QDir(modOPTIONS::Desktop_Folder()).filePath(QStringLiteral("saved.qmholdvex"));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList filters;
    QString folder;
    WhenShown<QFileDialog>([&](QFileDialog& chooser) {
        filters = chooser.nameFilters();
        folder = chooser.directory().absolutePath();
        chooser.selectFile(chosen);
        static_cast<QDialog&>(chooser).accept();
    });
    EXPECT_EQ(modTOOLS::Choose_Import_File()(QStringLiteral("Export"), QStringLiteral(".qmholdvex")), chosen);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Export (*.qmholdvex *.QMHOLDVEX)")});
    EXPECT_EQ(folder, QDir(modOPTIONS::Desktop_Folder()).absolutePath());
    QFile::remove(chosen);
}

TEST(PlatformDialogs, LocationQuestionShowsTheNoteIcon)
{
    App::Install_Platform_Dialogs();
    modDATABASE::LocationQuestion question;
    question.message = QStringLiteral("Could not find database in specified directory");
    question.explanation = QStringLiteral("Create a new one?");
    question.action_caption = QStringLiteral("Create");
    question.cancel_caption = QStringLiteral("Quit");
    question.cancel_shown = true;

    QImage icon;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        icon = box.iconPixmap().toImage();
        Snapshot(box, QStringLiteral("location_question"));
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == QStringLiteral("Quit"))
                button->click();
        }
    });
    EXPECT_EQ(modDATABASE::Location_Question()(question), modDATABASE::LocationButton::Cancel);
    const QImage note = Module1::Drawable_Picture(Pictures::msg_info());
    ASSERT_FALSE(note.isNull());
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32), note.convertToFormat(QImage::Format_ARGB32));
}

TEST(PlatformDialogs, StartUpMakesTheMailingLabelsReachable)
{
    ASSERT_FALSE(Report_Routines::Has(QString::fromLatin1(Report_Routines::kMailingLabels)));
    modREPORTS::Register_Report_Routines();
    EXPECT_TRUE(Report_Routines::Has(QString::fromLatin1(Report_Routines::kMailingLabels)));
}

// Long work waits behind the busy window that the program installs, which
// says what is being done: the window's thread turns its event loop while
// the worker runs, so that the window paints.
TEST(PlatformDialogs, LongWorkWaitsBehindTheBusyWindow)
{
    App::Install_Platform_Dialogs();
    const QString doing = QStringLiteral("Moving the database…");
    QString shown;
    bool looked = false;
    QSemaphore go;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (looked)
            return;
        looked = true;
        if (const auto* busy = qobject_cast<const Busy_Dialog*>(QApplication::activeModalWidget()); busy && busy->isVisible())
            shown = busy->Doing();
        go.release();
    });
    look.start();
    // Without the loop turned the worker would wait in vain: it goes on by
    // itself after a while, and the test fails.
    bool let_go = false;
    Long_Work::Run(doing, [&] { let_go = go.tryAcquire(1, 20'000); });
    look.stop();
    EXPECT_TRUE(let_go);
    EXPECT_EQ(shown, doing);
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && qobject_cast<const Busy_Dialog*>(widget)) << "the busy window stayed";
}

// A failure of the work on the worker is the caller's, with or without the
// busy window over the wait.
TEST(PlatformDialogs, AFailureOfLongWorkReachesItsCaller)
{
    for (const bool behind_busy_window : {false, true}) {
        SCOPED_TRACE(behind_busy_window ? "behind the busy window" : "without a busy window");
        if (behind_busy_window)
            App::Install_Platform_Dialogs();
        QString failure;
        try {
            Long_Work::Run(QStringLiteral("Changing the password…"), [] { throw std::runtime_error("the disk is full"); });
        } catch (const std::runtime_error& error) {
            failure = QString::fromUtf8(error.what());
        }
        EXPECT_EQ(failure, QStringLiteral("the disk is full"));
        EXPECT_FALSE(Long_Work::Under_Way());
    }
}
