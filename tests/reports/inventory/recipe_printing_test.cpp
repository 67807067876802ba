#include "recipe_fixture.h"

#include "reports/inventory/recipe_routines.h"

#include <QDir>
#include <QRegularExpression>
#include <map>

using Item = Recorded_Drawing::Item;

namespace {

bool Is_Red_Pixel(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

bool Is_Page_Number(const Item& item)
{
    return item.kind == Item::Text && item.text.startsWith(QStringLiteral("Page : "));
}

// Nothing of a page is drawn below the top of the page number at its foot:
// every text, line, frame and photo stays in the box.
void Expect_In_The_Box(const Recorded_Drawing& drawing)
{
    std::map<int, double> number_top;
    for (const Item& item : drawing.items)
        if (Is_Page_Number(item))
            number_top[item.page] = item.rect.top();
    ASSERT_EQ(int(number_top.size()), drawing.pages);
    for (const Item& item : drawing.items) {
        if (Is_Page_Number(item))
            continue;
        const double bottom = item.kind == Item::Line ? std::max(item.line.y1(), item.line.y2()) : item.rect.bottom();
        EXPECT_LE(bottom, number_top[item.page] + 0.5)
            << "kind " << item.kind << " \"" << item.text.left(30).toStdString() << "\" on page " << item.page;
    }
}

// The page a text is first drawn on (0: never).
int Page_Of(const Recorded_Drawing& drawing, const QString& text)
{
    const Item* item = drawing.Find_Text(text);
    return item ? item->page : 0;
}

} // namespace

TEST_F(RecipeTest, RecipeWithPhotoRunsOverOntoAContinuationPage)
{
    QString directions = Numbered(QStringLiteral("%1. Stir pot %1 slowly and taste it, then stir it once more."), 40);
    directions += QStringLiteral("\nStep 1. Mix.\nNotes: serve cold\nNOTE keep it cool");
    Add_Recipe(3, {QStringLiteral("Sam`s onion soup"), QStringLiteral("A rich soup for cold days."), QStringLiteral("Soup"),
                   QStringLiteral("French"), QStringLiteral("4"), QStringLiteral("0130"), QStringLiteral("Sam"),
                   Stored_Photo(400, 320, Qt::red), QStringLiteral("*Soup\n1 1/2 cups flour\n2 onions"), directions});
    modREPORTS::PRINT_Recipe(3);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("recipe_two_pages"));
    ASSERT_EQ(Pdf::Pages(Printout()), 2);
    const QStringList pages = Pdf::Page_Texts(Printout());
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Sam's onion soup")));
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page : %1").arg(page + 1)));
        EXPECT_FALSE(pages[page].contains(QLatin1Char('`')));
    }
    for (const char* text : {"A rich soup", "Ingredients", "Directions", "1 ½ cups flour", "Prep Time :01:30",
                             "Servings :4", "Category :Soup", "From :Sam"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Directions (cont.)")));
    const QString text = pages.join(QString());
    // Numbered in order whatever the user typed; "Step 1." keeps its words.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b1\\.\\s+Stir pot 1 "))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b40\\.\\s+Stir pot 40 "))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b41\\.\\s+Step 1\\. Mix\\."))));
    // The first "Notes" line starts the notes, unnumbered; a later one is a note.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Notes")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n\\s*serve cold"))));
    EXPECT_TRUE(text.contains(QStringLiteral("NOTE keep it cool")));

    // The photo lies in the column of the right-hand 2.5 inches of the box
    // (the box ends a quarter inch from the paper's edge), 2 inches high,
    // its top at the banner's; the field lines start under it.
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const double band_top = Pdf::Find_Word(words, QStringLiteral("Ingredients"), 1).y_min;
    const QImage page = Pdf::First_Page(
        Printout(), 72, QDir(TestEnvironment::Snapshot_Folder()).filePath(QStringLiteral("recipe_photo")));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(Is_Red_Pixel(page.pixel(int(7.0 * 72), int(band_top + 72))));
    EXPECT_TRUE(Is_Red_Pixel(page.pixel(int(5.8 * 72), int(band_top + 130))));
    EXPECT_FALSE(Is_Red_Pixel(page.pixel(int(5.7 * 72), int(band_top + 72))));
    EXPECT_FALSE(Is_Red_Pixel(page.pixel(int(7.0 * 72), int(band_top + 150))));
    EXPECT_GT(Pdf::Find_Word(words, QStringLiteral("Category"), 1).y_min, band_top + 140);
    EXPECT_GT(Pdf::Find_Word(words, QStringLiteral("Category"), 1).x_min, 5.75 * 72);
}

TEST_F(RecipeTest, ContentsPagesFromFiveRecipesOn)
{
    Add_Simple(1, QStringLiteral("Bread"), QStringLiteral("Baking"), QString());
    Add_Simple(2, QStringLiteral("Lasagne"), QStringLiteral("Pasta"), QStringLiteral("Italian"));
    Add_Simple(3, QStringLiteral("Ravioli"), QStringLiteral("PASTA"), QStringLiteral("Italian"));
    Add_Simple(4, QString(), QStringLiteral("Soup"), QStringLiteral("French"));
    const struct
    {
        int recipes;
        int pages;
    } cases[] = {{4, 4}, {5, 6}};
    for (const auto& c : cases) {
        if (c.recipes == 5)
            Add_Recipe(5, {QString(), QStringLiteral("Rich broth"), QStringLiteral("Soup"), QStringLiteral("French"),
                           QString(), QString(), QString(), QString(), QString(), QString()});
        modREPORTS::PRINT_Recipe(-1);
        ASSERT_TRUE(Printed());
        ASSERT_EQ(Pdf::Pages(Printout()), c.pages) << c.recipes;
        const QStringList pages = Pdf::Page_Texts(Printout());
        EXPECT_EQ(pages.last().contains(QStringLiteral("Table of Contents")), c.recipes >= 5) << c.recipes;
    }
    Keep(QStringLiteral("cookbook_contents"));
    const QString contents = Pdf::Page_Texts(Printout()).last();
    EXPECT_TRUE(contents.contains(QStringLiteral("Page : 6")));
    // Pasta and PASTA share their category line; the empty cuisine is
    // "Not Specified", an untitled recipe is listed by its description.
    EXPECT_EQ(contents.count(QStringLiteral("Category :")), 3);
    EXPECT_EQ(contents.count(QStringLiteral("Cuisine :")), 3);
    EXPECT_TRUE(contents.contains(QStringLiteral("Cuisine : Not Specified")));
    EXPECT_TRUE(contents.contains(QStringLiteral("<< no title provided >>")));
    EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("Rich broth\\s+5\\b"))));
    EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("Bread\\s+1\\b"))));
    // In category, cuisine and title order: PASTA sorts before Pasta.
    EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("Ravioli\\s+2\\b"))));
}

