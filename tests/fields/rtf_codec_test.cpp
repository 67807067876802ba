/*
 * Tests the RTF codec: Rtf::Write turns a QTextDocument into 7-bit RTF, Rtf::Read fills a document
 * from RTF or from plain text, Rtf::Plain_Text gives the text alone, and Rtf::Plain_Writer writes
 * a plain text as the RTF its document would give. Most tests write a document, read it back and
 * compare it paragraph by paragraph and run by run through the helpers below, which reduce each
 * fragment to its text and its resolved font, weight, slant, underline and colour. Others feed in
 * RTF written elsewhere, damaged or random RTF, deep nesting and huge numbers of breaks, and check
 * that reading ends with the text that could be read.
 */
#include "fields/rtf_reader.h"
#include "fields/rtf_writer.h"
#include "support/test_environment.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

// One run of a paragraph as the tests compare it.
struct StyledRun
{
    QString text;
    QString family;
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Left invalid when the fragment sets no foreground, so an unset colour equals only another
    // unset one.
    QColor colour;

    // Defaulted, so two runs are equal only when their text and every style field match; points
    // compare as exact doubles.
    bool operator==(const StyledRun&) const = default;
};

// Lets GoogleTest print runs in a failed comparison: the quoted text, family, points, b/i/u flags
// and the colour's name.
std::ostream& operator<<(std::ostream& out, const StyledRun& run)
{
    return out << '"' << run.text.toStdString() << "\" " << run.family.toStdString() << ' ' << run.points
               << (run.bold ? " b" : "") << (run.italic ? " i" : "") << (run.underline ? " u" : "") << ' '
               << run.colour.name().toStdString();
}

// Splits a document into paragraphs of runs, one run per text fragment, so two documents compare
// equal only if they break into the same fragments with the same formats.
QList<QList<StyledRun>> paragraphs(const QTextDocument& document)
{
    QList<QList<StyledRun>> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QList<StyledRun> runs;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Resolving against the document's default font fills in what the fragment leaves
            // unset: in a document defaulting to Arial 16, a fragment with no family or size reads
            // as Arial at 16 points.
            const QFont font = format.font().resolve(document.defaultFont());
            // NoBrush means no colour was set; it is mapped to an invalid QColor so it matches a
            // run appended without one.
            runs.append({it.fragment().text(), font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(),
                         format.foreground().style() == Qt::NoBrush ? QColor() : format.foreground().color()});
        }
        result.append(runs);
    }
    return result;
}

// Appends the text as one run with every style set explicitly; the colour is set only when valid,
// which leaves the foreground unset so that paragraphs() reads it back as an invalid colour.
void append(QTextCursor& cursor, const QString& text, const QString& family, double points, bool bold, bool italic,
            bool underline, const QColor& colour = QColor())
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    if (colour.isValid())
        format.setForeground(colour);
    cursor.insertText(text, format);
}

// Text of every kind a note may hold: control characters, RTF's own
// specials, any character of the basic plane, surrogate pairs and
// surrogates alone.
QString randomText(QRandomGenerator& random)
{
    QString text;
    // bounded(12) gives 0 to 11 pieces, so the text may be empty.
    for (int n = random.bounded(12); n > 0; --n) {
        // There are eight kinds: cases 0 to 5 once each, and the default for 6 and 7, so a lone
        // surrogate is drawn two times in eight.
        switch (random.bounded(8)) {
        case 0:
            // Below 0x20: the C0 controls, with tab, line feed and carriage return among them.
            text += QChar(char16_t(random.bounded(0x20)));
            break;
        case 1:
            // 0x7F to 0x9F, since the upper bound is exclusive: DEL and the C1 controls.
            text += QChar(char16_t(random.bounded(0x7F, 0xA0)));
            break;
        case 2:
            // Printable ASCII, which includes the braces and the backslash that RTF escapes.
            text += QChar(char16_t(random.bounded(0x20, 0x7F)));
            break;
        case 3:
            // Stops short of 0xD800, so no surrogate is drawn here.
            text += QChar(char16_t(random.bounded(0xA0, 0xD800)));
            break;
        case 4:
            text += QChar(char16_t(random.bounded(0xE000, 0x10000)));
            break;
        case 5: {
            // A code point above the basic plane, written as its high and then its low surrogate.
            const char32_t wide = char32_t(random.bounded(0x10000, 0x110000));
            text += QChar(QChar::highSurrogate(wide));
            text += QChar(QChar::lowSurrogate(wide));
            break;
        }
        default:
            // A surrogate alone; two drawn in a row, or one next to half of a pair, may still form
            // a valid pair, which is why the expected text is judged on the joined whole.
            text += QChar(char16_t(random.bounded(0xD800, 0xE000)));
            break;
        }
    }
    return text;
}

