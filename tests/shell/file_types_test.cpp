/*
 * Tests how file names are matched against the picture, export and vCard type sets, and how those
 * sets are described. A name matches only when its last extension equals one of a type's
 * extensions, in any case. FileTypes1 and FileTypes3 list the same two picture types but carry
 * different type codes, and each set builds its own dialog filter text.
 */
#include "shell/core/FileTypes.h"

#include <gtest/gtest.h>

TEST(FileTypes, MatchByWholeExtensionIgnoringCase)
{
    struct Case
    {
        const char* file;
        bool picture;  // FileTypes1, the photo chooser
        bool transfer; // FileTypes2.Export
        bool vcard;    // FileTypes2.VCard
    };
    // "x.pe", "x.jp" and "x.jpgs" show that part of an extension does not match. "x.png.txt" shows
    // that only the last extension counts, "png" has no dot, and the path matches nothing because
    // ".jpg" belongs to a folder name.
    const Case cases[] = {
        {"holiday.jpg", true, false, false},
        {"HOLIDAY.JPG", true, false, false},
        {"scan.jfif", true, false, false},
        {"x.jpe", true, false, false},
        {"x.pe", false, false, false},
        {"x.jp", false, false, false},
        {"x.jpgs", false, false, false},
        {"x.png.txt", false, false, false},
        {"archive.tar.Png", true, false, false},
        {"png", false, false, false},
        {"/home/me/photos.jpg/readme", false, false, false},
        {"/home/me/Desktop/Holdvex_export_ALL.qmholdvex", false, true, false},
        {"contacts.VCF", false, false, true},
        {"contacts.vcard", false, false, false},
    };
    for (const Case& c : cases) {
        const QString file = QLatin1String(c.file);
        EXPECT_EQ(FileTypes::Matches(file, FileTypes1::Types()), c.picture) << c.file;
        EXPECT_EQ(FileTypes::Matches(file, FileTypes3::Types()), c.picture) << c.file;
        EXPECT_EQ(FileTypes2::Export().Matches(file), c.transfer) << c.file;
        EXPECT_EQ(FileTypes2::VCard().Matches(file), c.vcard) << c.file;
    }
}

TEST(FileTypes, PictureSetsNameTheSameTypesWithTheirOwnCodes)
{
    EXPECT_EQ(FileTypes3::All(), QStringLiteral("image/jpeg;image/png;"));
    const QList<FileTypes::FileType> chooser = FileTypes1::Types();
    const QList<FileTypes::FileType> drops = FileTypes3::Types();
    ASSERT_EQ(chooser.size(), 2);
    ASSERT_EQ(drops.size(), 2);
    EXPECT_EQ(chooser[0].name, FileTypes1::Jpeg().name);
    EXPECT_EQ(chooser[1].name, FileTypes1::Png().name);
    // Extensions are kept with their leading dot, in sorted order.
    EXPECT_EQ(FileTypes1::Jpeg().extensions, QStringList({QStringLiteral(".jfif"), QStringLiteral(".jpe"), QStringLiteral(".jpeg"), QStringLiteral(".jpg")}));
    EXPECT_EQ(FileTypes1::Jpeg().typeCode, QStringLiteral("JPGf"));
    EXPECT_EQ(drops[0].typeCode, QStringLiteral("JPEG"));
    EXPECT_EQ(FileTypes1::Png().typeCode, QStringLiteral("5678"));
    EXPECT_EQ(drops[1].typeCode, QStringLiteral("PNGf"));
}

TEST(FileTypes, DialogFilters)
{
    EXPECT_EQ(FileTypes2::Export().Dialog_Filter(), QStringLiteral("Export (*.qmholdvex)"));
    EXPECT_EQ(FileTypes2::VCard().Dialog_Filter(), QStringLiteral("VCard (*.vcf)"));
    // A list filter joins the type names with ";" and puts every extension, in list order, in one
    // parenthesised pattern.
    EXPECT_EQ(FileTypes::Dialog_Filter(FileTypes1::Types()),
              QStringLiteral("image/jpeg;image/png (*.jfif *.jpe *.jpeg *.jpg *.png)"));
}
