// The shipped tables against the figures the rest of the app relies on, so
// that an edit of the content cannot change them unnoticed.
#include "app/constants/IngredientTypes.h"
#include "app/constants/MealCategories.h"
#include "app/model/CatalogueTable.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "platform/DebugLog.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {
// A file that cannot be opened gives an empty string, which then fails the row counts below.
QString embedded(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The order gives each column its index, from 0 for CATEGORIES to 7 for PICTURE, and must follow
// the order of the cells in the recipe table.
enum RecipeColumn { CATEGORIES, NAME, AMOUNT, UNIT, INGREDIENT_ID, TEXT, OPTION_NAME, PICTURE };

// A marker row opens a choice step; the other rows each name an ingredient. Any text containing
// the word counts as a marker, and recipeRowsAndKinds then checks its exact form.
bool isMarker(const CatalogueTable& table, qsizetype row)
{
    return table.cell(row, TEXT).contains(u"option");
}

// Counts of a few values, for readable comparisons.
using Tally = QMap<QString, int>;
}

// Checks the content from two sides: the raw text shows rows and stray spaces as written, and the
// managers show the objects built from it. The totals are exact, so adding or removing a row means
// updating several of them together.
class TestCatalogueContent : public QObject
{
    Q_OBJECT

private:
    QString _ingredientText;
    QString _recipeText;
    // Both pointers refer to the managers' shared instances, which this class does not own. They
    // are set in initTestCase.
    const IngredientManager* _ingredients = nullptr;
    const RecipeManager* _recipes = nullptr;

private slots:
    void initTestCase()
    {
        _ingredientText = embedded(QStringLiteral(":/data/ingredients.tsv"));
        _recipeText = embedded(QStringLiteral(":/data/recipes.tsv"));
        DebugLog::setEcho(false);
        // The log must be cleared before the managers are built, because the next slot reads what
        // building them wrote. Qt Test runs slots in declaration order, so that slot comes before
        // the other lookups.
        DebugLog::clear();
        IngredientManager::resetInstance();
        RecipeManager::resetInstance();
        _recipes = &RecipeManager::getInstance();
        _ingredients = &IngredientManager::getInstance();
    }

    void buildingTheShippedTablesLogsNothing()
    {
        QCOMPARE(DebugLog::lines(), QStringList());
    }

    void ingredientRowsHaveSevenCellsAfterOneHeader()
    {
        const QStringList lines = _ingredientText.split(u'\n', Qt::SkipEmptyParts);
        // One header and 205 ingredients. Six tabs separate seven cells, so a missing or extra
        // cell shows in the tab count.
        QCOMPARE(lines.size(), 206);
        for (const QString& line : lines) {
            QCOMPARE(line.count(u'\t'), 6);
        }
        // Ids are numeric, so a first line starting with a digit would mean that the header is
        // gone.
        QVERIFY(!lines.first().front().isDigit());
        QCOMPARE(_ingredients->catalogue().size(), 205);
    }

    void ingredientIdsAscendInTypeBlocks()
    {
        // first and last bound the ids a type may use, while rows is the exact number in use. The
        // ranges leave free ids: the first block holds 16 rows in 49 places.
        struct Block { QString type; int first; int last; int rows; };
        const QList<Block> blocks = {
            {IngredientTypes::DAIRY_AND_EGGS, 1, 49, 16},
            {IngredientTypes::PRODUCE, 50, 199, 75},
            {IngredientTypes::MEAT_SEAFOOD_AND_TOFU, 200, 249, 15},
            {IngredientTypes::FREEZER, 250, 299, 7},
            {IngredientTypes::BREAD, 300, 349, 6},
            {IngredientTypes::CEREAL, 350, 399, 2},
            {IngredientTypes::CANNED_FOOD, 400, 449, 11},
            {IngredientTypes::PACKED_SNACKS, 450, 499, 17},
            {IngredientTypes::BEVERAGES, 500, 549, 4},
            {IngredientTypes::SPICES_AND_SEASONING, 550, 599, 19},
            {IngredientTypes::PANTRY_STAPLES, 600, 649, 15},
            {IngredientTypes::SAUCES_DRESSINGS_AND_CONDIMENTS, 650, 699, 18},
        };
        const CatalogueTable table(_ingredientText, 7);
        // Leading zeros, signs and spaces are refused, so each number has just one spelling as an
        // id.
        const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*$"));
        int previous = 0;
        int block = 0;
        QList<int> rows(blocks.size(), 0);
        for (qsizetype row = 1; row < table.rowCount(); ++row) {
            const QString id = table.cell(row, 0).toString();
            QVERIFY2(decimal.match(id).hasMatch(), qPrintable(id));
            QVERIFY2(id.toInt() > previous, qPrintable(id));
            previous = id.toInt();
            const QString type = table.cell(row, 1).toString();
            // The block index only moves forward. A type that comes back after a later one finds
            // no match, runs to the end of the list and is reported as out of order.
            while (block < blocks.size() && blocks[block].type != type) {
                ++block;
            }
            // This must come before the range check, which indexes blocks with the same value.
            QVERIFY2(block < blocks.size(), qPrintable(QStringLiteral("%1 out of order").arg(id)));
            QVERIFY(id.toInt() >= blocks[block].first && id.toInt() <= blocks[block].last);
            ++rows[block];
        }
        QCOMPARE(table.rowCount(), 206);
        QCOMPARE(table.cell(1, 0), u"1");
        QCOMPARE(previous, 677);
        for (int i = 0; i < blocks.size(); ++i) {
            QCOMPARE(rows[i], blocks[i].rows);
        }
        // A type added to the constants without a block here fails on this count.
        QCOMPARE(IngredientTypes::ALL.size(), blocks.size());
    }