// A surrogate without its other half becomes U+FFFD, as UCS-4 has it.
QString wholeCharacters(const QString& text)
{
    // Each valid pair becomes one code point and each lone half U+FFFD, so the result has as many
    // UTF-16 units as the input: a pair is two units again, and a lone half is one.
    const QList<uint> ucs4 = text.toUcs4();
    // QList<uint> holds 32-bit values, read here as the char32_t that fromUcs4 takes.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()), ucs4.size());
}

} // namespace

// Round trip of two styled paragraphs, an empty one and one of non-ASCII text, compared run by run
// and as plain text.
TEST(RtfCodec, WriteThenReadKeepsParagraphsStylesAndText)
{
    QTextDocument written;
    // The default differs from the size of every run, so a size lost in writing reads back as 16
    // rather than as the run's own.
    written.setDefaultFont(QFont(QStringLiteral("Arial"), 16));
    QTextCursor cursor(&written);
    append(cursor, QStringLiteral("Plain "), QStringLiteral("Arial"), 12, false, false, false);
    append(cursor, QStringLiteral("bold"), QStringLiteral("Arial"), 12, true, false, false);
    append(cursor, QStringLiteral(" italic"), QStringLiteral("Times New Roman"), 14.5, false, true, false);
    cursor.insertBlock();
    // Braces and the backslash are RTF's own specials and must come back as text.
    append(cursor, QStringLiteral("under{line}\\"), QStringLiteral("Courier"), 9, false, false, true, QColor(200, 10, 30));
    // A tab and a line separator inside one run.
    append(cursor, QStringLiteral("\tall\u2028three"), QStringLiteral("Arial"), 20, true, true, true, QColor(0, 128, 0));
    cursor.insertBlock();
    // Two breaks in a row leave an empty paragraph between them.
    cursor.insertBlock();
    append(cursor, QStringLiteral("Ünïcödé € “quotes” 日本語 \U0001F600 é"), QStringLiteral("Arial"), 12, false, false, false);

    const QString rtf = Rtf::Write(written);
    // Every character of the RTF must be below 0x80, so anything above that has to be escaped.
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << "RTF is 7-bit text";

    QTextDocument read;
    Rtf::Read(rtf, read);
    EXPECT_EQ(paragraphs(read), paragraphs(written));
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    // Plain_Text takes the text straight from the RTF, with no document, and must agree with the
    // document's text.
    EXPECT_EQ(Rtf::Plain_Text(rtf), written.toPlainText());
}

// Text sized in pixels (typed in the notes area's font) reads back at as
// many points: the size the area shows it at.
TEST(RtfCodec, SizesInPixelsAreWrittenAsSoManyPoints)
{
    // The default font is given in pixels, as the notes area's is.
    QTextDocument written;
    QFont area_font(QStringLiteral("Arial"));
    area_font.setPixelSize(16);
    written.setDefaultFont(area_font);
    QTextCursor cursor(&written);
    cursor.insertText(QStringLiteral("typed "));
    QTextCharFormat larger;
    // Set as a raw property, so the run has a pixel size and no point size.
    larger.setProperty(QTextFormat::FontPixelSize, 21);
    cursor.insertText(QStringLiteral("larger"), larger);

    QTextDocument read;
    Rtf::Read(Rtf::Write(written), read);
    const QList<QList<StyledRun>> runs = paragraphs(read);
    ASSERT_EQ(runs.size(), 1);
    ASSERT_EQ(runs[0].size(), 2);
    // 16 pixels become 16 points and 21 pixels become 21 points: the number is kept, not
    // converted.
    EXPECT_EQ(runs[0][0].points, 16.0);
    EXPECT_EQ(runs[0][1].points, 21.0);
}

