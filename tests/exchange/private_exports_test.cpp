#include "store/store_fixture.h"
#include "support/file_modes.h"
#include "support/read_only_place.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/transfer_export.h"
#include "exchange/vcard_export.h"
#include "shell/core/modOPTIONS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

namespace {

// One way the records leave the program.
struct Export
{
    const char* name;
    QString file;
    std::function<void()> run;
    QString failure;   // its failure message before the file's path
    QChar gap;         // between the path and the reason
};

// The exports hold every record in clear (Encrypt Exports is off here).
class PrivateExports : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        modOPTIONS::option_encrypt_exports = false;
        Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                           "INSERT INTO CONTACTS (ID, NAME, EMAIL, CITY) "
                           "SELECT i, 'Contact ' || i, 'contact' || i || '@example.org', 'Springfield' FROM n"));
        QDir(modOPTIONS::Desktop_Folder()).removeRecursively();
    }

    static std::vector<Export> Exports()
    {
        return {
            {"transfer file", modTOOLS::Export_File_Path(QStringLiteral("CONTACTS"), -1),
             [] { modTOOLS::Export_Table(QStringLiteral("CONTACTS"), -1); },
             QStringLiteral("ERROR^The export could not be written^"), QLatin1Char('\n')},
            {"vCard file", modTOOLS::Vcard_Export_File(), [] { modTOOLS::EXPORT_VCARD(-1, true, true); },
             QStringLiteral("ERROR^The contacts could not be exported.^"), QLatin1Char('^')},
        };
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList notices;
    Scoped_Seam<void(const QString&)> notice{modTOOLS::Completion_Notice(),
                                             [this](const QString& text) { notices << text; }};
};

} // namespace

// Whatever the umask, an export is its owner's only, a new file and one
// that replaces a file others could read alike.
TEST_F(PrivateExports, AnExportIsTheOwnersOnly)
{
    for (const Export& e : Exports()) {
        for (const mode_t mask : {mode_t(022), mode_t(0)}) {
            for (const bool replacing : {false, true}) {
                SCOPED_TRACE(testing::Message() << e.name << ", umask " << std::oct << mask << (replacing ? ", replacing" : ""));
                QFile::remove(e.file);
                if (replacing) {
                    Write(e.file, "older export\n");
                    ASSERT_TRUE(QFile::setPermissions(e.file, QFileDevice::Permissions(0x6644)));
                }
                notices.clear();
                {
                    const Scoped_Umask umask(mask);
                    e.run();
                }
                EXPECT_EQ(notices, QStringList{QStringLiteral("Export Complete")});
                EXPECT_TRUE(Contents(e.file).contains("contact400@example.org"));
                EXPECT_EQ(Mode_Of(e.file), 0600);
            }
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// A list's cards go out over several calls: between them the file being
// written is already its owner's only.
TEST_F(PrivateExports, AFileBeingWrittenIsTheOwnersOnly)
{
    const QString desktop = QFileInfo(modTOOLS::Vcard_Export_File()).absolutePath();
    const Scoped_Umask umask(0);
    modTOOLS::EXPORT_VCARD(1, true, false);
    EXPECT_EQ(Modes_Of_Open_Files(desktop), QList<int>{0600});
    modTOOLS::EXPORT_VCARD(2, false, true);
    EXPECT_EQ(Modes_Of_Open_Files(desktop), QList<int>{});
    EXPECT_TRUE(Contents(modTOOLS::Vcard_Export_File()).contains("contact2@example.org"));
}

// An export that cannot be written says why, in words the user can act on;
// an older file stays as it was and nothing of the new one is left.
TEST_F(PrivateExports, AFailedExportSaysWhy)
{
    const QString desktop = QDir::toNativeSeparators(modOPTIONS::Desktop_Folder());
    const QString too_large = QString::fromLocal8Bit(strerror(EFBIG));
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<void>(qint64 whole)> fault;   // the whole export's size
        QString reason;
    };
    const Case cases[] = {
        {"no permission in the folder",
         [](qint64) { return std::make_shared<ReadOnlyPlace>(modOPTIONS::Desktop_Folder()); },
         QStringLiteral("There is no permission to write in %1.").arg(desktop)},
        {"the disk fills while writing",
         [](qint64 whole) { return std::make_shared<Scoped_File_Size_Limit>(whole / 10); }, too_large},
        {"the disk fills with the last write",
         [](qint64 whole) { return std::make_shared<Scoped_File_Size_Limit>(whole - 10); }, too_large},
    };
    for (const Export& e : Exports()) {
        e.run();
        const qint64 whole = QFileInfo(e.file).size();
        ASSERT_GT(whole, 20000) << e.name;   // more than the file keeps back before writing
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << e.name << ", " << c.name);
            Write(e.file, "older export\n");
            messages.Clear();
            notices.clear();
            {
                const std::shared_ptr<void> fault = c.fault(whole);
                e.run();
            }
            EXPECT_EQ(messages.Texts(), QStringList{e.failure + QDir::toNativeSeparators(e.file) + e.gap + c.reason});
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_EQ(Contents(e.file), "older export\n");
            EXPECT_EQ(QDir(modOPTIONS::Desktop_Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(e.file).fileName()});
        }
        QFile::remove(e.file);
    }
}
