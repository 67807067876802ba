#pragma once

#include "reports/lists/list_report_fixture.h"

#include "reports/engine/report_routines.h"
#include "reports/inventory/recipe_printing.h"

// A recipe as stored: plain texts with backquotes for apostrophes, the
// ingredients and directions as stored notes, the photo as Base64 PNG.
struct Stored_Recipe
{
    QString title;
    QString description;
    QString category;
    QString cuisine;
    QString servings;
    QString prep_time;
    QString who_from;
    QString photo;
    QString ingredients;   // plain text, one line per ingredient
    QString directions;
};

// The recipes category current, the recipe printer registered.
class RecipeTest : public ListReportTest
{
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
        Module1::Set_Current_List(QString());
    }

    void TearDown() override
    {
        Module1::Set_Current_List(QString());
        Report_Routines::Reset();
        ListReportTest::TearDown();
    }

    void Add_Recipe(int id, const Stored_Recipe& recipe)
    {
        Insert(QStringLiteral("RECIPES"),
               {QStringLiteral("ID"), QStringLiteral("TITLE"), QStringLiteral("DESCRIPTION"), QStringLiteral("CATEGORY"),
                QStringLiteral("CUISINE"), QStringLiteral("SERVINGS"), QStringLiteral("PREP_TIME"),
                QStringLiteral("WHO_FROM"), QStringLiteral("PHOTO"), QStringLiteral("INGREDIENTS"),
                QStringLiteral("DIRECTIONS")},
               {QString::number(id), recipe.title, recipe.description, recipe.category, recipe.cuisine, recipe.servings,
                recipe.prep_time, recipe.who_from, recipe.photo, Stored_Note(recipe.ingredients),
                Stored_Note(recipe.directions)});
    }

    // A small recipe of one page.
    void Add_Simple(int id, const QString& title, const QString& category = QStringLiteral("Soup"),
                    const QString& cuisine = QStringLiteral("French"))
    {
        Add_Recipe(id, {title, QString(), category, cuisine, QStringLiteral("4"), QStringLiteral("0030"), QString(),
                        QString(), QStringLiteral("1 cup water"), QStringLiteral("1. Boil the water.")});
    }

    void Add_To_Cookbook(const QString& cookbook, int id)
    {
        Insert(QStringLiteral("ZSYS_COOKBOOK"), {QStringLiteral("ListName"), QStringLiteral("PC_ID")},
               {cookbook, QString::number(id)});
    }

    // The recipes printed once more to a PDF file kept under the name,
    // whatever print job is installed, for a person to look at.
    void Keep_Pdf(const QString& name, int id)
    {
        Pdf_Print_Job pdf;
        modREPORTS::PRINT_Recipe(id);
        pdf.Keep(name);
    }

    static QString Numbered(const QString& text, int count)
    {
        QStringList lines;
        for (int n = 1; n <= count; ++n)
            lines << text.arg(n);
        return lines.join(QLatin1Char('\n'));
    }
};
