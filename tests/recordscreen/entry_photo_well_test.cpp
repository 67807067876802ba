/*
 * Tests the record page's photo well (inp_PHOTO, a myCANVAS) through the shared Entry_Page_Test
 * fixture. Each test stores INVENTORY record 1, opens it, and then acts on the well: by
 * right-click menus scripted with Menu_Script, by synthetic double-click, drag and drop events, or
 * by Module1::Photo_Add. Seams stand in for the file chooser and the full-size viewer, so no
 * dialog opens. Results are read from the well's Image, Thumbnail and Changed flag, from
 * Module1::Record_Changed, from snapshots of the well, and from the PHOTO column after leaving for
 * the record list.
 */
#include "recordscreen/entry_page_fixture.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/myCANVAS.h"
#include "fields/controls/photo_field.h"
#include "fields/run_state.h"
#include "recordscreen/EntryPageDialogs.h"
#include "shell/core/InterfacePictures.h"
#include "store/modDATABASE.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A solid picture of one colour, so any sampled pixel of the photo must show exactly that colour.
QImage Picture(int w, int h, const QColor& colour)
{
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(colour);
    return p;
}

// The pale ground the well paints around a photo; the paint test samples it 2 pixels outside the
// photo's edges.
const QColor kGround(252, 246, 207);

class EntryPhotoWell : public Entry_Page_Test
{
protected:
    void SetUp() override
    {
        Entry_Page_Test::SetUp();
        // The fixture setup runs first, then Module1::Image_Extensions is filled from
        // Get_FileType_Info(1) for every test of this fixture.
        Module1::Image_Extensions = Module1::Get_FileType_Info(1);
    }

    myCANVAS* Well() const { return control<myCANVAS>("inp_PHOTO"); }
    QToolButton* View_Button() const { return control<QToolButton>("inp_ICON_BTN", 2); }

    // An inventory record, with the photo stored when one is given.
    void Open_Item(const QImage& photo = QImage())
    {
        // A null image is also passed through PictureToString, so record 1 always has a PHOTO
        // value of some kind. A second call on the same table needs the earlier row deleted first,
        // which is why the table-driven tests clear INVENTORY.
        Run(QStringLiteral("INSERT INTO INVENTORY (ID, PHOTO) VALUES (1, '%1')")
                .arg(modDATABASE::PictureToString(photo)));
        Open(QStringLiteral("INVENTORY"), 1);
        ASSERT_TRUE(Well()->isVisibleTo(&page));
    }

    QString File(const QString& name, const QImage& content)
    {
        const QString path = folder.filePath(name);
        // Qt picks the file format from the name's suffix, so "blue.jpg" is written as JPEG and
        // "red.png" as PNG. The path is returned even if saving fails; only the expectation
        // reports it.
        EXPECT_TRUE(content.save(path)) << name.toStdString();
        return path;
    }

    void Drop(const QStringList& files)
    {
        // The mime data lives on the stack for both events. sendEvent delivers synchronously, so
        // it outlives their handling.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        // The platform lets a drop land only where the drag entered.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Well(), &enter);
        // The drop lands at the same point as the entry above and carries the same data and
        // action.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Well(), &drop);
    }

    // Draws the well as the screen would.
    QImage Look(const QString& name) { return Snapshot(*Well(), name); }

    // Reads the PHOTO column of record 1 from the database. What the page holds in memory is not
    // part of this value.
    static QString Stored_Photo() { return Stored(QStringLiteral("INVENTORY"), QStringLiteral("PHOTO"), 1); }

    // Each test gets its own temporary folder for the files it drops or adds.
    QTemporaryDir folder;
};

struct Menu_Case
{
    bool photo;
    // The menu as Menu_Script lists it, one string per item, with "[off]" appended to some items.
    QStringList lines;
};

// Without a photo, the menu offers Add and marks Delete and View Fullsize "[off]". With one, it
// offers Change and all three items carry no mark.
const Menu_Case kMenus[] = {
    {false, {QStringLiteral("Add Photo *"), QStringLiteral("Delete Photo * [off]"), QStringLiteral("View Fullsize * [off]")}},
    {true, {QStringLiteral("Change Photo *"), QStringLiteral("Delete Photo *"), QStringLiteral("View Fullsize *")}},
};

} // namespace