// An empty document writes RTF that reads back empty and gives no plain text.
TEST(RtfCodec, EmptyDocumentStaysEmpty)
{
    QTextDocument empty;
    QTextDocument read;
    Rtf::Read(Rtf::Write(empty), read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(Rtf::Plain_Text(Rtf::Write(empty)), QString());
}

TEST(RtfCodec, ReadsRtfFromOtherWriters)
{
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}"
        "{\\f1\\froman Times{\\*\\panose 02020603050405020304};}}\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\n"
        "{\\*\\generator Some Writer 1.0;}{\\info{\\author Somebody}{\\title Hidden}}"
        "{\\stylesheet{\\s0 Normal;}}\\viewkind4\\uc1\\pard\\f0\\fs24 caf\\'e9 \\'80 na\\u239?ve \\b bold\\b0  "
        "\\cf1 red\\cf0  {\\i it}\\~x\\par\n"
        "\\f1\\fs32 line\\line two\\tab end\\emdash\\par"
        "{\\pict\\pngblip 89504e470d0a}{\\*\\unknowndest hidden}{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}} \\unknownword5 ok\n}");
    QTextDocument document;
    Rtf::Read(rtf, document);
    // Three paragraphs: \line and the tab stay inside the second, shown by toPlainText as a
    // newline and a tab, and the field's result starts the third after the last \par.
    const QString expected = QStringLiteral("café € naïve bold red it x\nline\ntwo\tend—\nshown ok");
    EXPECT_EQ(document.toPlainText(), expected);
    EXPECT_EQ(Rtf::Plain_Text(rtf), expected);

    const QList<QList<StyledRun>> read = paragraphs(document);
    ASSERT_EQ(read.size(), 3);
    // Runs of the first paragraph: plain text, bold, a space, red, a space, italic and so on; the
    // indices hold only if the reader splits at every style change and nowhere else.
    const StyledRun bold = read[0][1];
    EXPECT_EQ(bold.text, QStringLiteral("bold"));
    EXPECT_TRUE(bold.bold);
    EXPECT_EQ(bold.family, QStringLiteral("Helvetica"));
    // \fs counts half-points: \fs24 is 12 points, and \fs32 in the second paragraph is 16.
    EXPECT_EQ(bold.points, 12);
    EXPECT_EQ(read[0][3].text, QStringLiteral("red"));
    EXPECT_EQ(read[0][3].colour, QColor(255, 0, 0));
    EXPECT_TRUE(read[0][5].italic);
    // The family ends at the nested panose group, before the semicolon.
    EXPECT_EQ(read[1][0].family, QStringLiteral("Times"));
    EXPECT_EQ(read[1][0].points, 16);
}

// Text that does not start with an RTF header is taken as plain text, braces and backslashes
// included.
TEST(RtfCodec, TextThatIsNotRtfIsPlainText)
{
    const QString plain = QStringLiteral("just {a} note\\ with\nlines");
    QTextDocument document;
    Rtf::Read(plain, document);
    EXPECT_EQ(document.toPlainText(), plain);
    EXPECT_EQ(Rtf::Plain_Text(plain), plain);
    EXPECT_FALSE(Rtf::Is_Rtf(plain));
    // Blanks before {\rtf1 still mark the text as RTF.
    EXPECT_TRUE(Rtf::Is_Rtf(QStringLiteral("  {\\rtf1 x}")));
}

