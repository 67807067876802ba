#include "exchange/core/recipe_file.h"

#include "fields/number_text.h"
#include "fields/value_validators.h"

#include <QRegularExpression>
#include <QStringTokenizer>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace RecipeFile {
namespace {

constexpr Qt::CaseSensitivity kAnyCase = Qt::CaseInsensitive;
const QLatin1String kStatementStart("INSERT INTO");
// A longer time is no preparation time but a slip of the pen.
constexpr double kLongestMinutes = 99 * 60 + 59;

bool Is_One_Of(QStringView text, std::initializer_list<const char*> words)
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

// The letters that stand for a vulgar fraction or the degree sign; none
// for any other character.
const char16_t* Plain_Letters(QChar c)
{
    switch (c.unicode()) {
    case u'\u2153': return u"1/3";
    case u'\u2154': return u"2/3";
    case u'\u215B': return u"1/8";
    case u'\u00BC': return u"1/4";
    case u'\u215C': return u"3/8";
    case u'\u00BD': return u"1/2";
    case u'\u215D': return u"5/8";
    case u'\u00BE': return u"3/4";
    case u'\u215E': return u"7/8";
    case u'\u00B0': return u"deg. ";
    default: return nullptr;
    }
}

// Fractions and degrees in plain letters, in one pass over the text.
QString With_Plain_Letters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (const char16_t* letters = Plain_Letters(c))
            out.append(QStringView(letters));
        else
            out.append(c);
    }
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
    text = With_Plain_Letters(text);
    return Replaced(text, u"''", u"`");
}

// What a section heading line is: "Ingredients" (and a lone comma left of
// a value) goes entirely, "Directions" and "Preparation" stay as the empty
// line that starts the directions.
enum class Heading { None, Dropped, Directions };

Heading Heading_Of(QStringView line)
{
    if (Is_One_Of(line, {"ingredients", "ingredients:", ","}))
        return Heading::Dropped;
    if (Is_One_Of(line, {"preparation", "preparation:", "directions", "directions:"}))
        return Heading::Directions;
    return Heading::None;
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

// The start is looked at first: a long line is searched only when it may
// be one.
bool Is_Time_Line(QStringView line)
{
    return (line.startsWith(QLatin1String("prep"), kAnyCase) || line.startsWith(QLatin1String("cook"), kAnyCase)
            || line.startsWith(QLatin1String("total"), kAnyCase))
        && line.contains(QLatin1String("time"), kAnyCase);
}

// "serves" at the first or second character.
bool Is_Servings_Line(QStringView line)
{
    const QLatin1String serves("serves");
    return line.first(std::min(line.size(), serves.size() + 1)).contains(serves, kAnyCase);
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

bool Is_Number(QStringView text)
{
    return NumberText::Is_Numeric(text.trimmed());
}

// One sentence a line, without the step numbers between them. The
// directions are one line: their lines were joined by blanks.
QString One_Sentence_A_Line(const QString& directions)
{
    QString lines;
    lines.reserve(directions.size());
    bool first = true;
    for (QStringView sentence : QStringTokenizer(directions, u". ")) {
        if (Is_Number(sentence))
            continue;
        if (!first)
            lines.append(u".\n");
        first = false;
        lines.append(sentence);
    }
    return lines;
}

// One recipe made from the lines of its statement as they come, each
// read once: the title line again at the top goes, the lines up to the
// first empty one are the ingredients, the rest the directions with their
// time and servings lines.
class Recipe_Body
{
public:
    Recipe_Body(QString category, const QString& title)
        : m_category(std::move(category))
        , m_title(Without_Trailing_Comma(Unquoted(title)))
    {
    }

    void Add_Line(QStringView line)
    {
        QString unquoted;
        if (line.contains(u'\'')) {
            unquoted = Unquoted(line.toString());
            line = unquoted;
        }
        line = line.trimmed();
        if (m_place == Place::Top || m_place == Place::Below_Title) {
            if (line.isEmpty())
                return;
            const bool title_again = m_place == Place::Top && line.compare(m_title, kAnyCase) == 0;
            m_place = title_again ? Place::Below_Title : Place::Ingredients;
            if (title_again)
                return;
        }
        if (line.isEmpty()) {
            m_place = Place::Directions;
        } else if (m_place == Place::Ingredients) {
            m_ingredients.append(line);
            m_ingredients.append(QLatin1Char('\n'));
        } else if (Is_Time_Line(line)) {
            m_recipe.prep_time = Prep_Time(line.toString());
        } else if (Is_Servings_Line(line)) {
            m_recipe.servings = Backquotes_As_Apostrophes(Servings(line.toString()));
        } else {
            m_directions.append(line);
            m_directions.append(QLatin1Char(' '));
        }
    }

    Recipe Finish() &&
    {
        m_recipe.title = Backquotes_As_Apostrophes(Module1::Title_Case_Words(m_title));
        m_recipe.category =
            Backquotes_As_Apostrophes(Module1::Title_Case_Words(Without_Trailing_Comma(Unquoted(m_category))));
        m_recipe.ingredients = Backquotes_As_Apostrophes(Without_Trailing_Comma(std::move(m_ingredients)));
        m_recipe.directions = Backquotes_As_Apostrophes(
            One_Sentence_A_Line(Abbreviations_Spelt_Out(Without_Trailing_Comma(std::move(m_directions)))));
        return std::move(m_recipe);
    }

private:
    enum class Place { Top, Below_Title, Ingredients, Directions };
    QString m_category;
    QString m_title;
    Place m_place = Place::Top;
    QString m_ingredients;
    QString m_directions;
    Recipe m_recipe;
};

// The recipes of the file's lines as they come. A block is its category
// line, its title line and its body; the lines before the first statement
// have no category line.
class Recipe_Lines
{
public:
    void Add_Line(QStringView line)
    {
        QStringView text = line.trimmed();
        const Heading heading = Heading_Of(text);
        if (heading == Heading::Dropped)
            return;
        if (heading == Heading::Directions)
            text = QStringView();
        if (text.startsWith(kStatementStart, kAnyCase)) {
            Finish_Block();
            m_category.clear();
            m_has_category = false;
        } else if (!m_has_category) {
            m_category = text.toString();
            m_has_category = true;
        } else if (!m_body) {
            m_body.emplace(m_category, text.toString());
        } else if (!text.endsWith(u");")) {
            m_body->Add_Line(text);
            m_body_read = m_body_read || !text.isEmpty();
        }
    }

    QVector<Recipe> Recipes() &&
    {
        Finish_Block();
        return std::move(m_recipes);
    }

private:
    void Finish_Block()
    {
        if (m_body && m_body_read)
            m_recipes << std::move(*m_body).Finish();
        m_body.reset();
    }

    QVector<Recipe> m_recipes;
    QString m_category;
    bool m_has_category = true;
    // From the title line on.
    std::optional<Recipe_Body> m_body;
    // Set by the first body line that holds anything, and kept: it passes
    // over a heading of the file without a recipe under it.
    bool m_body_read = false;
};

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
    const QString text = Values_On_Lines(std::move(file_text));
    Recipe_Lines recipes;
    for (QStringView line : QStringTokenizer(text, u'\n'))
        recipes.Add_Line(line);
    return std::move(recipes).Recipes();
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