    // Tallies every ingredient by unit, so the expected counts add up to 205. An empty unit stands
    // for ingredients counted in pieces.
    void ingredientUnitsAndNames()
    {
        const CatalogueTable table(_ingredientText, 7);
        Tally units;
        Tally maxima;
        int spacedNames = 0;
        int spacedUnitCells = 0;
        for (qsizetype row = 1; row < table.rowCount(); ++row) {
            const auto ingredient = _ingredients->getIngredientByID(table.cell(row, 0).toString());
            ++units[ingredient->measure()];
            if (!ingredient->maxMeasure().isEmpty()) {
                // The key joins both units, as in "lb. with oz.", so a larger unit paired with the
                // wrong base unit gives a different key.
                ++maxima[ingredient->maxMeasure() + " with " + ingredient->measure()];
            }
            spacedNames += ingredient->singularName().endsWith(u' ');
            // The raw cell is read because measure() shows no trailing spaces: the expected units
            // below have none, yet some cells do.
            spacedUnitCells += table.cell(row, 4).endsWith(u' ');
            // Plural names only where a piece count needs one.
            QVERIFY2(ingredient->pluralName().isEmpty() || ingredient->measure().isEmpty(),
                     qPrintable(ingredient->singularName()));
        }
        const Tally expectedUnits = {{"cup", 74}, {"tsp.", 42}, {"", 33},   {"oz.", 25},
                                     {"tbsp.", 21}, {"slice", 3}, {"bag", 2}, {"packet", 2},
                                     {"wedge", 1}, {"stick", 1},  {"serving", 1}};
        QCOMPARE(units, expectedUnits);
        QCOMPARE(maxima, (Tally{{"lb. with oz.", 10}, {"gallon with cup", 1}}));
        // The bounds prove that the tables still contain trailing spaces, so the code that copes
        // with them stays exercised.
        QVERIFY(spacedNames >= 2);
        QVERIFY(spacedUnitCells >= 2);
    }