TEST_F(RecipeTest, ContentsEntryTooLongForItsLinePutsThePageNumberUnderIt)
{
    for (int id = 1; id <= 5; ++id)
        Add_Simple(id, QStringLiteral("Plain dish %1").arg(QChar(u'A' + id)), QStringLiteral("Main"));
    Add_Simple(6, QStringLiteral("A very long title ") + QStringLiteral("with many more words ").repeated(8),
               QStringLiteral("Aaa"));
    modREPORTS::PRINT_Recipe(-1);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("cookbook_long_title"));
    ASSERT_EQ(Pdf::Pages(Printout()), 7);
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const Pdf::Word title = Pdf::Find_Word(words, QStringLiteral("very"), 7);
    const Pdf::Word number = Pdf::Find_Word(words, QStringLiteral("1"), 7);
    EXPECT_GT(number.y_min, title.y_max + 12);
    EXPECT_GT(number.x_min, 7.5 * 72);
    // Nothing reaches the page number at the bottom.
    const Pdf::Word page_number = Pdf::Find_Word(words, QStringLiteral("7"), 7);
    for (const Pdf::Word& word : words)
        if (word.page == 7 && word.y_min < page_number.y_min - 1) {
            EXPECT_LT(word.x_max, 8.25 * 72 + 1) << word.text.toStdString();
        }
}

TEST_F(RecipeTest, OpenCookbookPrintsItsMembersWhateverItsName)
{
    Add_Simple(1, QStringLiteral("Bread"));
    Add_Simple(2, QStringLiteral("Cake"));
    Add_Simple(3, QStringLiteral("Apple pie"));
    const QString cookbook = QStringLiteral("Mom's best");
    Add_To_Cookbook(cookbook, 1);
    Add_To_Cookbook(cookbook, 3);
    Module1::Set_Current_List(cookbook);
    modREPORTS::PRINT_Recipe(-1);
    ASSERT_TRUE(Printed());
    EXPECT_TRUE(messages.Messages().isEmpty());
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Apple pie")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Bread")));

    Module1::Set_Current_List(QString());
    modREPORTS::PRINT_Recipe(-1);
    EXPECT_EQ(Pdf::Pages(Printout()), 3);
}