TEST_F(EntryPhotoWell, TheMenuOffersWhatTheWellHolds)
{
    for (const Menu_Case& c : kMenus) {
        SCOPED_TRACE(c.photo);
        // Empties the table so that Open_Item can insert record 1 again for this case.
        Run(QStringLiteral("DELETE FROM INVENTORY"));
        Open_Item(c.photo ? Picture(40, 30, Qt::red) : QImage());
        Menu_Script menu;
        Right_Click(*Well());
        EXPECT_EQ(menu.lines, c.lines);
    }
}

TEST_F(EntryPhotoWell, AddingAsksForAFileByDoubleClickOrMenuAndCancellingChangesNothing)
{
    QStringList titles;
    Scoped_Seam<QString(const QString&, const QString&, const QStringList&)> chooser(
        Module1::Photo_File_Chooser(), [&titles](const QString& title, const QString&, const QStringList&) {
            titles << title;
            return QString();
        });
    Open_Item();
    // A double-click at (5, 5) inside the well, with its global position mapped to match.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), Well()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Well(), &click);
    // This script picks "Add Photo" when the menu opens, so the chooser is asked a second time.
    Menu_Script menu(QStringLiteral("Add Photo"));
    Right_Click(*Well());
    // One title from the double-click and one from the menu. The chooser returns an empty string
    // each time, which the well treats as cancelled.
    EXPECT_EQ(titles, QStringList(2, QStringLiteral("Open Image File")));
    EXPECT_TRUE(Well()->Image().isNull());
    EXPECT_FALSE(Well()->Changed);
    EXPECT_FALSE(Module1::Record_Changed);
}

TEST_F(EntryPhotoWell, ViewFullsizeShowsTheViewer)
{
    int viewed = 0;
    // The viewer seam only counts its calls, so no window opens.
    Scoped_Seam<void()> viewer(EntryPageDialogs::Photo_Viewer(), [&viewed] { ++viewed; });
    Open_Item(Picture(40, 30, Qt::red));
    Menu_Script menu(QStringLiteral("View Fullsize"));
    Right_Click(*Well());
    EXPECT_EQ(viewed, 1);
    EXPECT_FALSE(Module1::Record_Changed);
}

// The save writes nothing unless the record is marked: the deletion must mark it.
TEST_F(EntryPhotoWell, ADeletedPhotoIsGoneOnceThePageIsLeftAndOpenedAgain)
{
    Open_Item(Picture(40, 30, Qt::red));
    ASSERT_FALSE(Well()->Image().isNull());
    {
        // The scope ends the script before the checks below.
        Menu_Script menu(QStringLiteral("Delete Photo"));
        Right_Click(*Well());
    }
    EXPECT_TRUE(Well()->Image().isNull());
    EXPECT_TRUE(Module1::Record_Changed);

    // Leaving for the record list saves the page. The deletion marked the record, so the empty
    // photo is written.
    window->Switch_Panel(Page::Record_List, false);
    // An empty stored value, with the prefix Stored puts in front of the column's content.
    EXPECT_EQ(Stored_Photo(), QStringLiteral("text:"));
    Open(QStringLiteral("INVENTORY"), 1);
    EXPECT_TRUE(Well()->Image().isNull());
    const QImage look = Look(QStringLiteral("entry_photo_well_empty"));
    const QImage drop = Pictures::named(QStringLiteral("Drop_Image"));
    // Compares the centre pixel of the Drop_Image picture with the same coordinates of the empty
    // well. The two match where that picture is drawn from the well's top-left corner.
    EXPECT_EQ(look.pixelColor(drop.width() / 2, drop.height() / 2), drop.pixelColor(drop.width() / 2, drop.height() / 2));
    // An empty well has no photo to view, so its view button is hidden.
    EXPECT_FALSE(View_Button()->isVisibleTo(&page));
}

namespace {

struct Drop_Case
{
    const char* what;
    QStringList names;          // dropped in this order
    // Only "two pictures" takes anything: red, the first file. blue.jpg after a text file is
    // ignored, because only the first file counts.
    QColor taken;               // invalid: nothing taken
};

const Drop_Case kDrops[] = {
    {"two pictures", {QStringLiteral("red.png"), QStringLiteral("blue.jpg")}, Qt::red},
    {"a text file first", {QStringLiteral("notes.txt"), QStringLiteral("blue.jpg")}, QColor()},
    {"a damaged picture", {QStringLiteral("damaged.jpg")}, QColor()},
    {"a hidden picture", {QStringLiteral(".red.png")}, QColor()},
};

} // namespace

