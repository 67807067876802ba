/*
 * Checks how the photo well fits, takes, refuses and clears pictures, and how the viewer sizes and
 * titles itself. myCANVAS::Get_Image is tested on its own. The fixture points
 * RecordingMainWindow's well at its own myCANVAS, loads the accepted extensions and clears
 * Record_Changed. It also installs a file chooser that records what it was asked and returns the
 * fixture's `chosen`, so a Photo_Add() with no argument takes whatever the test put in `chosen`
 * first. Tests that expect a message make a MessageRecorder before the call and read its
 * Messages() afterwards. The viewer tests use the winPHOTOS instance with a well attached to their
 * own RecordingMainWindow.
 */
#include "support/widgets/widget_snapshots.h"
#include "support/widgets/recording_main_window.h"

#include "fields/controls/myCANVAS.h"
#include "fields/controls/photo_field.h"
#include "fields/run_state.h"
#include "fields/controls/winPHOTOS.h"
#include "shell/core/modOPTIONS.h"

#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A solid-colour RGB32 picture, so tests compare only sizes. The one-colour case in
// APhotoLongerThanAnExportCarriesIsRefused relies on such a picture storing small.
QImage picture(int w, int h, QColor colour = Qt::darkCyan)
{
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(colour);
    return p;
}

// A picture whose edges can be told from its middle: a dark blue frame
// around a yellow field with a red disc.
QImage scene(int w, int h)
{
    QImage p = picture(w, h, Qt::darkBlue);
    QPainter g(&p);
    // The 8-pixel margin left around this rect is the dark blue frame that the narrowed-viewer
    // test samples. For 400x300 the field is (8, 8, 384, 284) and the disc has radius 75 at (200,
    // 150).
    g.fillRect(QRect(8, 8, w - 16, h - 16), QColor(0xF5, 0xD0, 0x40));
    g.setBrush(Qt::red);
    g.drawEllipse(QPoint(w / 2, h / 2), h / 4, h / 4);
    return p;
}

} // namespace

// Get_Image(130, 130, force) keeps the aspect ratio. A larger picture is scaled down to fit, so
// 2000x1000 becomes 130x65 (scale 0.065). A smaller one stays as it is unless forced, and then
// grows, so 100x80 becomes 130x104 (scale 1.3).
TEST(PhotoFitting, PicturesAreOnlyShrunkUnlessForced)
{
    struct Case
    {
        QSize picture;
        bool force;
        QSize fitted;
    };
    const Case cases[] = {
        {{1000, 1000}, false, {130, 130}},
        {{2000, 1000}, false, {130, 65}},
        {{1000, 2000}, false, {65, 130}},
        {{100, 80}, false, {100, 80}},
        {{100, 80}, true, {130, 104}},
        {{130, 130}, true, {130, 130}},
    };
    for (const Case& c : cases) {
        myCANVAS canvas;
        canvas.Image(picture(c.picture.width(), c.picture.height()));
        const QImage fitted = canvas.Get_Image(130, 130, c.force);
        EXPECT_EQ(fitted.size(), c.fitted) << c.picture.width() << "x" << c.picture.height();
        // A picture that needs no change is answered itself, not a copy.
        if (c.fitted == c.picture) {
            EXPECT_EQ(fitted.cacheKey(), canvas.Image().cacheKey());
        }
    }
    // A canvas with no picture answers a null image even when enlarging is forced.
    EXPECT_TRUE(myCANVAS().Get_Image(130, 130, true).isNull());
}

struct PhotoWellTest : ::testing::Test
{
    PhotoWellTest()
    {
        well.resize(130, 130);
        main_window.well = &well;
        // Loads the '|'-separated extension list that FileTypesNameTheAcceptedExtensions checks.
        // It is static Module1 state shared by every test.
        Module1::Image_Extensions = Module1::Get_FileType_Info(1);
        // Record_Changed is static, so it is reset here so that each test sees only the changes
        // its own calls make.
        Module1::Set_Record_Changed(false);
        // An empty `chosen` acts as a cancelled choice: Photo_Add() then returns false and leaves
        // optionLastDirectory alone.
        Module1::Photo_File_Chooser().Install(
            [this](const QString& title, const QString& start_in, const QStringList& types) {
                asked_title = title;
                asked_folder = start_in;
                asked_types = types;
                return chosen;
            });
    }

    // The format comes from the name's suffix, case-insensitively: "png" saves PNG and any other
    // suffix saves JPEG. So "image.pg" or "photo." still hold a readable picture and can be
    // refused by name alone.
    QString file(const QString& name, const QImage& content = picture(300, 200))
    {
        const QString path = folder.filePath(name);
        const QString extension = QFileInfo(name).suffix().toLower();
        const char* format = extension == QLatin1String("png") ? "PNG" : "JPEG";
        EXPECT_TRUE(content.save(path, format)) << name.toStdString();
        return path;
    }