TEST(RtfCodec, DamagedRtfGivesWhatCouldBeRead)
{
    const struct
    {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1 unclosed {\\b group", "unclosed group"},
        {"{\\rtf1 extra}} braces}", "extra"},
        {"{\\rtf1 }}}}{{ a", ""},
        {"{\\rtf1 truncated \\'4", "truncated "},
        {"{\\rtf1 truncated \\'", "truncated "},
        {"{\\rtf1 truncated \\", "truncated "},
        {"{\\rtf1 \\u", ""},
        {"{\\rtf1 big\\fs99999999999999999999 \\u99999999999 \\uc99999999 x\\cf-5 y}", "bigxy"},
        {"{\\rtf1 \\u-4064?x}", "\uf020x"},
        {"{\\rtf1 a\\bin999999999 b}", "a"},
        {"{\\rtf1 {\\fonttbl{\\f99999999999 Bad;}}\\f99999999999 text}", "text"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        Rtf::Read(QString::fromUtf8(c.rtf), document);
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8(c.text)) << c.rtf;
        EXPECT_EQ(Rtf::Plain_Text(QString::fromUtf8(c.rtf)), QString::fromUtf8(c.text)) << c.rtf;
    }
}

// A word inside 200,000 nested groups must still come through, and so must the text after them.
TEST(RtfCodec, DeepNestingCostsNoMemory)
{
    const QString rtf = QStringLiteral("{\\rtf1 ") + QString(200000, QLatin1Char('{')) + QStringLiteral("deep")
        + QString(200000, QLatin1Char('}')) + QStringLiteral(" end}");
    EXPECT_EQ(Rtf::Plain_Text(rtf), QStringLiteral("deep end"));
}

// Escaped bytes are decoded through the code page that \ansicpg names, or through 1252 when none
// is named or the number is not a known one.
TEST(RtfCodec, EscapedBytesFollowTheNamedCodePage)
{
    const struct
    {
        const char* header;    // what follows "{\rtf1"
        const char* body;
        const char16_t* text;
    } cases[] = {
        {"\\ansi", "\\'e9\\'80", u"é€"},    // none named: Windows-1252
        {"\\ansi\\ansicpg1252", "\\'e9\\'80", u"é€"},
        {"\\ansi\\ansicpg1251", "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2", u"Привет"},
        {"\\ansi\\ansicpg1250", "\\'9c\\'b9\\'e6", u"śąć"},
        {"\\ansi\\ansicpg1253", "\\'e1\\'e2\\'e3", u"αβγ"},
        {"\\ansi\\ansicpg1254", "\\'f0\\'fd\\'fe", u"ğış"},
        {"\\ansi\\ansicpg1255", "\\'f9\\'ec\\'e5\\'ed", u"שלום"},
        {"\\ansi\\ansicpg1256", "\\'c7\\'e1", u"ال"},
        {"\\ansi\\ansicpg1257", "\\'e0\\'e8", u"ąč"},
        {"\\ansi\\ansicpg874", "\\'a1", u"ก"},
        {"\\ansi\\ansicpg99999", "\\'e9", u"é"},          // no such code page: the default
        {"\\ansi\\ansicpg1251", "\\u233\\'e9\\'41", u"éA"},  // the byte after \uN stands in for it
    };
    for (const auto& c : cases) {
        const QString rtf = QStringLiteral("{\\rtf1") + QString::fromUtf8(c.header) + QLatin1Char(' ') + QString::fromUtf8(c.body)
            + QLatin1Char('}');
        const QString text = QString::fromUtf16(c.text);
        QTextDocument document;
        Rtf::Read(rtf, document);
        EXPECT_EQ(document.toPlainText(), text) << c.header << c.body;
        EXPECT_EQ(Rtf::Plain_Text(rtf), text) << c.header << c.body;
    }

    QTextDocument named;
    // Font names in the font table are decoded through the same code page as the text.
    Rtf::Read(QStringLiteral("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 \\'c0\\'f0\\'e8\\'e0\\'eb;}}\\f0 x}"), named);
    EXPECT_EQ(paragraphs(named)[0][0].family, QStringLiteral("Ариал"));
}

// Characters that RTF has no plain form for come back as they went; only a
// surrogate without its other half cannot, and becomes U+FFFD.
TEST(RtfCodec, ControlCharactersAndSurrogatesSurviveWriteAndRead)
{
    QString controls;
    // Collects 0x00 to 0x1F except line feed and carriage return, which would read back as breaks,
    // and 0x7F to 0x9F.
    for (char16_t u = 0; u < 0xA0; ++u) {
        if ((u < 0x20 && u != u'\n' && u != u'\r') || u >= 0x7F)
            controls += QChar(u);
    }
    const QString pair = QStringLiteral("\U0001F600");
    QTextDocument written;
    // A pair, then a lone high half, x, a lone low half, and the pair's low half on its own: three
    // halves without partners.
    QTextCursor(&written).insertText(controls + pair + QChar(0xD800) + QLatin1Char('x') + QChar(0xDC00) + pair.back());

    const QString rtf = Rtf::Write(written);
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << "RTF is 7-bit text";
    QTextDocument read;
    Rtf::Read(rtf, read);
    const QString expected = controls + pair + QChar(QChar::ReplacementCharacter) + QLatin1Char('x')
        + QChar(QChar::ReplacementCharacter) + QChar(QChar::ReplacementCharacter);
    EXPECT_EQ(read.toPlainText(), expected);
    EXPECT_EQ(Rtf::Plain_Text(rtf), expected);
}

// Reading replaces the document without leaving the earlier text to undo, yet undo stays enabled
// for edits made after it.
TEST(RtfCodec, ReadingIsNoEditToUndo)
{
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("typed before"));
    ASSERT_TRUE(document.isUndoAvailable());

    Rtf::Read(QStringLiteral("{\\rtf1 a {\\b b} c\\par d}"), document);
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isUndoRedoEnabled());

    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("!"));
    // Undoing the one edit made after reading goes back to the text that was read, not to what was
    // typed before.
    document.undo();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("a b c\nd"));
}