// A mailing list opened in the contacts is no cookbook: over the recipes
// every recipe prints. An empty cookbook prints nothing and says so.
TEST_F(RecipeTest, OnlyACookbookNarrowsTheRecipes)
{
    Add_Simple(1, QStringLiteral("Bread"));
    Add_Simple(2, QStringLiteral("Cake"));
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    Module1::Set_Current_List(QStringLiteral("FRIENDS"));
    Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
    modREPORTS::PRINT_Recipe(-1);
    ASSERT_TRUE(Printed());
    EXPECT_EQ(Pdf::Pages(Printout()), 2);

    Add_To_Cookbook(QStringLiteral("EMPTY"), -999);
    Module1::Set_Current_List(QStringLiteral("EMPTY"));
    modREPORTS::PRINT_Recipe(-1);
    EXPECT_EQ(printer.Jobs(), 2);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Nothing to print^The cookbook 'EMPTY' has no recipes.")});
}

TEST_F(RecipeTest, JobWithNothingToDrawLeavesNoPrintout)
{
    Add_Simple(1, QStringLiteral("Bread"));
    modREPORTS::PRINT_Recipe(99);
    EXPECT_EQ(printer.Jobs(), 1);
    EXPECT_FALSE(Printed());

    Module1::src_table = QStringLiteral("zsys_category_display");
    printer.Cancel();
    modREPORTS::PRINT_Recipe(1);
    EXPECT_EQ(printer.Jobs(), 2);
    EXPECT_FALSE(Printed());
    EXPECT_EQ(Module1::src_table, QStringLiteral("zsys_category_display"));
}

TEST_F(RecipeTest, PhotoThatDoesNotDecodePrintsAsNoPhoto)
{
    Stored_Recipe recipe{QStringLiteral("Bread"), QString(), QStringLiteral("Baking"), QString(), QString(),
                         QString(), QString(), QStringLiteral("bm90IGEgcGljdHVyZQ=="), QStringLiteral("flour"),
                         QStringLiteral("Bake.")};
    Add_Recipe(1, recipe);
    modREPORTS::PRINT_Recipe(1);
    ASSERT_TRUE(Printed());
    const QString text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(QStringLiteral("Category :Baking")));
    EXPECT_TRUE(text.contains(QStringLiteral("flour")));
}

TEST_F(RecipeTest, SnapshotOfARecipeRecordPrintsThatRecipe)
{
    Add_Simple(1, QStringLiteral("Bread"));
    Add_Simple(2, QStringLiteral("Cake"));
    modREPORTS::Register_Recipe_Routines();
    ASSERT_TRUE(Report_Routines::Run(QString::fromLatin1(Report_Routines::kRecipe), 2));
    ASSERT_TRUE(Printed());
    const QString text = Pdf::Text(Printout());
    EXPECT_TRUE(text.contains(QStringLiteral("Cake")));
    EXPECT_FALSE(text.contains(QStringLiteral("Bread")));
    ASSERT_EQ(printer.Requests().size(), 1u);
    EXPECT_EQ(printer.Requests()[0].orientation, QPageLayout::Portrait);
}