    RecordingMainWindow main_window;
    myCANVAS well;
    QTemporaryDir folder;
    QString chosen;
    QString asked_title;
    QString asked_folder;
    QStringList asked_types;
};

// Selector 1 gives the extensions, each followed by '|'. Selector 2 gives MIME types joined by
// ';'. Any other selector gives "?".
TEST_F(PhotoWellTest, FileTypesNameTheAcceptedExtensions)
{
    EXPECT_EQ(Module1::Get_FileType_Info(1), QStringLiteral("jfif|jpe|jpeg|jpg|png|"));
    EXPECT_EQ(Module1::Get_FileType_Info(2), QStringLiteral("image/jpeg;image/png"));
    EXPECT_EQ(Module1::Get_FileType_Info(0), QStringLiteral("?"));
    EXPECT_EQ(Module1::Get_FileType_Info(3), QStringLiteral("?"));
}

TEST_F(PhotoWellTest, OnlyReadablePictureFilesBecomeThePhoto)
{
    MessageRecorder messages;
    EXPECT_TRUE(Module1::Photo_Add(file(QStringLiteral("holiday.JPG"))));
    EXPECT_TRUE(Module1::Photo_Add(file(QStringLiteral("scan.jfif"))));
    // The second add replaces the first; both are 300x200. The thumbnail fits that into 130 wide:
    // 200 * 130 / 300 = 86.67, which is kept as 86.
    EXPECT_EQ(well.Thumbnail().size(), QSize(130, 86));
    EXPECT_TRUE(well.Changed);
    EXPECT_TRUE(Module1::Record_Changed);

    // Empties the well and clears both flags, so each refusal below can be seen to leave them
    // untouched.
    well.Image(QImage());
    well.Changed = false;
    Module1::Set_Record_Changed(false);
    QFile text(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    // README holds a real PNG but has no extension, so only its name can refuse it.
    QFile::copy(file(QStringLiteral("real.png")), folder.filePath(QStringLiteral("README")));
    // A directory carrying a picture's extension.
    QDir(folder.path()).mkdir(QStringLiteral("x.png"));
    QFile damaged(folder.filePath(QStringLiteral("damaged.png")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A true PNG signature followed by junk, so it passes by name and fails only when decoded.
    damaged.write("\x89PNG\r\n\x1a\n broken beyond repair");
    damaged.close();

    for (const QString& name : {QStringLiteral("notes.txt"), QStringLiteral("README"), QStringLiteral("x.png"),
                                QStringLiteral("damaged.png"), QStringLiteral("missing.png")})
        EXPECT_FALSE(Module1::Photo_Add(folder.filePath(name))) << name.toStdString();
    // These files hold decodable pictures made by file(), so only their names refuse them.
    for (const QString& name : {QStringLiteral(".hidden.png"), QStringLiteral("photo."), QStringLiteral("image.pg")})
        EXPECT_FALSE(Module1::Photo_Add(file(name, picture(20, 20)))) << name.toStdString();
    // The QImage overload refuses a null image as well.
    EXPECT_FALSE(Module1::Photo_Add(QImage()));

    EXPECT_TRUE(well.Image().isNull());
    EXPECT_FALSE(well.Changed);
    EXPECT_FALSE(Module1::Record_Changed);

    // Only the picture file that would not decode is worth a word to the user.
    ASSERT_EQ(messages.Messages().size(), 1);
    // The message fields are separated by '^': kind, title, then the text shown.
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("ERROR^The photo could not be read^damaged.png is damaged or is not a JPEG or PNG picture."));
    EXPECT_EQ(messages.Messages()[0].flags, 16);
}

TEST_F(PhotoWellTest, PhotosOfManyMegapixelsAreRead)
{
    // 34.8 megapixels: beyond the 128 MB that Qt decodes by default.
    const QString big = file(QStringLiteral("camera.jpg"), picture(6000, 5800));
    EXPECT_TRUE(Module1::Photo_Add(big));
    // The full picture is kept. The thumbnail is 5800 * 130 / 6000 = 125.67, kept as 125.
    EXPECT_EQ(well.Image().size(), QSize(6000, 5800));
    EXPECT_EQ(well.Thumbnail().size(), QSize(130, 125));
}

TEST_F(PhotoWellTest, PhotoTooLargeToHoldIsRefusedWithItsSize)
{
    // A small JPEG whose frame header claims 30000 x 30000 pixels.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture(16, 16).save(&buffer, "JPEG"));
    }
    // FF C0 is the JPEG baseline frame marker. It is followed by a two-byte length and a one-byte
    // precision, so the height starts at frame + 5 and the width at frame + 7.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (qsizetype at : {frame + 5, frame + 7}) {
        // JPEG sizes are big-endian, so the high byte of 30000 is written first.
        bytes[at] = char(30000 >> 8);
        bytes[at + 1] = char(30000 & 0xFF);
    }
    QFile huge(folder.filePath(QStringLiteral("panorama.jpg")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(bytes);
    huge.close();

    MessageRecorder messages;
    EXPECT_FALSE(Module1::Photo_Add(huge.fileName()));
    EXPECT_TRUE(well.Image().isNull());
    ASSERT_EQ(messages.Messages().size(), 1);
    // 30000 x 30000 is 900 megapixels, past the 268 named in the message. The file is refused
    // before any pixels are decoded into the well.
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("ERROR^The photo is too large to open^panorama.jpg is 30000 x 30000 pixels; photos of up "
                             "to 268 megapixels can be opened."));
}

// A picture whose stored form is longer than a transfer file carries is not
// kept, however few or many its pixels: the user is told, and the well keeps
// what it held.
TEST_F(PhotoWellTest, APhotoLongerThanAnExportCarriesIsRefused)
{
    // Random pixels, which the stored PNG cannot shrink: about 53 MB stored.
    QImage noise(4200, 3300, QImage::Format_RGB32);
    // The fixed seed makes the noise the same on every run. The range covers each 32-bit RGB32
    // pixel once.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.sizeInBytes() / 4);
    const struct
    {
        const char* what;
        QImage picture;
        bool kept;
    } cases[] = {
        {"as many pixels in one colour", picture(4200, 3300), true},
        {"random pixels", noise, false},
    };
    // A small red picture already in the well, so a refusal can be seen to keep it: its size stays
    // 40x30.
    const QImage held = picture(40, 30, Qt::red);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        well.Image(held);
        // Cleared so that Changed shows whether this add was kept.
        well.Changed = false;
        MessageRecorder messages;
        EXPECT_EQ(Module1::Photo_Add(c.picture), c.kept);
        EXPECT_EQ(well.Image().size(), c.kept ? QSize(4200, 3300) : held.size());
        EXPECT_EQ(well.Changed, c.kept);
        if (c.kept) {
            EXPECT_TRUE(messages.Messages().isEmpty());
            continue;
        }
        ASSERT_EQ(messages.Messages().size(), 1);
        const QString shown = messages.Messages()[0].text;
        // Only the start and end of the message are checked. The stored size in MB between them is
        // not compared.
        EXPECT_TRUE(shown.startsWith(QStringLiteral("ERROR^The photo is too large to keep^The picture of 4200 x 3300 "
                                                    "pixels takes ")))
            << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" MB stored; a photo may take up to 48 MB, so that an export can "
                                                  "carry it.")))
            << shown.toStdString();
    }
}

