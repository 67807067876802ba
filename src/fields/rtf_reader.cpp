#include "fields/rtf_reader.h"

#include "fields/rtf_breaks.h"
#include "fields/rtf_charset.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace Rtf {

namespace {

// Control parameters beyond this are nonsense; they are cut, not trusted.
constexpr int kParameterLimit = 1'000'000;
// Deeper groups than this only count braces, so hostile nesting costs no
// memory.
constexpr int kGroupDepthLimit = 256;
constexpr int kFallbackSkipLimit = 16;
// Real font and colour tables hold tens of entries; more would only cost
// memory, so further entries are dropped.
constexpr int kTableLimit = 4096;
// Each paragraph costs the document a hundred bytes or so whether it holds
// text or not, so a note of nothing but breaks would need memory many times
// its size. Past this many paragraphs the breaks become line breaks: the
// text and its lines stay, the memory stays near the note's own size.
constexpr int kParagraphLimit = 100'000;
// A paragraph is laid out whole as soon as any of it shows, so one of many
// thousand lines would hold the window; past this many lines a line break
// starts a paragraph.
constexpr int kLinesPerParagraph = 100;

enum class Word {
    Unknown,
    SkipDestination,
    FontTable,
    ColourTable,
    DefaultFont,
    Paragraph,
    Line,
    Tab,
    Character,
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Font,
    FontSize,
    Colour,
    Red,
    Green,
    Blue,
    Unicode,
    UnicodeSkip,
    Binary,
    CodePage,
};

struct WordEntry
{
    QStringView name;
    Word word;
    char16_t character = 0;
};

const std::array kWordTable = [] {
    std::array table{
        WordEntry{QStringView(u"annotation"), Word::SkipDestination},
        WordEntry{QStringView(u"ansicpg"), Word::CodePage},
        WordEntry{QStringView(u"author"), Word::SkipDestination},
        WordEntry{QStringView(u"b"), Word::Bold},
        WordEntry{QStringView(u"bin"), Word::Binary},
        WordEntry{QStringView(u"blue"), Word::Blue},
        WordEntry{QStringView(u"bullet"), Word::Character, 0x2022},
        WordEntry{QStringView(u"cell"), Word::Tab},
        WordEntry{QStringView(u"cf"), Word::Colour},
        WordEntry{QStringView(u"colortbl"), Word::ColourTable},
        WordEntry{QStringView(u"comment"), Word::SkipDestination},
        WordEntry{QStringView(u"datastore"), Word::SkipDestination},
        WordEntry{QStringView(u"deff"), Word::DefaultFont},
        WordEntry{QStringView(u"doccomm"), Word::SkipDestination},
        WordEntry{QStringView(u"emdash"), Word::Character, 0x2014},
        WordEntry{QStringView(u"emspace"), Word::Character, 0x2003},
        WordEntry{QStringView(u"endash"), Word::Character, 0x2013},
        WordEntry{QStringView(u"enspace"), Word::Character, 0x2002},
        WordEntry{QStringView(u"f"), Word::Font},
        WordEntry{QStringView(u"filetbl"), Word::SkipDestination},
        WordEntry{QStringView(u"fldinst"), Word::SkipDestination},
        WordEntry{QStringView(u"fonttbl"), Word::FontTable},
        WordEntry{QStringView(u"footer"), Word::SkipDestination},
        WordEntry{QStringView(u"footerf"), Word::SkipDestination},
        WordEntry{QStringView(u"footerl"), Word::SkipDestination},
        WordEntry{QStringView(u"footerr"), Word::SkipDestination},
        WordEntry{QStringView(u"footnote"), Word::SkipDestination},
        WordEntry{QStringView(u"fs"), Word::FontSize},
        WordEntry{QStringView(u"green"), Word::Green},
        WordEntry{QStringView(u"header"), Word::SkipDestination},
        WordEntry{QStringView(u"headerf"), Word::SkipDestination},
        WordEntry{QStringView(u"headerl"), Word::SkipDestination},
        WordEntry{QStringView(u"headerr"), Word::SkipDestination},
        WordEntry{QStringView(u"i"), Word::Italic},
        WordEntry{QStringView(u"info"), Word::SkipDestination},
        WordEntry{QStringView(u"ldblquote"), Word::Character, 0x201C},
        WordEntry{QStringView(u"line"), Word::Line},
        WordEntry{QStringView(u"listoverridetable"), Word::SkipDestination},
        WordEntry{QStringView(u"listtable"), Word::SkipDestination},
        WordEntry{QStringView(u"lquote"), Word::Character, 0x2018},
        WordEntry{QStringView(u"nonshppict"), Word::SkipDestination},
        WordEntry{QStringView(u"object"), Word::SkipDestination},
        WordEntry{QStringView(u"page"), Word::Paragraph},
        WordEntry{QStringView(u"par"), Word::Paragraph},
        WordEntry{QStringView(u"pict"), Word::SkipDestination},
        WordEntry{QStringView(u"plain"), Word::Plain},
        WordEntry{QStringView(u"pntext"), Word::SkipDestination},
        WordEntry{QStringView(u"private"), Word::SkipDestination},
        WordEntry{QStringView(u"rdblquote"), Word::Character, 0x201D},
        WordEntry{QStringView(u"red"), Word::Red},
        WordEntry{QStringView(u"revtbl"), Word::SkipDestination},
        WordEntry{QStringView(u"row"), Word::Paragraph},
        WordEntry{QStringView(u"rquote"), Word::Character, 0x2019},
        WordEntry{QStringView(u"rsidtbl"), Word::SkipDestination},
        WordEntry{QStringView(u"sect"), Word::Paragraph},
        WordEntry{QStringView(u"stylesheet"), Word::SkipDestination},
        WordEntry{QStringView(u"tab"), Word::Tab},
        WordEntry{QStringView(u"tc"), Word::SkipDestination},
        WordEntry{QStringView(u"txe"), Word::SkipDestination},
        WordEntry{QStringView(u"u"), Word::Unicode},
        WordEntry{QStringView(u"uc"), Word::UnicodeSkip},
        WordEntry{QStringView(u"ul"), Word::Underline},
        WordEntry{QStringView(u"uld"), Word::Underline},
        WordEntry{QStringView(u"uldash"), Word::Underline},
        WordEntry{QStringView(u"uldb"), Word::Underline},
        WordEntry{QStringView(u"ulnone"), Word::UnderlineNone},
        WordEntry{QStringView(u"ulth"), Word::Underline},
        WordEntry{QStringView(u"ulw"), Word::Underline},
        WordEntry{QStringView(u"ulwave"), Word::Underline},
        WordEntry{QStringView(u"xe"), Word::SkipDestination},
        WordEntry{QStringView(u"xmlnstbl"), Word::SkipDestination},
    };
    std::sort(table.begin(), table.end(), [](const WordEntry& a, const WordEntry& b) { return a.name < b.name; });
    return table;
}();

const WordEntry* findWord(QStringView name)
{
    const auto it = std::lower_bound(kWordTable.begin(), kWordTable.end(), name,
                                     [](const WordEntry& entry, QStringView key) { return entry.name < key; });
    if (it == kWordTable.end() || it->name != name)
        return nullptr;
    return &*it;
}

struct CharState
{
    int font = -1;          // -1: the default font
    int halfPoints = 0;     // 0: the document's own size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;         // 0: the automatic colour