// A note of nothing but breaks must not cost a paragraph per break without
// end; its text and its lines still come through whole.
TEST(RtfCodec, EndlessBreaksKeepTheirLinesNotAParagraphEach)
{
    constexpr int kBreaks = 150'000;
    const auto rtf = [](const QString& breaks) { return QStringLiteral("{\\rtf1 ") + breaks + QStringLiteral("end}"); };
    const QString notes[] = {
        rtf(QStringLiteral("\\par ").repeated(kBreaks)),
        rtf(QStringLiteral("\\'0d\\'0a").repeated(kBreaks)),
        rtf(QStringLiteral("\\u8233?").repeated(kBreaks)),
        rtf(QString(kBreaks, QChar::ParagraphSeparator)),
        QStringLiteral("\r\n").repeated(kBreaks) + QStringLiteral("end"),    // not RTF
    };
    for (const QString& note : notes) {
        QTextDocument document;
        Rtf::Read(note, document);
        const QString plain = document.toPlainText();
        EXPECT_EQ(plain.count(QLatin1Char('\n')), kBreaks) << note.left(12).toStdString();
        EXPECT_TRUE(plain.endsWith(QStringLiteral("\nend"))) << note.left(12).toStdString();
        // Fewer blocks than newlines means that some breaks are held inside a block rather than as
        // blocks; toPlainText shows both kinds as newlines.
        EXPECT_LT(document.blockCount(), kBreaks) << note.left(12).toStdString();
    }
}