TEST_F(PhotoWellTest, WellTakesOnlyPicturesAndPictureFiles)
{
    struct Case
    {
        const char* url;   // nullptr: a picture itself is dragged
        bool accepted;
    };
    // A drag is accepted for image data itself, or for a local file URL whose last name part ends
    // in an accepted extension, in any case. A non-file URL is refused even with a .png name.
    const Case cases[] = {
        {nullptr, true},
        {"file:///home/me/scan.jfif", true},
        {"file:///home/me/HOLIDAY.JPG", true},
        {"file:///home/me/face.png", true},
        {"file:///home/me/x.jpe", true},
        {"file:///home/me/notes.txt", false},
        {"file:///home/me/movie.gif", false},
        {"file:///home/me/photos.jpg/readme", false},
        {"https://example.com/face.png", false},
    };
    for (const Case& c : cases) {
        QMimeData data;
        if (c.url)
            data.setUrls({QUrl(QString::fromLatin1(c.url))});
        else
            data.setImageData(picture(10, 10));
        // The event is sent straight to the well, and its accepted flag is read back afterwards.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&well, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << (c.url ? c.url : "a picture");
    }
}

TEST_F(PhotoWellTest, ChoosingAFileRemembersItsFolderEvenWhenRejected)
{
    // The start folder the chooser is expected to be given.
    modOPTIONS::optionLastDirectory = QStringLiteral("/somewhere/else");
    chosen.clear();
    EXPECT_FALSE(Module1::Photo_Add());
    EXPECT_EQ(asked_title, QStringLiteral("Open Image File"));
    EXPECT_EQ(asked_folder, QStringLiteral("/somewhere/else"));
    // The chooser's types are the MIME types of Get_FileType_Info(2) split at ';'.
    EXPECT_EQ(asked_types, (QStringList{QStringLiteral("image/jpeg"), QStringLiteral("image/png")}));
    EXPECT_EQ(modOPTIONS::optionLastDirectory, QStringLiteral("/somewhere/else"));

    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    // "image.pg" is refused by its extension, yet its folder, sub, still becomes the remembered
    // one.
    chosen = file(QStringLiteral("sub/image.pg"), picture(10, 10));
    EXPECT_FALSE(Module1::Photo_Add());
    EXPECT_EQ(modOPTIONS::optionLastDirectory, folder.filePath(QStringLiteral("sub")));

    chosen = file(QStringLiteral("face.png"), picture(100, 80));
    EXPECT_TRUE(Module1::Photo_Add());
    // A 100x80 picture already fits 130x130, so the thumbnail shares the image's data, as the
    // equal cacheKey shows.
    EXPECT_EQ(well.Thumbnail().cacheKey(), well.Image().cacheKey());
    EXPECT_EQ(modOPTIONS::optionLastDirectory, folder.path());

    // A dropped file never moves the remembered folder.
    modOPTIONS::optionLastDirectory = QStringLiteral("/kept");
    EXPECT_TRUE(Module1::Photo_Add(chosen));
    EXPECT_EQ(modOPTIONS::optionLastDirectory, QStringLiteral("/kept"));
}