// 500 ingredients and some twenty pages of directions, one of them a single
// paragraph longer than a page: every line is printed, on the pages and
// above their page numbers.
TEST_F(RecipeTest, LongIngredientListAndDirectionsStayOnThePages)
{
    QString directions = Numbered(QStringLiteral("%1. Stir the pot and wait for a minute before the next step."), 600);
    directions += QLatin1Char('\n') + QStringLiteral("Keep stirring the big pot. ").repeated(900) + QStringLiteral("Done.");
    Add_Recipe(1, {QStringLiteral("Feast"), QString(), QStringLiteral("Party"), QString(), QString(), QString(),
                   QString(), Stored_Photo(300, 300, Qt::blue), Numbered(QStringLiteral("ingredient %1"), 500),
                   directions});
    modREPORTS::PRINT_Recipe(1);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("recipe_long"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    EXPECT_GT(pages.size(), 20);
    const QString text = pages.join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Ingredients (cont.)")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("ingredient 500\\b"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b600\\.\\s+Stir"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Done.")));
    EXPECT_EQ(text.count(QStringLiteral("Keep stirring")), 900);

    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    QMap<int, double> number_top;
    for (const Pdf::Word& word : words)
        if (word.text == QStringLiteral("Page"))
            number_top[word.page] = word.y_min;
    ASSERT_EQ(number_top.size(), pages.size());
    for (const Pdf::Word& word : words)
        if (word.text != QStringLiteral("Page") && word.text != QStringLiteral(":")
            && word.text != QString::number(word.page)) {
            ASSERT_LT(word.y_max, number_top[word.page] + 1) << word.text.toStdString() << " on " << word.page;
        }
}

TEST_F(RecipeTest, FieldValueTooWideForItsLineGoesUnderItsLabel)
{
    Add_Recipe(1, {QStringLiteral("Bread"), QString(), QStringLiteral("Baking"), QString(), QString(), QString(),
                   QStringLiteral("Grandmother Rosalind of the old farmhouse down by the river"), QString(),
                   QStringLiteral("flour"), QStringLiteral("Bake.")});
    modREPORTS::PRINT_Recipe(1);
    ASSERT_TRUE(Printed());
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const Pdf::Word category = Pdf::Find_Word(words, QStringLiteral("Category"));
    const Pdf::Word from = Pdf::Find_Word(words, QStringLiteral("From"));
    const Pdf::Word value = Pdf::Find_Word(words, QStringLiteral("Grandmother"));
    const Pdf::Word last = Pdf::Find_Word(words, QStringLiteral("river"));
    // A value that fits stays on its label's line.
    EXPECT_NEAR(Pdf::Find_Word(words, QStringLiteral(":Baking")).y_min, category.y_min, 1);
    EXPECT_GT(value.y_min, from.y_min + 10);
    EXPECT_GT(value.x_min, from.x_min);
    EXPECT_LT(value.x_min, from.x_max);
    EXPECT_GT(last.y_min, value.y_min + 10);
    EXPECT_LT(last.x_max, 8.25 * 72 + 1);
}

// The head of a recipe never runs below the box: the photo, whole, and the
// field lines beside the ingredients follow the description on its last
// page when they fit there, and start the next page under "Ingredients
// (cont.)" when they do not; a description longer than a page goes on
// over the following pages. The contents give the recipe's first page.
TEST_F(RecipeTest, HeadGoesOnOverThePagesItNeeds)
{
    const struct
    {
        int sentences;            // of the description
        int column_page;          // where the photo column is
        const char* banner;       // over it
    } cases[] = {
        {1, 1, "Ingredients"},
        {130, 2, "Ingredients (cont.)"},
        {210, 2, "Ingredients"},
        {290, 3, "Ingredients (cont.)"},
    };
    for (const auto& c : cases) {
        Run(QStringLiteral("DELETE FROM RECIPES"));
        QStringList sentences;
        for (int n = 1; n <= c.sentences; ++n)
            sentences << QStringLiteral("Simmer%1 the chowder slowly.").arg(n);
        Add_Recipe(1, {QStringLiteral("Chowder"), sentences.join(QLatin1Char(' ')), QStringLiteral("Aaa"),
                       QStringLiteral("French"), QStringLiteral("4"), QStringLiteral("0130"), QStringLiteral("Sam"),
                       Stored_Photo(400, 320, Qt::red), QStringLiteral("*Soup\n2 onions"),
                       QStringLiteral("Boil.")});
        for (int id = 2; id <= 5; ++id)
            Add_Simple(id, QStringLiteral("Dish %1").arg(id), QStringLiteral("Main"));
        Recording_Print_Job recording;
        modREPORTS::PRINT_Recipe(-1);
        const Recorded_Drawing& drawing = recording.Drawing();
        const std::string name = std::to_string(c.sentences) + " sentences";
        Expect_In_The_Box(drawing);
        Keep_Pdf(QStringLiteral("recipe_head_%1").arg(c.sentences), -1);

        // Every sentence once, in order, and each on the same page as the
        // one before it or the next.
        const QStringList texts = drawing.Texts();
        const QString all = texts.join(QLatin1Char(' '));
        qsizetype at = 0;
        int page = 1;
        for (int n = 1; n <= c.sentences; ++n) {
            const QString word = QStringLiteral("Simmer%1 ").arg(n);
            EXPECT_EQ(all.count(word), 1) << name << ": " << n;
            const qsizetype found = all.indexOf(word, at);
            ASSERT_GE(found, at) << name << ": " << n;
            at = found;
        }
        for (const Item& item : drawing.Of(Item::Text))
            if (item.text.contains(QStringLiteral("Simmer"))) {
                EXPECT_LE(item.page - page, 1) << name;
                page = item.page;
            }
        // Each page starts in plain type, the description's italics ended.
        for (const Item& item : drawing.Of(Item::Text))
            if (item.text == QStringLiteral("Chowder") || Is_Page_Number(item)) {
                EXPECT_FALSE(item.font.italic()) << name << ": " << item.text.toStdString() << " on " << item.page;
            }

        // The banner, the photo 2 inches high, the field lines under it and
        // the first ingredient share a page.
        EXPECT_EQ(Page_Of(drawing, QString::fromLatin1(c.banner)), c.column_page) << name;
        // A continued column has no banner of its own before it.
        const bool continued = QLatin1String(c.banner) != QLatin1String("Ingredients");
        EXPECT_EQ(Page_Of(drawing, QStringLiteral("Ingredients")), continued ? c.column_page + 1 : c.column_page)
            << name;
        const std::vector<Item> photos = drawing.Of(Item::Picture);
        ASSERT_EQ(photos.size(), 1u) << name;
        EXPECT_EQ(photos[0].page, c.column_page) << name;
        EXPECT_NEAR(photos[0].rect.height(), 2 * 200, 1) << name;
        const Item* category = drawing.Find_Text(QStringLiteral("Category :"));
        ASSERT_NE(category, nullptr) << name;
        EXPECT_EQ(category->page, c.column_page) << name;
        EXPECT_GT(category->rect.top(), photos[0].rect.bottom()) << name;
        for (const char* text : {"From :", "Soup", "2 onions"})
            EXPECT_EQ(Page_Of(drawing, QString::fromLatin1(text)), c.column_page) << name << ": " << text;

        // The next recipe starts on the page after the chowder's last, and
        // the contents give both first pages.
        const int next = Page_Of(drawing, QStringLiteral("Dish 2"));
        EXPECT_EQ(next, Page_Of(drawing, QStringLiteral("Boil.")) + 1) << name;
        const QString contents = texts.mid(texts.indexOf(QStringLiteral("Table of Contents"))).join(QLatin1Char(' '));
        EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("Chowder 1\\b")))) << name;
        EXPECT_TRUE(contents.contains(QRegularExpression(QStringLiteral("Dish 2 %1\\b").arg(next))))
            << name << ": " << contents.toStdString();
    }
}

