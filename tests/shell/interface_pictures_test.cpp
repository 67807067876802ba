/*
 * Checks the catalogue of interface pictures. A table built from the catalogue macro lists each
 * picture's name, accessor and declared size. The tests check that every accessor loads a non-null
 * image of its declared size, and that it is the same image the lookup by name returns. They also
 * check that transparency marks match a fixed list of names, that several pictures have the sizes
 * other code relies on, that repeated reads share one loaded image, and that unknown names give
 * nothing.
 */
#include "shell/core/InterfacePictures.h"

#include "fields/picture_drawing.h"

#include <QSet>
#include <QSize>
#include <gtest/gtest.h>

namespace {

// One catalogue entry as the tests see it: the name as text, a pointer to its accessor, and the
// size the catalogue declares.
struct Catalogued
{
    const char* name;
    QImage (*accessor)();
    QSize size;
};

// Expanding the catalogue macro with a one-row macro keeps this table in step with the catalogue.
// Stringizing gives the name, and the accessor is taken by address. Any further macro arguments
// are ignored through the variadic parameter.
const Catalogued kPictures[] = {
#define HOLDVEX_TEST_PICTURE(name, width, height, ...) {#name, &Pictures::name, QSize(width, height)},
    HOLDVEX_INTERFACE_PICTURES(HOLDVEX_TEST_PICTURE)
#undef HOLDVEX_TEST_PICTURE
};

// The pictures whose white is not drawn.
QSet<QString> names(std::initializer_list<const char*> list)
{
    // Turns the literal names into QStrings once, so each picture's check is a set lookup.
    QSet<QString> set;
    for (const char* name : list)
        set.insert(QLatin1String(name));
    return set;
}

// Every catalogued picture must report a transparency mark exactly when its name is in this set; a
// picture missing from it must report none.
const QSet<QString> kTransparent = names({
    "pic_delete", "pic_cancel", "pic_printer", "pic_home", "pic_go", "pic_pref",
    "favorites", "favorites_x", "favorites_add", "favorites_add_x", "favorites_delete",
    "favorites_delete_x", "icon_keys2", "icon_recipe", "icon2_bank", "icon2_computer",
    "icon2_creditcard", "icon2_car", "icon2_network", "icon2_software", "icon2_insure",
    "icon2_home", "icon2_stocks", "icon_briefcase", "icon2_briefcase", "icon2_user1",
    "email16", "web16", "view16", "eye16", "icon_user2", "view_list", "tb_logo",
    "icon_fav64", "icon_tools", "icon_combo1", "icon_gear48", "icon2_border", "med64",
    "icon_cook_list48", "icon_mail_list48", "star_gold", "star_gray", "tab_dark",
    "tab_graphic", "input_error", "lock_panel", "bblock", "lb_up", "lb_down",
});

// Goes through the lookup by name rather than the accessors, so these size checks also depend on
// the name table.
QSize sizeOf(const char* name)
{
    return Pictures::named(QLatin1String(name)).size();
}

} // namespace

TEST(InterfacePictures, EveryPictureLoadsThroughItsAccessorAtItsSize)
{
    for (const Catalogued& picture : kPictures) {
        const QImage image = picture.accessor();
        // ASSERT ends the whole test at the first null picture, so later entries go unchecked
        // until it is fixed.
        ASSERT_FALSE(image.isNull()) << picture.name;
        EXPECT_EQ(image.size(), picture.size) << picture.name;
        // Equal cache keys show that the accessor and the lookup by name hand back the same loaded
        // image, not two decodings of the file.
        EXPECT_EQ(image.cacheKey(), Pictures::named(QLatin1String(picture.name)).cacheKey()) << picture.name;
    }
}

TEST(InterfacePictures, TransparencyMarksFollowTheCatalogue)
{
    for (const Catalogued& picture : kPictures) {
        const QImage image = picture.accessor();
        const bool marked = kTransparent.contains(QLatin1String(picture.name));
        EXPECT_EQ(Module1::Is_Marked_Transparent(image), marked) << picture.name;
        // What shows through a marked picture is pure white in the file.
        if (marked) {
            // Only the top-left pixel is tested, so each marked picture needs that corner to be
            // the colour the drawable form turns fully transparent (alpha 0).
            EXPECT_EQ(qAlpha(Module1::Drawable_Picture(image).pixel(0, 0)), 0) << picture.name;
        }
    }
}

TEST(InterfacePictures, SizesTheCallersAssume)
{
    // Only the width is fixed for these; their heights may vary.
    for (const char* name : {"pic_prev", "pic_prev_x", "pic_go", "pic_pref", "pic_snap_x", "favorites",
                             "favorites_delete_x", "icon_keys2"})
        EXPECT_EQ(sizeOf(name).width(), 32) << name;
    for (const char* name : {"star_gold", "star_gray"})
        EXPECT_EQ(sizeOf(name), QSize(24, 24)) << name;
    for (const char* name : {"pic_single", "pic_report_x", "pic_ice", "icon_mail", "small_line_graph", "small_pie_chart"})
        EXPECT_EQ(sizeOf(name), QSize(32, 32)) << name;
    // Only squareness is required here, whatever the side.
    for (const char* name : {"msg_stop", "msg_question", "msg_exclam", "msg_info", "icon_combo1", "icon_gear48",
                             "icon_fav64", "icon_tools", "icon_key64", "pill_bottle", "med64", "icon_cancel"})
        EXPECT_EQ(sizeOf(name).width(), sizeOf(name).height()) << name;
    // The document border is drawn with the source square of a large icon.
    for (const char* name : {"icon2_bank", "icon2_stocks", "icon2_user1", "icon2_passport", "icon2_border"})
        EXPECT_EQ(sizeOf(name), QSize(128, 128)) << name;
    EXPECT_EQ(sizeOf("logo128"), QSize(128, 128));
    EXPECT_EQ(sizeOf("Drop_Image"), QSize(130, 130));
    EXPECT_EQ(sizeOf("tb_logo"), QSize(465, 56));
    EXPECT_EQ(sizeOf("lock_panel"), QSize(430, 74));
    // Lower bounds only: larger art still passes.
    EXPECT_GE(sizeOf("spotlight").width(), 75);
    for (const char* name : {"tab_graphic", "tab_dark"}) {
        EXPECT_GE(sizeOf(name).width(), 70) << name;
        EXPECT_GE(sizeOf(name).height(), 40) << name;
    }
}

TEST(InterfacePictures, APictureIsReadOnceAndShared)
{
    const QImage first = Pictures::icon_keys2();
    // A second call to the same accessor yields the same cache key, so the file is read once and
    // the image shared.
    EXPECT_EQ(Pictures::icon_keys2().cacheKey(), first.cacheKey());
    EXPECT_EQ(Pictures::named(QStringLiteral("Drop_Image")).cacheKey(), Pictures::Drop_Image().cacheKey());
}

TEST(InterfacePictures, UnknownNamesGiveNoPicture)
{
    // Lookup is exact: a different letter case, a file extension or the empty string matches
    // nothing, and such names are also not in the catalogue.
    for (const char* name : {"no_such_picture", "drop_image", "pic_prev.png", ""}) {
        EXPECT_TRUE(Pictures::named(QLatin1String(name)).isNull()) << name;
        EXPECT_FALSE(Pictures::Is_In_Catalogue(QLatin1String(name))) << name;
    }
    EXPECT_TRUE(Pictures::Is_In_Catalogue(QStringLiteral("Drop_Image")));
}
