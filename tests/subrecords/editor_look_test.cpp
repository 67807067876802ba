#include "subrecords/subrecord_fixture.h"
#include "support/widgets/widget_snapshots.h"

#include "subrecords/winTABLE_401K.h"
#include "subrecords/winTABLE_RX.h"
#include "subrecords/winTABLE_RX_CONTACTS.h"

namespace {

using EditorLook = SubRecordTest;

// Every editor keeps its fixed size, and its picture is drawn: the corner
// where the picture and badge go is not the plain window background.
template <typename Editor>
void Check_Look(Editor* editor, const QSize& size, const QString& name)
{
    EXPECT_EQ(editor->size(), size) << name.toStdString();
    const QImage picture = Snapshot(*editor, name);
    const QColor background = picture.pixelColor(picture.width() - 2, 2);
    bool drawn = false;
    for (int y = 20; y < 84 && !drawn; y += 4)
        for (int x = 12; x < 74 && !drawn; x += 4)
            drawn = picture.pixelColor(x, y) != background;
    EXPECT_TRUE(drawn) << name.toStdString();
    editor->pbCANCEL_Action();
}

TEST_F(EditorLook, EveryEditorHasItsSizeAndPicture)
{
    Check_Look(Open<winTABLE_RX>(3, -1), {550, 148}, QStringLiteral("editor_medication"));
    Check_Look(Open<winTABLE_RX_CONTACTS>(3, -1, 1), {515, 172}, QStringLiteral("editor_contact"));
    Check_Look(Open<winTABLE_RX_CONTACTS>(3, -1, 2), {515, 172}, QStringLiteral("editor_provider"));
    Check_Look(Open<winTABLE_RX_CONDITION>(3, -1, 3), {550, 114}, QStringLiteral("editor_condition"));
    Check_Look(Open<winTABLE_RX_CONDITION>(3, -1, 4), {550, 114}, QStringLiteral("editor_allergy"));
    Check_Look(Open<winTABLE_401K>(7, -1), {300, 146}, QStringLiteral("editor_stock"));
}

// The contacts editor gives the name and the phones their designed widths.
TEST_F(EditorLook, TheContactsEditorsFieldsHaveTheirWidths)
{
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, -1, 1);
    EXPECT_EQ(editor->Field(0)->geometry(), QRect(160, 20, 345, 24));
    EXPECT_EQ(editor->Field(1)->geometry(), QRect(160, 48, 200, 24));
    EXPECT_EQ(editor->Field(2)->geometry(), QRect(160, 76, 200, 24));
    editor->pbCANCEL_Action();
}

} // namespace