TEST_F(EntryPhotoWell, OnlyTheFirstDroppedFileCountsAndOnlyWhenItIsAPicture)
{
    File(QStringLiteral("red.png"), Picture(60, 40, Qt::red));
    File(QStringLiteral(".red.png"), Picture(60, 40, Qt::red));
    File(QStringLiteral("blue.jpg"), Picture(60, 40, Qt::blue));
    // Both files get the same short content. The test expects neither to be taken, whatever their
    // suffix.
    for (const char* name : {"notes.txt", "damaged.jpg"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8\xFF\xE0 not really a picture");
    }
    for (const Drop_Case& c : kDrops) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM INVENTORY"));
        Open_Item();
        QStringList files;
        for (const QString& name : c.names)
            files << folder.filePath(name);
        Drop(files);

        // A valid colour in the case means a photo was taken. Then the image, the well's Changed
        // flag and the record's flag must all be set, and otherwise all must be clear.
        EXPECT_EQ(Well()->Image().isNull(), !c.taken.isValid());
        EXPECT_EQ(Well()->Changed, c.taken.isValid());
        EXPECT_EQ(Module1::Record_Changed, c.taken.isValid());
        if (c.taken.isValid()) {
            // (30, 20) is the centre of the 60 x 40 picture that was dropped.
            EXPECT_EQ(Well()->Image().pixelColor(30, 20), c.taken);
        }
        // Nothing taken, nothing written.
        Module1::Set_Record_Changed(false);
    }
    // Nothing was saved during the loop, so record 1 is as the last Open_Item inserted it, with an
    // empty photo.
    EXPECT_EQ(Stored_Photo(), QStringLiteral("text:"));
}

// A photo that does not decode shows as none and stays as it is stored.
TEST_F(EntryPhotoWell, AStoredPhotoThatDoesNotDecodeShowsAsNoneAndIsNotWritten)
{
    // A stored value that does not decode as a picture.
    Run(QStringLiteral("INSERT INTO INVENTORY (ID, PHOTO) VALUES (1, 'bm90IGEgcGljdHVyZQ==')"));
    Open(QStringLiteral("INVENTORY"), 1);
    EXPECT_TRUE(Well()->Thumbnail().isNull());
    Look(QStringLiteral("entry_photo_well_undecodable"));
    EXPECT_FALSE(View_Button()->isVisibleTo(&page));

    // Changing another field marks the record, so leaving the page does save. The check below
    // shows that the saved row keeps the stored photo value unchanged.
    Field(QStringLiteral("LOCATION"))->setText(QStringLiteral("Attic"));
    window->Switch_Panel(Page::Record_List, false);
    // The undecodable value is written back as it was stored, not emptied.
    EXPECT_EQ(Stored_Photo(), QStringLiteral("text:bm90IGEgcGljdHVyZQ=="));
}