// A note of more paragraphs, or of longer paragraphs, than its document
// holds as they are read keeps every break it was read with: a save after
// an edit elsewhere writes what a note of the edited text would be written
// as, read from RTF or from plain text. The line separator is a line break.
TEST(RtfCodec, AnEditedLongNoteKeepsItsBreaks)
{
    const QString line_break(QChar::LineSeparator);
    const auto lines = [&line_break](const char* line, int count) { return (QLatin1String(line) + line_break).repeated(count); };
    struct Case
    {
        const char* what;
        QString text;
    };
    // The first case holds 250 line separators in one paragraph; the second holds 100,000
    // paragraphs, followed by breaks of both kinds around the point where the limit is reached.
    const Case cases[] = {
        {"a paragraph of more lines than a paragraph holds", QStringLiteral("first\n") + lines("x", 250) + QStringLiteral("end\nlast")},
        // Line breaks where the limit is reached and after it, more than a
        // paragraph holds of either.
        {"more paragraphs than the document holds",
         QStringLiteral("x\n").repeated(100'000) + QStringLiteral("a") + line_break + QStringLiteral("b\nc")
             + QStringLiteral("\nd").repeated(20) + lines("e", 3) + QStringLiteral("f\n") + lines("g", 150)
             + QStringLiteral("h\n").repeated(150) + QStringLiteral("end")},
    };
    const QFont font(QStringLiteral("Arial"), 12);
    const Rtf::Plain_Writer writer(font);
    const QString stamp = QStringLiteral(" 12/14/2026 8:05 AM");
    for (const Case& c : cases) {
        for (const bool as_rtf : {true, false}) {
            const std::string what = std::string(c.what) + (as_rtf ? " (RTF)" : " (plain text)");
            QTextDocument document;
            document.setDefaultFont(font);
            Rtf::Read(as_rtf ? writer.Write(c.text) : c.text, document);
            QTextCursor edit(&document);
            // Deletes the first character and appends the stamp at the end, so the note to compare
            // with is the text from its second character on, plus the stamp.
            edit.deleteChar();
            edit.movePosition(QTextCursor::End);
            edit.insertText(stamp);
            const QString saved = Rtf::Write(document);
            const QString expected = writer.Write(c.text.sliced(1) + stamp);
            // Index of the first character where the saved and expected RTF differ, or the length
            // of the shorter when one starts the other.
            const qsizetype differs = std::mismatch(saved.cbegin(), saved.cend(), expected.cbegin(), expected.cend()).first - saved.cbegin();
            // Shows 60 characters starting 30 before that point, with newlines as |, so that a
            // failure points at the difference in RTF too long to print.
            const auto around = [differs](const QString& rtf) {
                return rtf.mid(std::max<qsizetype>(0, differs - 30), 60).replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString();
            };
            // EXPECT_TRUE rather than EXPECT_EQ keeps GoogleTest from printing both RTF texts
            // whole.
            EXPECT_TRUE(saved == expected) << what << ": saved \"" << around(saved) << "\", expected \"" << around(expected) << '"';

            // Read back and saved untouched, it stays as it was saved.
            if (!as_rtf)
                continue;
            // Only the save of the RTF-read note is read again, and writing it once more must give
            // the same RTF.
            QTextDocument again;
            again.setDefaultFont(font);
            Rtf::Read(saved, again);
            EXPECT_TRUE(Rtf::Write(again) == saved) << what;
        }
    }
}

// Random and cut RTF must never crash or hang; every reading ends.
TEST(RtfCodec, FuzzedInputAlwaysEnds)
{
    QTextDocument sample;
    QTextCursor cursor(&sample);
    append(cursor, QStringLiteral("Fuzz ünï \\{x} "), QStringLiteral("Arial"), 12, true, true, true, Qt::red);
    cursor.insertBlock();
    append(cursor, QStringLiteral("second € 日本"), QStringLiteral("Courier"), 30, false, false, false);
    append(cursor, QStringLiteral("\x01\x7f\u0085\U0001F600") + QChar(0xDC00), QStringLiteral("Arial"), 9, false, true, false);
    const QString rtf = Rtf::Write(sample);
    // The noise draws from RTF's specials, digits and a minus for parameters, letters of control
    // words, a line feed, a non-ASCII letter, a control, a paragraph separator and a lone
    // surrogate.
    const QString alphabet = QStringLiteral("{}\\'*;0123456789-abcfiurtlpsx \n\u00e9?\x01\u2029") + QChar(0xD800);

    // A fixed seed makes every run draw the same inputs, so a failure repeats.
    QRandomGenerator random(20240305);
    for (int round = 0; round < 3000; ++round) {
        QString input;
        // Rounds cycle through three kinds of input, 1,000 of each.
        switch (round % 3) {
        case 0:    // a cut copy
            // bounded(size + 1) may keep the whole copy or none of it.
            input = rtf.left(random.bounded(rtf.size() + 1));
            break;
        case 1: {  // a copy with random characters changed
            input = rtf;
            for (int n = random.bounded(1, 20); n > 0; --n)
                input[random.bounded(input.size())] = alphabet[random.bounded(alphabet.size())];
            break;
        }
        default:   // noise that starts like RTF
            input = QStringLiteral("{\\rtf1");
            for (int n = random.bounded(200); n > 0; --n)
                input += alphabet[random.bounded(alphabet.size())];
            break;
        }
        QTextDocument document;
        Rtf::Read(input, document);
        const QString plain = Rtf::Plain_Text(input);
        // What reading gives is never longer than what was read.
        EXPECT_LE(plain.size(), input.size());
    }
}

// A plain text is written as a document of it would be, paragraph breaks of
// every kind and random text included.
TEST(RtfCodec, PlainTextIsWrittenAsItsDocument)
{
    QStringList texts = {QString(), QStringLiteral("one line"), QStringLiteral("first\nsecond {braces} \\ back"),
                         QStringLiteral("\n"), QStringLiteral("a\n\nb\n"), QStringLiteral("cr\rlf\r\nboth\n\rend"),
                         QStringLiteral("para\u2029line\u2028tab\tnbsp\u00a0caf\u00e9 \U0001F600"),
                         QStringLiteral("frame\ufdd0marks\ufdd1"), QStringLiteral("\r\n\r\n"),
                         QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" surrogate"),
                         QString(100000, QLatin1Char('x')) + QStringLiteral("\nend")};
    QRandomGenerator random(20260304);
    // Breaks of six kinds, among them U+2028 and the noncharacter U+FDD0, are joined to the random
    // text.
    const QString breaks[] = {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"),
                              QStringLiteral("\u2029"), QStringLiteral("\u2028"), QStringLiteral("\ufdd0")};
    for (int round = 0; round < 300; ++round) {
        QString text;
        // n runs from bounded(5) down to 0 inclusive, so a text has 1 to 5 pieces, each ending in
        // a break.
        for (int n = random.bounded(5); n >= 0; --n)
            text += randomText(random) + breaks[random.bounded(6)];
        texts << text;
    }
    // A semicolon ends a font table entry in RTF, so a family holding one checks that both writers
    // write its name alike.
    const QFont fonts[] = {QFont(QStringLiteral("Arial"), 16), QFont(QStringLiteral("Some;Font"), 9)};
    for (const QFont& font : fonts) {
        const Rtf::Plain_Writer writer(font);
        for (const QString& text : texts) {
            QTextDocument document;
            document.setDefaultFont(font);
            document.setPlainText(text);
            // The two outputs must match character for character, and ASSERT stops at the first
            // text where they do not.
            ASSERT_EQ(writer.Write(text), Rtf::Write(document)) << text.toStdString();
        }
    }
}

