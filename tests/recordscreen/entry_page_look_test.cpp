#include "recordscreen/entry_page_fixture.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/myCANVAS.h"
#include "fields/run_state.h"
#include "recordscreen/EntryPageDialogs.h"
#include "security/ProgramLock.h"
#include "store/modDATABASE.h"

#include <QPainter>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

// Pictures of the record-entry page for a person to look at (snapshots
// folder), with the few checks that tell a drawn control from a blank one.
namespace {

class EntryLook : public Entry_Page_Test
{
protected:
    // Shown as after every start: locked, then opened.
    void Show_Window()
    {
        window->show();
        window->Door_CLOSE();
        Open_Doors();
    }

    // Every menu the page opens is shown, kept as a picture and dismissed;
    // a submenu is kept beside it.
    QAction* Keep_Menu(QMenu& menu, const QPoint& at, const QString& name)
    {
        menu.popup(at);
        kept << Snapshot(menu, name);
        for (QAction* item : menu.actions()) {
            if (!item->menu())
                continue;
            item->menu()->popup(at + QPoint(menu.width(), 0));
            kept << Snapshot(*item->menu(), name + QStringLiteral("_submenu"));
            item->menu()->close();
        }
        menu.close();
        return nullptr;
    }

    QList<QImage> kept;
};

// A picture of one hue with a dark centre, to tell its placing.
QImage Scene(int w, int h)
{
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(QColor(70, 130, 180));
    QPainter g(&p);
    g.setBrush(QColor(240, 200, 60));
    g.drawEllipse(QPoint(w / 2, h / 2), h / 3, h / 3);
    return p;
}

// Some pixel of the picture is dark (text or a frame was drawn).
bool Has_Ink(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 80)
                return true;
    return false;
}

} // namespace

TEST_F(EntryLook, ThePageWithNotesPhotoAndTheErrorBubble)
{
    Run(QStringLiteral("INSERT INTO INVENTORY (ID, DESCRIPTION, LOCATION, PHOTO) VALUES (1, 'Camera', 'Attic', '%1')")
            .arg(modDATABASE::PictureToString(Scene(320, 200))));
    Open(QStringLiteral("INVENTORY"), 1);
    Show_Window();
    Notes(0)->setPlainText(QStringLiteral("Bought at the fair; the strap is new."));
    QTextCursor words(Notes(0)->document());
    words.setPosition(10);
    words.setPosition(18, QTextCursor::KeepAnchor);
    Notes(0)->setTextCursor(words);
    control<QToolButton>("btn_note", 0)->click();
    control<QToolButton>("btn_note", 4)->click();

    // A date field with a date that cannot be.
    myTextField* bad = nullptr;
    for (int i = 0; i < RecordEntryPage::kTextFields && !bad; ++i) {
        auto* field = control<myTextField>("inp_TEXT", i);
        if (field->isVisibleTo(&page) && field->field_type == FieldType::Date && field->Can_Edit())
            bad = field;
    }
    ASSERT_NE(bad, nullptr);
    bad->setText(QStringLiteral("13/45/2020"));
    EXPECT_FALSE(bad->Is_Valid());
    QApplication::processEvents();

    const QImage look = Snapshot(*window, QStringLiteral("entry_page_inventory"));
    QWidget* bubble = control("canvasERROR");
    ASSERT_TRUE(bubble->isVisible());
    // Between the alert picture and the message.
    const QPoint body = bubble->mapTo(window, QPoint(31, 4));
    EXPECT_EQ(look.pixelColor(body), QColor(255, 228, 222));
    const QPoint well = control("inp_PHOTO")->mapTo(window, QPoint(0, 0));
    EXPECT_EQ(look.pixelColor(well), QColor(Qt::black));
    EXPECT_TRUE(control("inp_ICON_BTN", 2)->isVisible());
}

TEST_F(EntryLook, TheMenusOfAFieldTheNotesAndThePhoto)
{
    Run(QStringLiteral("INSERT INTO HARDWARE (ID, LOCATION) VALUES (21, 'Basement'), (22, 'Attic'), (23, 'R&D lab')"));
    Run(QStringLiteral("INSERT INTO INVENTORY (ID, LOCATION, PHOTO) VALUES (1, 'garage', '%1')")
            .arg(modDATABASE::PictureToString(Scene(100, 80))));
    Open(QStringLiteral("INVENTORY"), 1);
    Show_Window();

    const struct
    {
        QWidget* control;
        const char* name;
    } menus[] = {
        {Field(QStringLiteral("LOCATION")), "entry_menu_location"},
        {Notes(0)->viewport(), "entry_menu_notes"},
        {control("inp_PHOTO"), "entry_menu_photo"},
    };
    for (const auto& m : menus) {
        const QString name = QString::fromLatin1(m.name);
        Scoped_Seam<QAction*(QMenu&, const QPoint&)> keep(
            EntryPageDialogs::Context_Menu(), [this, name](QMenu& menu, const QPoint& at) { return Keep_Menu(menu, at, name); });
        Right_Click(*m.control);
    }
    ASSERT_EQ(kept.size(), 4);
    for (const QImage& picture : kept)
        EXPECT_TRUE(Has_Ink(picture));
}
