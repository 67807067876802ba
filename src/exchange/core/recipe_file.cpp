#include "exchange/core/recipe_file.h"

#include "fields/number_text.h"
#include "fields/value_validators.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace RecipeFile {
namespace {

constexpr Qt::CaseSensitivity kAnyCase = Qt::CaseInsensitive;
const QLatin1String kStatementStart("INSERT INTO");
// A longer time is no preparation time but a slip of the pen.
constexpr double kLongestMinutes = 99 * 60 + 59;

bool Is_One_Of(const QString& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return text.compare(QLatin1String(word), kAnyCase) == 0; });
}

// Every occurrence replaced in one pass over the text, however many there
// are (a replacement in place moves the rest of the text again and again).
QString Replaced(const QString& text, QStringView before, QStringView after, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    qsizetype at = text.indexOf(before, 0, cs);
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype from = 0;
    for (; at >= 0; at = text.indexOf(before, from, cs)) {
        out.append(QStringView(text).sliced(from, at - from));
        out.append(after);
        from = at + before.size();
    }
    out.append(QStringView(text).sliced(from));
    return out;
}

// Each quoted value of a statement on a line of its own, fractions and
// degrees in plain letters, and an escaped apostrophe kept as a backquote
// so that taking the quotes away leaves it.
QString Values_On_Lines(QString text)
{
    text = Replaced(text, u"\r\n", u"\n");
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text = Replaced(text, u"\n'", u"'");
    text = Replaced(text, u"VALUES('", u"VALUES(\n'", kAnyCase);
    text = Replaced(text, u"',", u"',\n");
    static const std::pair<char16_t, const char16_t*> fractions[] = {
        {u'\u2153', u"1/3"}, {u'\u2154', u"2/3"}, {u'\u215B', u"1/8"}, {u'\u00BC', u"1/4"}, {u'\u215C', u"3/8"},
        {u'\u00BD', u"1/2"}, {u'\u215D', u"5/8"}, {u'\u00BE', u"3/4"}, {u'\u215E', u"7/8"},
    };
    for (const auto& [fraction, digits] : fractions)
        text = Replaced(text, QStringView(&fraction, 1), digits);
    text = Replaced(text, u"\u00B0", u"deg. ");
    return Replaced(text, u"''", u"`");
}

// Section headings go: "Ingredients" (and a lone comma left of a value)
// entirely, "Directions" and "Preparation" as the empty line that starts
// the directions.
QStringList Without_Headings(const QStringList& lines)
{
    QStringList kept;
    kept.reserve(lines.size());
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (Is_One_Of(text, {"ingredients", "ingredients:", ","}))
            continue;
        kept << (Is_One_Of(text, {"preparation", "preparation:", "directions", "directions:"}) ? QString() : line);
    }
    return kept;
}

QString Without_Trailing_Comma(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text.trimmed();
}

QString Unquoted(QString text)
{
    text.remove(QLatin1Char('\''));
    return text;
}

QString Backquotes_As_Apostrophes(QString text)
{
    text.replace(QLatin1Char('`'), QLatin1Char('\''));
    return text;
}

bool Is_Time_Line(const QString& line)
{
    return line.contains(QLatin1String("time"), kAnyCase)
        && (line.startsWith(QLatin1String("prep"), kAnyCase) || line.startsWith(QLatin1String("cook"), kAnyCase)
            || line.startsWith(QLatin1String("total"), kAnyCase));
}

bool Is_Servings_Line(const QString& line)
{
    const qsizetype at = line.indexOf(QLatin1String("serves"), 0, kAnyCase);
    return at == 0 || at == 1;
}

// "Serves: 4, generously" gives "4 generously".
QString Servings(QString line)
{
    line.replace(QLatin1Char(':'), QLatin1Char(' '));
    line.remove(QLatin1Char(','));
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : line.sliced(blank).trimmed();
}