// Random runs of random text in random styles come back run for run; only
// a surrogate without its other half changes.
TEST(RtfCodec, RandomTextSurvivesWriteAndRead)
{
    const QString families[] = {QStringLiteral("Arial"), QStringLiteral("Courier")};
    const double sizes[] = {9, 12, 14.5};
    const QColor colours[] = {QColor(), QColor(200, 10, 30), QColor(0, 128, 0)};

    QRandomGenerator random(20240611);
    for (int round = 0; round < 1000; ++round) {
        QTextDocument written;
        QTextDocument expected;
        QTextCursor writing(&written);
        QTextCursor expecting(&expected);
        QStringList texts;
        QList<int> styles;
        for (int n = random.bounded(1, 8); n > 0; --n) {
            texts.append(randomText(random));
            // Eight bits pick the style: bit 0 the family, (style >> 1) % 3 the size, bits 3, 4
            // and 5 bold, italic and underline, and (style >> 6) % 3 the colour. 41, for one, is
            // Courier at 20 % 3 = 2, so 14.5 points, bold and underlined, with no colour.
            styles.append(random.bounded(1 << 8));
        }
        // A pair may straddle two runs, so halves are judged in the whole text.
        const QString whole = wholeCharacters(texts.join(QString()));
        qsizetype at = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const int style = styles[i];
            const auto write = [&](QTextCursor& cursor, const QString& text) {
                append(cursor, text, families[style & 1], sizes[(style >> 1) % 3], style & 8, style & 16, style & 32,
                       colours[(style >> 6) % 3]);
            };
            write(writing, texts[i]);
            // The expected document gets the same runs with text taken from the whole at the same
            // offsets: wholeCharacters keeps the length, so each run's slice lines up.
            write(expecting, whole.sliced(at, texts[i].size()));
            at += texts[i].size();
        }

        const QString rtf = Rtf::Write(written);
        for (QChar c : rtf)
            ASSERT_LT(c.unicode(), 0x80) << "RTF is 7-bit text";
        QTextDocument read;
        Rtf::Read(rtf, read);
        // ASSERT ends the test at the first failing round and reports its number.
        ASSERT_EQ(paragraphs(read), paragraphs(expected)) << "round " << round;
        ASSERT_EQ(Rtf::Plain_Text(rtf), expected.toPlainText()) << "round " << round;
    }
}