    bool operator==(const CharState&) const = default;
};

enum class Destination { Body, Skip, FontTable, ColourTable };

struct GroupState
{
    CharState chars;
    int fallbackSkip = 1;    // \uc: characters after \uN that stand in for it
    Destination destination = Destination::Body;
};

struct Tables
{
    QHash<int, QString> fonts;
    QList<QColor> colours;    // entry 0 is the automatic colour
    int defaultFont = 0;
};

// What the parser hands on: text, breaks and the character state.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual void Text(QStringView text) = 0;
    virtual void Char(QChar c) = 0;
    virtual void Paragraph() = 0;
    virtual void Line() = 0;
    virtual void Format(const CharState& state) { (void)state; }
};

// One pass over the RTF text; never reads past its end, whatever it holds.
class Parser
{
public:
    Parser(QStringView rtf, Sink& sink, const std::atomic<bool>* stop = nullptr) : m_text(rtf), m_sink(sink), m_stop(stop) {}

    const Tables& tables() const { return m_tables; }

    void Run()
    {
        const qsizetype size = m_text.size();
        while (m_pos < size && !(m_stop && m_stop->load(std::memory_order_relaxed))) {
            const QChar c = m_text[m_pos];
            switch (c.unicode()) {
            case u'{':
                ++m_pos;
                openGroup();
                break;
            case u'}':
                ++m_pos;
                if (!closeGroup())
                    return;
                break;
            case u'\\':
                controlSequence();
                break;
            case u'\r':
            case u'\n':
                ++m_pos;
                break;
            default:
                textRun();
                break;
            }
        }
    }

private:
    GroupState& state() { return m_groups.back(); }

