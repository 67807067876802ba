#include "exchange/core/left_out.h"

#include <gtest/gtest.h>
#include <csetjmp>
#include <csignal>
#include <sys/mman.h>
#include <unistd.h>

using namespace modTOOLS;

namespace {

// A value whose start can be read and whose tail lies on pages that may
// not be read: whatever looks at the tail faults.
class Value_With_Unreadable_Tail
{
public:
    Value_With_Unreadable_Tail(qsizetype readable, qsizetype tail, QChar fill)
    {
        const qsizetype page = sysconf(_SC_PAGESIZE);
        const qsizetype head_pages = (readable * qsizetype(sizeof(QChar)) + page - 1) / page;
        m_size = size_t((head_pages + (tail * qsizetype(sizeof(QChar)) + page - 1) / page) * page);
        m_pages = mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_pages == MAP_FAILED || mprotect(m_pages, size_t(head_pages * page), PROT_READ | PROT_WRITE) != 0)
            return;
        QChar* const start = reinterpret_cast<QChar*>(static_cast<char*>(m_pages) + head_pages * page) - readable;
        std::fill(start, start + readable, fill);
        m_value = QString::fromRawData(start, readable + tail);
    }
    ~Value_With_Unreadable_Tail()
    {
        m_value = QString();
        if (m_pages != MAP_FAILED)
            munmap(m_pages, m_size);
    }
    Value_With_Unreadable_Tail(const Value_With_Unreadable_Tail&) = delete;
    Value_With_Unreadable_Tail& operator=(const Value_With_Unreadable_Tail&) = delete;

    const QString& Value() const { return m_value; }

private:
    void* m_pages = MAP_FAILED;
    size_t m_size = 0;
    QString m_value;
};

sigjmp_buf g_fault;

void Back_From_Fault(int)
{
    siglongjmp(g_fault, 1);
}

// The quote of a value; nothing when quoting it faulted.
std::optional<QString> Quote_Unless_It_Faults(const QString& value)
{
    struct sigaction caught = {};
    struct sigaction before = {};
    caught.sa_handler = Back_From_Fault;
    sigemptyset(&caught.sa_mask);
    sigaction(SIGSEGV, &caught, &before);
    std::optional<QString> quoted;
    if (sigsetjmp(g_fault, 1) == 0)
        quoted = Short_Value(value);
    sigaction(SIGSEGV, &before, nullptr);
    return quoted;
}

// A value as a summary quotes it: one line, single blanks, at most 60
// characters as the user sees them, never cut inside one. Values that need
// no change are quoted as they are; each of the others differs from such a
// value by one character only.
TEST(LeftOut, AValueIsQuotedOnOneLineWithSingleBlanksAndShortened)
{
    const QString sixty(60, u'x');
    const struct
    {
        QString given;
        QString quoted;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Zoë 日本 Ελ"), QStringLiteral("Zoë 日本 Ελ")},
        {QStringLiteral(" Ann Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann Lee "), QStringLiteral("Ann Lee")},
        {QStringLiteral(" "), QString()},
        {QStringLiteral("Ann  Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\tLee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\nLee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u00A0Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u3000Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u2028Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u0085Lee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u001ELee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u001FLee"), QStringLiteral("Ann Lee")},
        {QStringLiteral("Ann\u0007Lee"), QStringLiteral("AnnLee")},
        {QStringLiteral("Ann\u007FLee"), QStringLiteral("AnnLee")},
        {QStringLiteral("Ann\u009BLee"), QStringLiteral("AnnLee")},
        {sixty, sixty},
        {sixty + u'y', QString(59, u'x') + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral(" y z"), QString(58, u'x') + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral("\U0001F600\U0001F600\U0001F600"),
         QString(58, u'x') + QStringLiteral("\U0001F600") + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral("e\u0301yz"), QString(58, u'x') + QStringLiteral("e\u0301") + QChar(0x2026)},
        {QString(58, u'x') + QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"),
         QString(58, u'x') + QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Short_Value(c.given), c.quoted) << c.given.toStdString();
}

// A quote is short in the characters the user sees (60, the ellipsis
// included), in its length (240 UTF-16 units) and in the length of each
// character (32 units: more marks are drawn as a column through the lines
// above), whatever the value holds, and cut between characters: a letter
// under a million marks is none that a quote shows.
TEST(LeftOut, AQuoteIsShortWhateverTheValueHolds)
{
    const QString ellipsis(QChar(0x2026));
    const QString accented = QStringLiteral("e\u0301\u0301\u0301");   // one character of 4 units
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");      // one of 4 units
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");   // one of 11
    const struct
    {
        const char* what;
        QString given;
        QString quoted;
    } cases[] = {
        {"a letter under a million marks", u'4' + QString(1'000'000, QChar(0x0301)), ellipsis},
        {"a word, then a letter under a million marks", QStringLiteral("Ann 4") + QString(1'000'000, QChar(0x0301)),
         QStringLiteral("Ann") + ellipsis},
        {"a letter under 31 marks, the most of one character", u'4' + QString(31, QChar(0x0301)),
         u'4' + QString(31, QChar(0x0301))},
        {"a letter under 32 marks", QStringLiteral("Ann 4") + QString(32, QChar(0x0301)), QStringLiteral("Ann") + ellipsis},
        {"ten megabytes of one letter", QString(10 * 1024 * 1024, u'4'), QString(59, u'4') + ellipsis},
        {"a megabyte of blanks before a word", QString(1024 * 1024, u' ') + QStringLiteral("Ann\n"),
         QStringLiteral("Ann")},
        {"60 characters of 240 units", accented.repeated(60), accented.repeated(60)},
        {"61 characters of 4 units", accented.repeated(61), accented.repeated(59) + ellipsis},
        {"60 flags", flag.repeated(60), flag.repeated(60)},
        {"characters of 11 units, 240 units reached before 60 characters", family.repeated(50),
         family.repeated(21) + ellipsis},
    };
    for (const auto& c : cases) {
        const QString quoted = Short_Value(c.given);
        // Checked for its length first: a quote that is not short is not printed.
        ASSERT_LE(quoted.size(), 240) << c.what;
        EXPECT_EQ(quoted, c.quoted) << c.what;
    }
}

// A quote looks at the start of a value only, however long the value is:
// 256 units of a value of a million and more, of which the rest may not
// be read. (Blanks before the first word are passed over, however many.)
TEST(LeftOut, AQuoteLooksAtTheStartOfAValueOnly)
{
    for (const QChar fill : {QChar(u'4'), QChar(0x0301)}) {
        const Value_With_Unreadable_Tail value(256, 1024 * 1024, fill);
        ASSERT_EQ(value.Value().size(), 256 + 1024 * 1024);
        const std::optional<QString> quoted = Quote_Unless_It_Faults(value.Value());
        ASSERT_TRUE(quoted) << "the quote read past the start of the value, filled with U+" << int(fill.unicode());
        EXPECT_LE(quoted->size(), 240);
    }
}

} // namespace