    void ingredientsTheQuantityTextSinglesOut_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("measure");
        QTest::newRow("dash seasoning 554") << "554" << IngredientTypes::SPICES_AND_SEASONING << "tsp.";
        QTest::newRow("dash seasoning 556") << "556" << IngredientTypes::SPICES_AND_SEASONING << "tsp.";
        QTest::newRow("drops 611") << "611" << IngredientTypes::PANTRY_STAPLES << "tsp.";
    }

    void ingredientsTheQuantityTextSinglesOut()
    {
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QString, measure);
        const auto ingredient = _ingredients->getIngredientByID(id);
        // The lookup result is verified before use, so a removed id fails here instead of being
        // dereferenced.
        QVERIFY(ingredient);
        QCOMPARE(ingredient->type(), type);
        QCOMPARE(ingredient->measure(), measure);
        // This line does not depend on the row and is repeated for each one.
        QCOMPARE(_ingredients->getIngredientByID("60")->type(), IngredientTypes::PRODUCE);
    }

    void recipeRowsAndKinds()
    {
        // As many line ends as rows means that the last row is terminated too. This table has no
        // header, so the loops over it start at row 0.
        QCOMPARE(_recipeText.count(u'\n'), 764);
        const CatalogueTable table(_recipeText, 8);
        QCOMPARE(table.rowCount(), 764);
        for (const QString& line : _recipeText.split(u'\n', Qt::SkipEmptyParts)) {
            QCOMPARE(line.count(u'\t'), 7);
        }
        Tally markers;
        int lines = 0;
        for (qsizetype row = 0; row < table.rowCount(); ++row) {
            // A filled category cell starts a new recipe. Name and picture must be filled on
            // exactly those rows and empty on the rest.
            const bool recipeRow = !table.cell(row, CATEGORIES).isEmpty();
            QCOMPARE(recipeRow, !table.cell(row, NAME).isEmpty());
            QCOMPARE(recipeRow, !table.cell(row, PICTURE).isEmpty());
            if (isMarker(table, row)) {
                const QString marker = table.cell(row, TEXT).toString();
                // isMarker looks only for the word, so this pattern catches a misspelt marker, a
                // number above 3 or an ingredient line whose text happens to contain it.
                QVERIFY2(QRegularExpression("^option [1-3]$").match(marker).hasMatch(), qPrintable(marker));
                ++markers[marker];
                // The category, name and picture columns are left out because a recipe can begin
                // with a marker.
                for (int column : {AMOUNT, UNIT, INGREDIENT_ID, OPTION_NAME}) {
                    QVERIFY(table.cell(row, column).isEmpty());
                }
            } else {
                ++lines;
                QVERIFY(_ingredients->getIngredientByID(table.cell(row, INGREDIENT_ID).toString()));
            }
        }
        QCOMPARE(lines, 733);
        // The 31 markers and 733 ingredient lines make up the 764 rows. The counts also match
        // choiceStepsAndOptions: 23 recipes have at least one choice step, 6 at least two and 2
        // have three.
        QCOMPARE(markers, (Tally{{"option 1", 23}, {"option 2", 6}, {"option 3", 2}}));
        // The first row must start a recipe, or its line would belong to none.
        QVERIFY(table.cell(0, CATEGORIES).size() > 0);
    }

    void recipesByCategoryInTableOrder()
    {
        const auto& recipes = _recipes->catalogue().recipes();
        QCOMPARE(recipes.size(), 93);
        QStringList runs;
        for (const auto& recipe : recipes) {
            const QString form = recipe->category().join(", ");
            QVERIFY(form == "Breakfast" || form == "Lunch, Dinner" || form == "Snack");
            // A new run starts at 0 and is raised just below, so three breakfasts in a row become
            // "Breakfast 3". Returning to an earlier category opens another run.
            if (runs.isEmpty() || !runs.last().startsWith(form + ' ')) {
                runs.append(form + " 0");
            }
            // The last field after a space is the count, which also works for "Lunch, Dinner 7",
            // where the form itself contains a space.
            const int count = runs.last().section(' ', -1).toInt() + 1;
            runs.last() = form + ' ' + QString::number(count);
        }
        QCOMPARE(runs, (QStringList{"Breakfast 3", "Lunch, Dinner 7", "Breakfast 11",
                                    "Lunch, Dinner 20", "Snack 52"}));
        for (int i = 0; i < recipes.size(); ++i) {
            // Ids follow the table order from 1000 to 1092, so inserting a recipe anywhere but at
            // the end shifts the ids after it.
            QCOMPARE(recipes[i]->id(), QString::number(1000 + i));
        }
        // Lunch and dinner share the same 27 recipes, so these sizes add up to more than the 93
        // recipes.
        const QList<QPair<QString, int>> sizes = {
            {MealCategories::BREAKFAST, 14}, {MealCategories::LUNCH, 27},
            {MealCategories::DINNER, 27}, {MealCategories::SNACKS, 52}};
        for (const auto& [category, size] : sizes) {
            const auto list = _recipes->getRecipesByCategory(category);
            QCOMPARE(list.size(), size);
            // Comparing ids as text gives numeric order here because they all have four digits.
            QVERIFY(std::is_sorted(list.begin(), list.end(),
                                   [](const auto& a, const auto& b) { return a->id() < b->id(); }));
        }
    }

    // Set 0 holds the fixed ingredients and each later set is one choice step, which is why the
    // number of steps is numOptions() less one.
    void choiceStepsAndOptions()
    {
        Tally steps;
        Tally withChoices;
        int markerFirst = 0;
        int options = 0;
        int single = 0;
        QList<int> multiSizes;
        QSet<QString> multiRecipes;
        // The minima start at 1000, above the counts expected here, so the first value seen
        // replaces them.
        int fewestInStep = 1000, mostInStep = 0, fewestFixed = 1000, mostFixed = 0;
        for (const auto& recipe : _recipes->catalogue().recipes()) {
            const int choiceSteps = recipe->numOptions() - 1;
            ++steps[QString::number(choiceSteps)];
            if (choiceSteps > 0) {
                ++withChoices[recipe->category().join(", ")];
            }
            const int fixed = recipe->getOptionSetByNumber(0).size();
            fewestFixed = qMin(fewestFixed, fixed);
            mostFixed = qMax(mostFixed, fixed);
            // An empty set 0 means that the recipe goes straight to a choice, which only snacks
            // do.
            if (fixed == 0) {
                ++markerFirst;
                QCOMPARE(recipe->category(), QStringList{"Snack"});
            }
            for (int step = 0; step < recipe->numOptions(); ++step) {
                const auto& set = recipe->getOptionSetByNumber(step);
                if (step > 0) {
                    fewestInStep = qMin(fewestInStep, int(set.size()));
                    mostInStep = qMax(mostInStep, int(set.size()));
                }
                for (const RecipeOption& option : set) {
                    ++options;
                    if (option.ingredients().size() == 1) {
                        ++single;
                    } else {
                        // Options with several ingredients are allowed in choice steps only. An
                        // option without ingredients would land here as well, and the minimum of 2
                        // checked at the end rules it out.
                        QVERIFY(step > 0);
                        multiSizes.append(option.ingredients().size());
                        multiRecipes.insert(recipe->id());
                    }
                }
            }
        }
        QCOMPARE(steps, (Tally{{"0", 70}, {"1", 17}, {"2", 4}, {"3", 2}}));
        QCOMPARE(withChoices, (Tally{{"Breakfast", 7}, {"Lunch, Dinner", 8}, {"Snack", 8}}));
        QCOMPARE(markerFirst, 4);
        QCOMPARE(fewestInStep, 2);
        QCOMPARE(mostInStep, 20);
        QCOMPARE(fewestFixed, 0);
        QCOMPARE(mostFixed, 17);
        // The 679 single-ingredient options and the 13 larger ones add up to this total.
        QCOMPARE(options, 692);
        QCOMPARE(single, 679);
        QCOMPARE(multiSizes.size(), 13);
        QCOMPARE(multiRecipes.size(), 4);
        QCOMPARE(*std::min_element(multiSizes.begin(), multiSizes.end()), 2);
        QCOMPARE(*std::max_element(multiSizes.begin(), multiSizes.end()), 8);
    }

    void linesInAnotherUnitAllReconcile()
    {
        // Each entry reads from the recipe line's unit to the ingredient's own unit, so the two
        // directions are listed separately.
        const QSet<QString> convertible = {"dash>tsp.", "drop>tsp.", "tsp.>tbsp.",
                                           "tbsp.>tsp.", "tbsp.>cup", "cup>tbsp."};
        const CatalogueTable table(_recipeText, 8);
        int converted = 0;
        int spacedSameUnit = 0;
        for (qsizetype row = 0; row < table.rowCount(); ++row) {
            if (isMarker(table, row)) {
                continue;
            }
            const QString unit = table.cell(row, UNIT).trimmed().toString();
            const QString measure =
                _ingredients->getIngredientByID(table.cell(row, INGREDIENT_ID).toString())->measure();
            // The trimmed unit is compared, so "cup " counts as the same unit as "cup" and is
            // tallied below as spaced, not as converted.
            if (unit != measure) {
                ++converted;
                QVERIFY2(convertible.contains(unit + '>' + measure), qPrintable(unit + " of " + measure));
            } else if (table.cell(row, UNIT) != measure) {
                ++spacedSameUnit;
            }
        }
        QCOMPARE(converted, 93);
        QVERIFY(spacedSameUnit > 0);
    }

    void ingredientsUsedByRecipes()
    {
        const CatalogueTable table(_recipeText, 8);
        QSet<QString> used;
        for (qsizetype row = 0; row < table.rowCount(); ++row) {
            if (!isMarker(table, row)) {
                used.insert(table.cell(row, INGREDIENT_ID).toString());
            }
        }
        // With 205 ingredients in the catalogue, exactly one is used by no recipe.
        QCOMPARE(used.size(), 204);
    }

    void namesAndPictures()
    {
        QSet<QString> pictures;
        int spacedNames = 0;
        // The first character cannot be a dot or a space, and slashes are refused throughout, so
        // the value is a plain name without a path.
        const QRegularExpression pictureName(QStringLiteral("^[A-Za-z0-9_\\-][A-Za-z0-9_\\-. ]*$"));
        for (const auto& recipe : _recipes->catalogue().recipes()) {
            spacedNames += recipe->name().endsWith(u' ');
            QVERIFY2(pictureName.match(recipe->artSrcName()).hasMatch(), qPrintable(recipe->artSrcName()));
            pictures.insert(recipe->artSrcName());
        }
        QCOMPARE(spacedNames, 1);
        // As many different pictures as recipes means that no two recipes share one.
        QCOMPARE(pictures.size(), 93);
    }
};

// The checks need no GUI, so this runs on a core application without a display.
QTEST_GUILESS_MAIN(TestCatalogueContent)
#include "tst_CatalogueContent.moc"