TEST_F(PhotoWellTest, RemovingThePhotoMarksTheRecordChanged)
{
    well.Image(picture(50, 50));
    well.Changed = false;
    // Clearing the photo counts as a change: both the image and the thumbnail go null, and Changed
    // and Record_Changed are both set.
    Module1::Photo_Delete();
    EXPECT_TRUE(well.Image().isNull());
    EXPECT_TRUE(well.Thumbnail().isNull());
    EXPECT_TRUE(well.Changed);
    EXPECT_TRUE(Module1::Record_Changed);
}

// The scale is the smaller of area/picture on each side, capped at 1, and the drawn rect is
// centred. For 3000x1000 in 1080x675 the scale is 0.36, giving 1080x360 at y = (675 - 360) / 2 =
// 157. For {3,1} in {2,2} the scale is 2/3, giving height 0 at y = 1, titled "66.7%".
TEST(PhotoViewer, FitsThePictureNeverEnlargedAndNamesTheZoom)
{
    struct Case
    {
        QSize picture;
        QSize area;
        QRect drawn;
        const char* title;
    };
    const Case cases[] = {
        {{400, 300}, {400, 300}, {0, 0, 400, 300}, "Size:100.0%"},
        {{400, 300}, {200, 300}, {0, 75, 200, 150}, "Size:50.0%"},
        {{3000, 1000}, {1080, 675}, {0, 157, 1080, 360}, "Size:36.0%"},
        {{100, 100}, {500, 400}, {200, 150, 100, 100}, "Size:100.0%"},
        {{200, 1000}, {450, 400}, {185, 0, 80, 400}, "Size:40.0%"},
        {{3, 1}, {2, 2}, {0, 1, 2, 0}, "Size:66.7%"},
    };
    for (const Case& c : cases) {
        const winPHOTOS::Fit fit = winPHOTOS::Fit_Picture(c.picture, c.area);
        EXPECT_EQ(fit.drawn, c.drawn) << c.title;
        EXPECT_EQ(fit.title, QString::fromLatin1(c.title));
    }
}

TEST(PhotoViewer, OpensAtThePicturesSizeCentredOrAtThreeQuartersOfTheScreen)
{
    RecordingMainWindow main_window;
    myCANVAS well;
    main_window.well = &well;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The viewer is a single shared instance; show() reads the picture from the well attached just
    // above.
    winPHOTOS* viewer = winPHOTOS::instance();

    well.Image(scene(400, 300));
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_EQ(viewer->size(), QSize(400, 300));
    // A picture that fits opens at its own size, centred on the primary screen.
    EXPECT_EQ(viewer->pos(), QPoint((screen.width() - 400) / 2, (screen.height() - 300) / 2));
    Snapshot(*viewer, QStringLiteral("photo_viewer"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Size:100.0%"));

    // Narrowed by the user: drawn smaller, centred, and the title follows.
    viewer->resize(200, 300);
    const QImage narrowed = Snapshot(*viewer, QStringLiteral("photo_viewer_narrowed"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Size:50.0%"));
    // At 200x300 the scale is 0.5, so the picture is drawn 200x150 from y = 75. y = 77 lies in its
    // halved 4-pixel frame, while y = 70 is above the picture.
    EXPECT_EQ(narrowed.pixelColor(100, 75 + 2), QColor(Qt::darkBlue));
    EXPECT_NE(narrowed.pixelColor(100, 70), QColor(Qt::darkBlue));
    viewer->hide();

    well.Image(picture(3000, 1000));
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    // For this 3000x1000 picture the window opens at three quarters of the screen's width and
    // height, cut to whole pixels.
    EXPECT_EQ(viewer->size(), QSize(int(screen.width() * 0.75), int(screen.height() * 0.75)));
    viewer->hide();
}