// A word longer than a line, wherever it stands, is broken across lines
// and pages: all of it is printed, and nothing below the box.
TEST_F(RecipeTest, WordLongerThanALineIsBrokenAcrossPages)
{
    const QString word = QStringLiteral("abcdefghij").repeated(3000);
    const QString flour = QStringLiteral("flour");
    const QString bake = QStringLiteral("Bake.");
    const struct
    {
        const char* where;
        Stored_Recipe recipe;
    } cases[] = {
        {"description", {QStringLiteral("Long"), word, {}, {}, {}, {}, {}, {}, flour, bake}},
        {"ingredient", {QStringLiteral("Long"), {}, {}, {}, {}, {}, {}, {}, word, bake}},
        {"direction", {QStringLiteral("Long"), {}, {}, {}, {}, {}, {}, {}, flour, word}},
        {"note", {QStringLiteral("Long"), {}, {}, {}, {}, {}, {}, {}, flour, bake + QStringLiteral("\nNotes: ") + word}},
    };
    for (const auto& c : cases) {
        Run(QStringLiteral("DELETE FROM RECIPES"));
        Add_Recipe(1, c.recipe);
        Recording_Print_Job recording;
        modREPORTS::PRINT_Recipe(1);
        const Recorded_Drawing& drawing = recording.Drawing();
        Expect_In_The_Box(drawing);
        Keep_Pdf(QStringLiteral("recipe_long_word_") + QLatin1String(c.where), 1);
        static const QRegularExpression piece(QStringLiteral("^[a-j]+$"));
        qsizetype printed = 0;
        for (const QString& text : drawing.Texts())
            if (piece.match(text).hasMatch())
                printed += text.size();
        EXPECT_EQ(printed, word.size()) << c.where;
        EXPECT_GT(drawing.pages, 5) << c.where;
        // From the second page on, the text runs across the box, past the
        // edge of the first page's photo column (at 5.5 of 8 inches).
        double widest = 0;
        for (const Item& item : drawing.Of(Item::Text, 2))
            widest = std::max(widest, item.rect.right());
        EXPECT_GT(widest, 200 * 6.5) << c.where;
    }
}