    void openGroup()
    {
        m_pendingSkip = 0;
        if (m_groups.size() >= kGroupDepthLimit) {
            ++m_overflow;
            return;
        }
        m_groups.append(m_groups.isEmpty() ? GroupState() : state());
    }

    // False once the outermost group has closed: the document ends there.
    bool closeGroup()
    {
        m_pendingSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return true;
        }
        if (m_groups.isEmpty())
            return true;    // a stray closing brace
        const CharState before = state().chars;
        m_groups.removeLast();
        if (m_groups.isEmpty())
            return false;
        if (state().chars != before)
            m_sink.Format(state().chars);
        return true;
    }

    bool inSkippedGroup() const { return m_groups.isEmpty() || m_groups.back().destination == Destination::Skip; }

    void textRun()
    {
        const qsizetype start = m_pos;
        const qsizetype size = m_text.size();
        while (m_pos < size) {
            const char16_t u = m_text[m_pos].unicode();
            if (u == u'{' || u == u'}' || u == u'\\' || u == u'\r' || u == u'\n')
                break;
            ++m_pos;
        }
        QStringView run = m_text.sliced(start, m_pos - start);
        if (inSkippedGroup())
            return;
        const qsizetype skipped = std::min<qsizetype>(m_pendingSkip, run.size());
        m_pendingSkip -= int(skipped);
        run = run.sliced(skipped);
        if (run.isEmpty())
            return;
        switch (state().destination) {
        case Destination::Body:
            m_sink.Text(run);
            break;
        case Destination::FontTable:
            for (QChar c : run)
                fontTableChar(c);
            break;
        case Destination::ColourTable:
            for (QChar c : run) {
                if (c == u';')
                    endColour();
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // A character from an escape: \'hh, \uN or a control symbol.
    void escapedChar(QChar c)
    {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (inSkippedGroup())
            return;
        if (state().destination == Destination::Body)
            m_sink.Char(c);
        else if (state().destination == Destination::FontTable)
            fontTableChar(c);
    }

    void fontTableChar(QChar c)
    {
        if (c == u';') {
            if (m_tables.fonts.size() < kTableLimit || m_tables.fonts.contains(m_fontNumber))
                m_tables.fonts.insert(m_fontNumber, m_fontName.trimmed());
            m_fontName.clear();
        } else {
            m_fontName += c;
        }
    }

    void endColour()
    {
        if (m_tables.colours.size() < kTableLimit)
            m_tables.colours.append(m_colourSet ? QColor(m_red, m_green, m_blue) : QColor());
        m_red = m_green = m_blue = 0;
        m_colourSet = false;
    }

    static bool isLetter(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    }

    static bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

    static int hexValue(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }

    void controlSequence()
    {
        const qsizetype size = m_text.size();
        if (m_pos + 1 >= size) {
            m_pos = size;    // a lone backslash at the end
            return;
        }
        const QChar next = m_text[m_pos + 1];
        if (isLetter(next)) {
            controlWord();
            return;
        }
        m_pos += 2;
        switch (next.unicode()) {
        case u'\'': {
            int byte = 0;
            int digits = 0;
            while (digits < 2 && m_pos < size && hexValue(m_text[m_pos]) >= 0) {
                byte = byte * 16 + hexValue(m_text[m_pos++]);
                ++digits;
            }
            if (digits == 2)
                escapedChar(From_Code_Page(*m_codePage, static_cast<unsigned char>(byte)));
            break;
        }
        case u'*':
            if (!m_groups.isEmpty())
                state().destination = Destination::Skip;
            break;
        case u'\r':
        case u'\n':
            paragraph();
            break;
        case u'~':
            escapedChar(QChar(QChar::Nbsp));
            break;
        case u'_':
            escapedChar(QChar(0x2011));
            break;
        case u'\\':
        case u'{':
        case u'}':
            escapedChar(next);
            break;
        default:
            // Optional hyphens and other symbols show nothing.
            if (m_pendingSkip > 0)
                --m_pendingSkip;
            break;
        }
    }

    void controlWord()
    {
        const qsizetype size = m_text.size();
        const qsizetype start = ++m_pos;
        while (m_pos < size && isLetter(m_text[m_pos]))
            ++m_pos;
        const QStringView name = m_text.sliced(start, m_pos - start);

        bool hasParameter = false;
        bool negative = false;
        int parameter = 0;
        if (m_pos + 1 < size && m_text[m_pos] == u'-' && isDigit(m_text[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < size && isDigit(m_text[m_pos])) {
            hasParameter = true;
            if (parameter < kParameterLimit)
                parameter = parameter * 10 + (m_text[m_pos].unicode() - u'0');
            ++m_pos;
        }
        parameter = std::min(parameter, kParameterLimit);
        if (negative)
            parameter = -parameter;
        if (m_pos < size && m_text[m_pos] == u' ')
            ++m_pos;

        const WordEntry* entry = findWord(name);
        if (entry && entry->word == Word::Binary) {
            // Raw data follows; it is skipped whole.
            m_pos = std::min<qsizetype>(size, m_pos + std::max(0, parameter));
            return;
        }
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (!entry || inSkippedGroup())
            return;
        applyWord(*entry, hasParameter, parameter);
    }

    void applyWord(const WordEntry& entry, bool hasParameter, int parameter)
    {
        GroupState& group = state();
        const bool on = !hasParameter || parameter != 0;
        const CharState before = group.chars;
        switch (entry.word) {
        case Word::SkipDestination:
            group.destination = Destination::Skip;
            return;
        case Word::FontTable:
            group.destination = Destination::FontTable;
            return;
        case Word::ColourTable:
            group.destination = Destination::ColourTable;
            return;
        case Word::DefaultFont:
            m_tables.defaultFont = parameter;
            return;
        case Word::CodePage:
            // A code page without a table keeps the default: its letters
            // come out wrong, but every escape still gives one character.
            if (const CodePage* page = Find_Code_Page(parameter))
                m_codePage = page;
            return;
        case Word::Font:
            if (group.destination == Destination::FontTable) {
                m_fontNumber = parameter;
                m_fontName.clear();
                return;
            }
            group.chars.font = parameter;
            break;
        case Word::Red:
        case Word::Green:
        case Word::Blue:
            (entry.word == Word::Red ? m_red : entry.word == Word::Green ? m_green : m_blue) = std::clamp(parameter, 0, 255);
            m_colourSet = true;
            return;
        case Word::UnicodeSkip:
            group.fallbackSkip = std::clamp(parameter, 0, kFallbackSkipLimit);
            return;
        case Word::Unicode: {
            if (!hasParameter)
                return;
            const int code = parameter < 0 ? parameter + 0x10000 : parameter;
            if (code > 0 && code <= 0xFFFF)
                escapedChar(QChar(char16_t(code)));
            m_pendingSkip = group.fallbackSkip;
            return;
        }
        default:
            break;
        }
        if (group.destination != Destination::Body)
            return;
        switch (entry.word) {
        case Word::Paragraph:
            paragraph();
            return;
        case Word::Line:
            m_sink.Line();
            return;
        case Word::Tab:
            m_sink.Char(QChar(u'\t'));
            return;
        case Word::Character:
            m_sink.Char(QChar(entry.character));
            return;
        case Word::Plain:
            group.chars = CharState();
            break;
        case Word::Bold:
            group.chars.bold = on;
            break;
        case Word::Italic:
            group.chars.italic = on;
            break;
        case Word::Underline:
            group.chars.underline = on;
            break;
        case Word::UnderlineNone:
            group.chars.underline = false;
            break;
        case Word::FontSize:
            group.chars.halfPoints = std::clamp(parameter, 0, 3276);
            break;
        case Word::Colour:
            group.chars.colour = std::max(0, parameter);
            break;
        default:
            break;
        }
        if (group.chars != before)
            m_sink.Format(group.chars);
    }

    void paragraph()
    {
        if (!inSkippedGroup() && state().destination == Destination::Body)
            m_sink.Paragraph();
    }

    QStringView m_text;
    Sink& m_sink;
    const std::atomic<bool>* m_stop;
    qsizetype m_pos = 0;
    QVarLengthArray<GroupState, 16> m_groups;
    int m_overflow = 0;
    int m_pendingSkip = 0;
    Tables m_tables;
    const CodePage* m_codePage = Find_Code_Page(kDefaultCodePage);
    int m_fontNumber = 0;
    QString m_fontName;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourSet = false;
};

class PlainTextSink : public Sink
{
public:
    explicit PlainTextSink(qsizetype capacity) { m_text.reserve(capacity); }

    void Text(QStringView text) override { m_text += text; }
    // As the document's plain text has it, a no-break space is a blank.
    void Char(QChar c) override { m_text += c == QChar::Nbsp ? QChar(u' ') : c; }
    void Paragraph() override { m_text += u'\n'; }
    void Line() override { m_text += u'\n'; }

    QString Result() { return std::move(m_text); }

private:
    QString m_text;
};

// Fills the document inside one edit block: outside one, the cursor finds
// its new on-screen place after every insertion by laying out its whole
// paragraph, which makes a paragraph of many runs quadratic to read and
// leaves a layout behind for every paragraph. Breaks past the limits are
// held in other forms and marked, so that the note writes back as it was.
class DocumentSink : public Sink
{
public:
    explicit DocumentSink(QTextDocument& document) : m_cursor(&document) { m_cursor.beginEditBlock(); }

    void SetTables(const Tables* tables) { m_tables = tables; }

    void Text(QStringView text) override { m_pending += text; }
    void Char(QChar c) override { m_pending += c; }
    void Line() override { m_pending += QChar(QChar::LineSeparator); }

    void Paragraph() override
    {
        if (m_paragraphs < kParagraphLimit) {
            flush();    // counts the breaks it holds
            if (m_paragraphs < kParagraphLimit) {
                ++m_paragraphs;
                m_lines = 0;
                startBlock(Block_Kind{}, charFormat());
                return;
            }
        }
        // Past the limit, breaks wait with the text, which the limit shapes.
        m_pending += QChar(QChar::ParagraphSeparator);
    }

    void Format(const CharState& state) override
    {
        if (state == m_state)
            return;
        flush();
        m_state = state;
    }

    void Finish()
    {
        flush();
        m_cursor.endEditBlock();
    }

private:
    // What a block's format says of the breaks around it.
    struct Block_Kind
    {
        bool joined = false;          // its line breaks stand for paragraph breaks
        bool opens_at_line = false;   // it begins at a line break

        bool operator==(const Block_Kind&) const = default;
    };

    // The characters that the cursor turns into paragraph breaks when they
    // come in text.
    static bool breaksParagraph(QChar c)
    {
        const char16_t u = c.unicode();
        return u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1;
    }

    // Puts the pending text in with its breaks counted as the cursor makes
    // them: those past the paragraph limit join their paragraphs into lines,
    // and a line past the lines a paragraph may hold starts one instead. The
    // text is kept in place, ahead of what is still to be read.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        const QTextCharFormat format = charFormat();
        m_kept = 0;
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            QChar c = m_pending[i];
            if (c == u'\r' && i + 1 < m_pending.size() && m_pending[i + 1] == u'\n')
                c = m_pending[++i];    // one break, as the cursor takes it
            if (breaksParagraph(c) && m_paragraphs < kParagraphLimit) {
                ++m_paragraphs;
                breakBlock(Block_Kind{}, format);
            } else if (breaksParagraph(c) || c == QChar::LineSeparator) {
                lineBreak(c == QChar::LineSeparator, format);
            } else {
                m_pending[m_kept++] = c;
            }
        }
        m_pending.truncate(m_kept);
        if (!m_pending.isEmpty())
            m_cursor.insertText(m_pending, format);
        m_pending.clear();
        m_kept = 0;
    }

    // A line break of the note's own, or a paragraph break held as one.
    void lineBreak(bool own, const QTextCharFormat& format)
    {
        if (++m_lines >= kLinesPerParagraph) {
            breakBlock(Block_Kind{m_paragraphs >= kParagraphLimit, own}, format);
        } else if (!own) {
            joinParagraphs(format);
            m_pending[m_kept++] = QChar::LineSeparator;
        } else if (m_block.joined) {
            insertKept(format);
            QTextCharFormat marked = format;
            marked.setProperty(kOwnLineBreak, true);
            m_cursor.insertText(QString(QChar::LineSeparator), marked);
        } else {
            m_pending[m_kept++] = QChar::LineSeparator;
        }
    }

    // A block of the kind of the one before starts in the text, as the
    // cursor starts it; any other on its own.
    void breakBlock(const Block_Kind& kind, const QTextCharFormat& format)
    {
        m_lines = 0;
        if (kind == m_block) {
            m_pending[m_kept++] = QChar::ParagraphSeparator;
            return;
        }
        insertKept(format);
        startBlock(kind, format);
    }

    void startBlock(const Block_Kind& kind, const QTextCharFormat& format)
    {
        QTextBlockFormat block;
        if (kind.joined)
            block.setProperty(kJoinedParagraphs, true);
        if (kind.opens_at_line)
            block.setProperty(kOpensAtLineBreak, true);
        m_cursor.insertBlock(block, format);
        m_block = kind;
    }

    // The block takes paragraphs joined into lines from here on: the line
    // breaks it already holds are marked as its own.
    void joinParagraphs(const QTextCharFormat& format)
    {
        if (m_block.joined)
            return;
        insertKept(format);
        const QTextBlock block = m_cursor.block();
        const QString text = block.text();
        QTextCharFormat own;
        own.setProperty(kOwnLineBreak, true);
        for (qsizetype at = text.indexOf(QChar::LineSeparator); at >= 0; at = text.indexOf(QChar::LineSeparator, at + 1)) {
            QTextCursor line(m_cursor.document());
            line.setPosition(block.position() + int(at));
            line.setPosition(block.position() + int(at) + 1, QTextCursor::KeepAnchor);
            line.mergeCharFormat(own);
        }
        QTextBlockFormat joined;
        joined.setProperty(kJoinedParagraphs, true);
        m_cursor.mergeBlockFormat(joined);
        m_block.joined = true;
    }

    // Puts in the text kept so far, ahead of a break of its own.
    void insertKept(const QTextCharFormat& format)
    {
        if (m_kept == 0)
            return;
        m_cursor.insertText(m_pending.first(m_kept), format);
        m_kept = 0;
    }

    QTextCharFormat charFormat() const
    {
        QTextCharFormat format;
        const int font = m_state.font >= 0 ? m_state.font : m_tables->defaultFont;
        const QString family = m_tables->fonts.value(font);
        if (!family.isEmpty())
            format.setFontFamilies({family});
        if (m_state.halfPoints > 0)
            format.setFontPointSize(m_state.halfPoints / 2.0);
        if (m_state.bold)
            format.setFontWeight(QFont::Bold);
        if (m_state.italic)
            format.setFontItalic(true);
        if (m_state.underline)
            format.setFontUnderline(true);
        const QColor colour = m_tables->colours.value(m_state.colour);
        if (m_state.colour > 0 && colour.isValid())
            format.setForeground(colour);
        return format;
    }

    QTextCursor m_cursor;
    const Tables* m_tables = nullptr;
    CharState m_state;
    QString m_pending;
    qsizetype m_kept = 0;    // characters of m_pending kept while it is put in
    int m_paragraphs = 0;
    int m_lines = 0;    // line breaks in the paragraph being filled
    Block_Kind m_block;  // of the paragraph being filled
};

qsizetype rtfStart(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.sliced(i).startsWith(u"{\\rtf") ? i : -1;
}

// Plain text goes through the same sink, so its paragraphs are bounded too.
void fill(QStringView text, QTextDocument& document, const std::atomic<bool>* stop)
{
    DocumentSink sink(document);
    const qsizetype start = rtfStart(text);
    if (start < 0) {
        const Tables none;
        sink.SetTables(&none);
        sink.Text(text);
        sink.Finish();
        return;
    }
    Parser parser(text.sliced(start), sink, stop);
    sink.SetTables(&parser.tables());
    parser.Run();
    sink.Finish();
}

} // namespace

bool Is_Rtf(QStringView text)
{
    return rtfStart(text) >= 0;
}

void Read(QStringView rtf, QTextDocument& document, const std::atomic<bool>* stop)
{
    // Loading a note is no edit to undo, and an undo record per insertion
    // would only cost memory.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // A document without a page size is not laid out as it fills. Given its
    // size back, it is laid out as a whole new text: the first screen at
    // once, the rest in steps as the event loop runs, instead of all of it,
    // in one pass, before the note shows.
    const QSizeF page = document.pageSize();
    document.setPageSize(QSizeF(0, 0));
    document.clear();
    fill(rtf, document, stop);
    document.setPageSize(page);
    document.setUndoRedoEnabled(undo);
}

QString Plain_Text(QStringView rtf, const std::atomic<bool>* stop)
{
    const qsizetype start = rtfStart(rtf);
    if (start < 0)
        return rtf.toString();
    PlainTextSink sink(rtf.size());
    Parser parser(rtf.sliced(start), sink, stop);
    parser.Run();
    return sink.Result();
}

} // namespace Rtf