// The decoder's own limit would refuse a photo of this size.
TEST_F(EntryPhotoWell, AFortyMegapixelPhotoIsTaken)
{
    const QString file = File(QStringLiteral("big.jpg"), Picture(8000, 5000, Qt::darkGreen));
    // Qt reads this limit in megabytes. The decoded picture takes 8000 x 5000 x 4 bytes, that is
    // 160,000,000 bytes, which is above 128 MB.
    QImageReader::setAllocationLimit(128);
    Open_Item();
    Drop({file});
    EXPECT_EQ(Well()->Image().size(), QSize(8000, 5000));
    // The longer side is shrunk to the well's 130 pixels: 5000 x 130 / 8000 = 81.25, which is kept
    // as 81.
    EXPECT_EQ(Well()->Thumbnail().size(), QSize(130, 81));
    // No message may be shown, so a refusal that shows an error would fail here.
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

namespace {

struct Paint_Case
{
    QSize photo;
    // Small photos are centred unscaled: 60 x 40 lies at ((130-60)/2, (130-40)/2) = (35, 45).
    // Larger ones keep their proportions with the long side at 130. 2000 x 1000 becomes 130 x 65,
    // with top (130-65)/2 = 32.5, kept as 32.
    QRect drawn;   // where the photo lies in the 130 x 130 well
};

const Paint_Case kPaints[] = {
    {{60, 40}, {35, 45, 60, 40}},
    {{2000, 1000}, {0, 32, 130, 65}},
    {{1000, 2000}, {32, 0, 65, 130}},
};

} // namespace

TEST_F(EntryPhotoWell, APhotoLiesCentredOnThePaleGroundInABlackFrame)
{
    for (const Paint_Case& c : kPaints) {
        SCOPED_TRACE(::testing::Message() << c.photo.width() << "x" << c.photo.height());
        Run(QStringLiteral("DELETE FROM INVENTORY"));
        Open_Item(Picture(c.photo.width(), c.photo.height(), Qt::red));
        View_Button()->hide();
        ASSERT_EQ(Well()->size(), QSize(130, 130));
        const QImage look = Look(QStringLiteral("entry_photo_well_%1x%2").arg(c.photo.width()).arg(c.photo.height()));

        // (0, 0) and (129, 70) lie on the one-pixel frame at the well's left and right edges.
        EXPECT_EQ(look.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(look.pixelColor(129, 70), QColor(Qt::black));
        EXPECT_EQ(look.pixelColor(c.drawn.center()), QColor(Qt::red));
        EXPECT_EQ(look.pixelColor(c.drawn.topLeft() + QPoint(1, 1)), QColor(Qt::red));
        EXPECT_EQ(look.pixelColor(c.drawn.bottomRight() - QPoint(1, 1)), QColor(Qt::red));
        // The ground is sampled only when at least 2 pixels lie between the photo and the frame,
        // which rules out the sides where a large photo touches the frame.
        if (c.drawn.top() > 2) {
            EXPECT_EQ(look.pixelColor(c.drawn.center().x(), c.drawn.top() - 2), kGround);
        }
        if (c.drawn.left() > 2) {
            EXPECT_EQ(look.pixelColor(c.drawn.left() - 2, c.drawn.center().y()), kGround);
        }
        EXPECT_TRUE(View_Button()->isVisibleTo(&page));
        EXPECT_TRUE(View_Button()->isEnabled());
    }
}

namespace {

// A picture whose colours live in a table: a 1-bit picture dithered to grey
// (every other pixel black), or upright stripes of four palette colours.
QImage Table_Picture(QImage::Format format, int w, int h)
{
    QImage p(w, h, format);
    const bool one_bit = format == QImage::Format_Mono;
    // In the 1-bit picture, index 0 is black and index 1 is white. The palette picture has four
    // colours.
    p.setColorTable(one_bit ? QVector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}
                            : QVector<QRgb>{qRgb(200, 0, 0), qRgb(0, 0, 200), qRgb(0, 160, 0), qRgb(250, 250, 0)});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, one_bit ? uint(x + y) % 2 : uint(x * 4 / w));
    return p;
}

} // namespace

// A 1-bit or palette picture shows right after it is chosen as it does once
// stored and read back: a dithered 1-bit photo is shrunk to grey, not to
// black-and-white noise.
TEST_F(EntryPhotoWell, ATablePictureShowsAsStoredRightAfterItIsChosen)
{
    const struct
    {
        const char* name;
        QImage picture;
    } cases[] = {
        {"dithered", Table_Picture(QImage::Format_Mono, 400, 300)},
        {"dithered_small", Table_Picture(QImage::Format_Mono, 81, 40)},
        {"palette", Table_Picture(QImage::Format_Indexed8, 120, 240)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString path = File(name + QStringLiteral(".png"), c.picture);
        // The check holds only if PNG kept the colour table, so each case really tests a table
        // picture.
        ASSERT_GT(QImageReader(path).read().colorCount(), 0) << "saved with a colour table";
        Run(QStringLiteral("DELETE FROM INVENTORY"));
        Open_Item();
        // Photo_Add is called directly with the path, so no chooser or drop is involved.
        ASSERT_TRUE(Module1::Photo_Add(path));
        View_Button()->hide();
        const QImage chosen = Well()->Thumbnail();
        Look(QStringLiteral("entry_photo_well_chosen_") + name);

        window->Switch_Panel(Page::Record_List, false);
        Open(QStringLiteral("INVENTORY"), 1);
        View_Button()->hide();
        Look(QStringLiteral("entry_photo_well_reopened_") + name);
        // The thumbnail made when the photo was chosen must equal the one made from the stored
        // photo after reopening.
        EXPECT_EQ(chosen, Well()->Thumbnail());
        // Only when the thumbnail was shrunk: 400 x 300 is, but 81 x 40 fits the well unscaled.
        // Its centre pixel would then be pure black or white.
        if (c.picture.format() == QImage::Format_Mono && chosen.size() != c.picture.size()) {
            const int shade = qGray(chosen.pixel(chosen.width() / 2, chosen.height() / 2));
            // A shrunk chequerboard should average to a mid grey, near 128. Pure black or white
            // would fall outside 64 to 192.
            EXPECT_GT(shade, 64);
            EXPECT_LT(shade, 192);
        }
    }
}