// A field value longer than a page of its column is the one thing that is
// cut: it ends in an ellipsis at the bottom of the box, and the photo,
// which has no room left beside it, is left out. The column goes on under
// a description on the next page, and stays on the first without one.
TEST_F(RecipeTest, FieldValueLongerThanAPageEndsAtTheBox)
{
    const struct
    {
        const char* description;
        int column_page;
    } cases[] = {{"", 1}, {"A dish from the farm.", 2}};
    for (const auto& c : cases) {
        Run(QStringLiteral("DELETE FROM RECIPES"));
        Add_Recipe(1, {QStringLiteral("Bread"), QString::fromLatin1(c.description), QStringLiteral("Baking"), {}, {},
                       {}, QStringLiteral("the old farm ").repeated(600) + QStringLiteral("END"),
                       Stored_Photo(400, 320, Qt::red), QStringLiteral("flour"), QStringLiteral("Bake.")});
        Recording_Print_Job recording;
        modREPORTS::PRINT_Recipe(1);
        const Recorded_Drawing& drawing = recording.Drawing();
        Expect_In_The_Box(drawing);
        Keep_Pdf(QStringLiteral("recipe_long_field_%1").arg(c.column_page), 1);
        EXPECT_EQ(Page_Of(drawing, QStringLiteral("From :")), c.column_page) << c.description;
        EXPECT_EQ(Page_Of(drawing, QStringLiteral("flour")), c.column_page) << c.description;
        EXPECT_TRUE(drawing.Of(Item::Picture).empty()) << c.description;
        const QStringList texts = drawing.Texts();
        EXPECT_FALSE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("END"))) << c.description;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const QString& text) { return text.endsWith(QChar(0x2026)); }))
            << c.description;
    }
}

// A description prints each of its lines on a line of its own, whatever
// separates them: a line or paragraph separator, or one of records.
TEST_F(RecipeTest, DescriptionStartsANewLineAtEverySeparator)
{
    const QString separators = QStringLiteral("\n\r\v\f\u0085\u2028\u2029\u001C\u001D\u001E");
    QString description = QStringLiteral("Line0");
    for (qsizetype n = 0; n < separators.size(); ++n)
        description += separators.at(n) + QStringLiteral("Line%1").arg(n + 1);
    description += QStringLiteral("\r\nLast\tword");
    Add_Recipe(1, {QStringLiteral("Soup"), description, QStringLiteral("Soups"), {}, {}, {}, {}, {},
                   QStringLiteral("water"), QStringLiteral("Boil.")});
    modREPORTS::PRINT_Recipe(1);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("recipe_description_separators"));
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    double above = 0;
    for (qsizetype n = 0; n <= separators.size() + 1; ++n) {
        const QString word = n <= separators.size() ? QStringLiteral("Line%1").arg(n) : QStringLiteral("Last");
        const Pdf::Word line = Pdf::Find_Word(words, word);
        EXPECT_GT(line.y_min, above + 1) << word.toStdString();
        EXPECT_NEAR(line.x_min, Pdf::Find_Word(words, QStringLiteral("Line0")).x_min, 0.5) << word.toStdString();
        above = line.y_min;
    }
    EXPECT_NEAR(Pdf::Find_Word(words, QStringLiteral("word")).y_min, above, 0.5);
}

// A direction that is only a number and a point keeps its step number on
// a row of its own; the next step starts below it.
TEST_F(RecipeTest, DirectionOfOnlyANumberTakesItsOwnRow)
{
    Add_Recipe(1, {QStringLiteral("Tea"), QString(), QStringLiteral("Drinks"), QString(), QString(), QString(),
                   QString(), QString(), QStringLiteral("1 cup water"),
                   QStringLiteral("1. Boil the water.\n3.\nSteep the leaves.")});
    modREPORTS::PRINT_Recipe(1);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("recipe_number_only_direction"));
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const Pdf::Word first = Pdf::Find_Word(words, QStringLiteral("1."));
    const Pdf::Word alone = Pdf::Find_Word(words, QStringLiteral("2."));
    const Pdf::Word next = Pdf::Find_Word(words, QStringLiteral("3."));
    EXPECT_GT(alone.y_min, first.y_max);
    EXPECT_GT(next.y_min, alone.y_max);
    EXPECT_NEAR(Pdf::Find_Word(words, QStringLiteral("Steep")).y_min, next.y_min, 1);
    EXPECT_NEAR(next.y_min - alone.y_min, alone.y_min - first.y_min, 1);
}