QRegularExpression Whole_Word(const char* word)
{
    return QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(QLatin1String(word))
                                  + QStringLiteral("(?!\\w)"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

// Abbreviations spelt out where they stand as words of their own: "tea."
// stays tea.
QString Abbreviations_Spelt_Out(QString directions)
{
    static const std::pair<QRegularExpression, QString> abbreviations[] = {
        {Whole_Word("approx."), QStringLiteral("approx")},
        {Whole_Word("pkg."), QStringLiteral("package")},
        {Whole_Word("pkgs."), QStringLiteral("packages")},
        {Whole_Word("ea."), QStringLiteral("each")},
    };
    for (const auto& [pattern, full] : abbreviations)
        directions.replace(pattern, full);
    return directions;
}

bool Is_Number(const QString& text)
{
    return NumberText::Is_Numeric(text.trimmed());
}

// One sentence a line, without the step numbers between them.
QString One_Sentence_A_Line(const QString& directions)
{
    QStringList sentences = directions.split(QLatin1String(". "));
    sentences.removeIf(Is_Number);
    QStringList lines = sentences.join(QLatin1String(".\n")).split(QLatin1Char('\n'));
    lines.removeIf(Is_Number);
    return lines.join(QLatin1Char('\n'));
}

void Drop_Leading_Empty_Lines(QStringList& lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
}

Recipe Make_Recipe(const QString& category, const QString& title, const QString& body)
{
    Recipe recipe;
    const QString plain_title = Without_Trailing_Comma(Unquoted(title));
    QStringList lines = Unquoted(body).trimmed().split(QLatin1Char('\n'));
    Drop_Leading_Empty_Lines(lines);
    if (!lines.isEmpty() && lines.first().trimmed().compare(plain_title, kAnyCase) == 0) {
        lines.removeFirst();
        Drop_Leading_Empty_Lines(lines);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    QString ingredients;
    QString directions;
    bool in_directions = false;
    for (const QString& line : std::as_const(lines)) {
        const QString text = line.trimmed();
        if (text.isEmpty())
            in_directions = true;
        else if (!in_directions)
            ingredients += text + QLatin1Char('\n');
        else if (Is_Time_Line(text))
            recipe.prep_time = Prep_Time(text);
        else if (Is_Servings_Line(text))
            recipe.servings = Backquotes_As_Apostrophes(Servings(text));
        else
            directions += text + QLatin1Char(' ');
    }

    recipe.title = Backquotes_As_Apostrophes(Module1::Title_Case_Words(plain_title));
    recipe.category = Backquotes_As_Apostrophes(Module1::Title_Case_Words(Without_Trailing_Comma(Unquoted(category))));
    recipe.ingredients = Backquotes_As_Apostrophes(Without_Trailing_Comma(ingredients));
    recipe.directions = Backquotes_As_Apostrophes(
        One_Sentence_A_Line(Abbreviations_Spelt_Out(Without_Trailing_Comma(directions))));
    return recipe;
}

// The number as two digits at least, rounded, a minus kept.
QString Two_Digits(double value)
{
    const double rounded = std::isfinite(value) ? std::clamp(std::round(value), -1e15, 1e15) : 0.0;
    const QString digits = QString::number(qint64(std::fabs(rounded))).rightJustified(2, QLatin1Char('0'));
    return rounded < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

QVector<Recipe> Read_Recipes(QString file_text)
{
    const QStringList lines = Without_Headings(Values_On_Lines(std::move(file_text)).split(QLatin1Char('\n')));

    // A block is its category line, its title line and its body; the lines
    // before the first statement have no category line.
    QVector<Recipe> recipes;
    QString category;
    QString title;
    QString body;
    bool has_category = true;
    bool has_title = false;
    // Set by the first body line that holds anything, and kept: it passes
    // over a heading of the file without a recipe under it.
    bool body_read = false;
    const auto finish_block = [&] {
        if (has_title && body_read)
            recipes << Make_Recipe(category, title, body);
    };
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (text.startsWith(kStatementStart, kAnyCase)) {
            finish_block();
            category.clear();
            title.clear();
            body.clear();
            has_category = false;
            has_title = false;
        } else if (!has_category) {
            category = text;
            has_category = true;
        } else if (!has_title) {
            title = text;
            has_title = true;
        } else if (!text.endsWith(QLatin1String(");"))) {
            body += text + QLatin1Char('\n');
            body_read = body_read || !text.isEmpty();
        }
    }
    finish_block();
    return recipes;
}

QString Prep_Time(const QString& time_line)
{
    const qsizetype colon = time_line.indexOf(QLatin1Char(':'));
    QString time = (colon < 0 ? time_line : time_line.sliced(colon + 1)).trimmed();
    if (time.contains(QLatin1String("hours"), kAnyCase))
        time.replace(QLatin1String("hours"), QLatin1String(":"), kAnyCase);
    else if (time.contains(QLatin1String("hour"), kAnyCase))
        time.replace(QLatin1String("hour"), QLatin1String(":"), kAnyCase);
    const qsizetype minutes_word = time.indexOf(QLatin1String("min"), 0, kAnyCase);
    if (minutes_word >= 0)
        time.truncate(minutes_word);
    if (!time.contains(QLatin1Char(':')))
        time = QLatin1String("00:") + Two_Digits(NumberText::Value(time));
    if (time.endsWith(QLatin1Char(':')))
        time += QLatin1String("00");
    time.removeIf([](QChar c) { return c.isSpace(); });
    const qsizetype dash = time.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        time.remove(0, dash + 1);

    // Hours before the colon, minutes after it, the minutes of a whole hour
    // and more carried into the hours.
    const qsizetype hours_end = time.indexOf(QLatin1Char(':'));
    const double hours = hours_end < 0 ? 0.0 : NumberText::Value(QStringView(time).first(hours_end));
    const double minutes = NumberText::Value(hours_end < 0 ? QStringView(time) : QStringView(time).sliced(hours_end + 1));
    double total = hours * 60 + minutes;
    if (!std::isfinite(total) || total < 0)
        total = 0;
    const int whole = int(std::lround(std::min(total, kLongestMinutes)));
    return Two_Digits(whole / 60) + Two_Digits(whole % 60);
}

} // namespace RecipeFile
