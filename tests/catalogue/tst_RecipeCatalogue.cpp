/*
 * Checks how tab-separated recipe rows turn into recipes, steps, options and ingredient lines, and
 * how these are looked up. The static cell parsers are tried first, then Recipe::addOption is
 * called directly, and after that whole tables go through RecipeCatalogue and the managers.
 * Ingredients come from a small table of their own, because an amount is stored in the unit of its
 * ingredient. A line that cannot be used is reported through DebugLog and not thrown, so the log
 * is emptied before each test and compared with the exact text expected.
 */
#include "app/model/IngredientCatalogue.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeCatalogue.h"
#include "app/model/RecipeManager.h"
#include "app/vo/Recipe.h"
#include "platform/DebugLog.h"

#include <QtTest>

#include <limits>
#include <stdexcept>

namespace {
// The measure column decides which unit an amount is stored in: hummus in tbsp., rolled oats in
// cups. Apple has no measure and is simply counted. The chicken row has trailing spaces in its
// name and its unit, and the unit tests below rely on them.
const QString INGREDIENTS = QStringLiteral(
    "id\ttype\tsingular\tplural\tmeasure\tmax measure\treserved\n"
    "1\tSPICES & SEASONINGS\tSalt\t\ttsp.\t\t\n"
    "2\tPANTRY STAPLES\tRolled oats\t\tcup\t\t\n"
    "3\tSAUCES, DRESSINGS, & CONDIMENTS\tHummus\t\ttbsp.\t\t\n"
    "4\tPRODUCE\tApple\tApples\t\t\t\n"
    "5\tMEAT, SEAFOOD & TOFU\tChicken breast \t\toz. \tlb.\t\n"
    "6\tBREAD\tWhole-grain bread\t\tslice\t\t\n");

// Cells: categories, name, amount, unit, ingredient id, text, option name, picture.
QString row(const QStringList& cells)
{
    // Eight cells give seven tabs and a line feed, so an empty cell must be passed as "" or the
    // later cells slip into the wrong column.
    return cells.join(u'\t') + u'\n';
}

// A filled categories cell starts a recipe, and rows without one belong to the recipe above. The
// first row has a name but no categories, so it starts nothing and is dropped without a log line.
// A row whose text is "option 1" or "option 2" only opens that step; the rows before the first
// marker form the fixed part, which is set 0.
const QString RECIPES =
    row({"", "stray row before any recipe", "1", "", "4", "apple", "", ""})
    + row({"Breakfast", "Two Fixed", "1", "", "4", "apple", "", "two_fixed"})
    + row({"", "", "1/2", "cup", "2", "rolled oats", "", ""})
    + row({"Lunch, Dinner", "Grouped ", "1", "tsp. ", "1", "salt", "", "grouped"})
    + row({"", "", "", "", "", "option 1", "", ""})
    + row({"", "", "1", "", "4", "apple", "x", ""})
    + row({"", "", "2", "oz.", "5", "chicken breast", "y", ""})
    + row({"", "", "3", "oz.", "5", "chicken breast", "x", ""})
    + row({"", "", "", "", "", "option 2", "", ""})
    + row({"", "", "1", "slice", "6", "bread", "Toast", ""})
    + row({"", "", "1/4 ", "cup", "3", "hummus", "Hummus dip", ""})
    + row({"Snack,", "Marker First", "", "", "", "option 1", "", "marker_first"})
    + row({"", "", "1", "", "4", "apple", "Apple", ""})
    + row({"", "", "1", "slice", "6", "bread", "Toast", ""});

QStringList names(const QList<std::shared_ptr<const Recipe>>& recipes)
{
    QStringList list;
    for (const auto& recipe : recipes) {
        list.append(recipe->name());
    }
    return list;
}
}

class TestRecipeCatalogue : public QObject
{
    Q_OBJECT

private:
    // Recipes are given a pointer to this catalogue, so it lives in the test object and outlasts
    // the recipes that are local to a test function.
    IngredientCatalogue _ingredients{INGREDIENTS};

private slots:
    void initTestCase() { DebugLog::setEcho(false); }
    // Runs before each test function and again for each data row, so a log comparison sees just
    // the lines caused by its own row.
    void init() { DebugLog::clear(); }

    void readsAmountCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("amount");
        // The whole part and the fraction are added: 1 + 1/2 = 1.5.
        QTest::newRow("mixed") << QStringLiteral("1 1/2") << 1.5;
        QTest::newRow("mixed quarter") << QStringLiteral("2 1/4") << 2.25;
        QTest::newRow("fraction with trailing space") << QStringLiteral("1/4 ") << 0.25;
        QTest::newRow("fraction") << QStringLiteral("3/4") << 0.75;
        QTest::newRow("whole") << QStringLiteral("2") << 2.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("third, unrounded") << QStringLiteral("1/3") << 1.0 / 3.0;
        // A zero denominator gives 0 and not infinity. Empty cells and text that is no number give
        // 0 as well, so the amount alone does not tell these cases apart.
        QTest::newRow("zero denominator") << QStringLiteral("1/0") << 0.0;
        QTest::newRow("not a number") << QStringLiteral("a pinch") << 0.0;
    }

    void readsAmountCells()
    {
        QFETCH(QString, cell);
        QFETCH(double, amount);
        QCOMPARE(RecipeCatalogue::parseAmount(cell), amount);
    }

    void readsCategoryCells_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("two") << QStringLiteral("Lunch, Dinner") << QStringList{"Lunch", "Dinner"};
        QTest::newRow("trailing comma") << QStringLiteral("Snack,") << QStringList{"Snack"};
        // White space is removed inside an entry too, not just around it, so the two words become
        // one.
        QTest::newRow("white space anywhere") << QStringLiteral(" Break fast\t") << QStringList{"Breakfast"};
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringList();
        QTest::newRow("one empty entry dropped") << QStringLiteral("Lunch,,Dinner")
                                                 << QStringList{"Lunch", "Dinner"};
    }

    void readsCategoryCells()
    {
        QFETCH(QString, cell);
        QFETCH(QStringList, categories);
        QCOMPARE(RecipeCatalogue::parseCategories(cell), categories);
    }

    void reconcilesUnits_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("ingredientID");
        QTest::addColumn<double>("stored");
        // A dash is a sixteenth of a tsp., so 1 / 16 = 0.0625. A drop counts the same, which makes
        // two drops 0.125.
        QTest::newRow("dash of a tsp. ingredient") << 1.0 << "dash" << "1" << 0.0625;
        QTest::newRow("drops of a tsp. ingredient") << 2.0 << "drop" << "1" << 0.125;
        // Three tsp. make a tbsp. and sixteen tbsp. make a cup. So 3 tsp. of hummus become 1, 2
        // tbsp. of oats become 2 / 16 = 0.125, and a cup of hummus becomes 16.
        QTest::newRow("tsp. of a tbsp. ingredient") << 3.0 << "tsp." << "3" << 1.0;
        QTest::newRow("tbsp. of a tsp. ingredient") << 1.0 << "tbsp." << "1" << 3.0;
        QTest::newRow("tbsp. of a cup ingredient") << 2.0 << "tbsp." << "2" << 0.125;
        QTest::newRow("cup of a tbsp. ingredient") << 1.0 << "cup" << "3" << 16.0;
        // The trailing space must not matter; taken literally, "tsp. " and "tsp." would be an
        // unknown pair and leave a log line.
        QTest::newRow("\"tsp. \" of a tsp. ingredient") << 1.5 << "tsp. " << "1" << 1.5;
        QTest::newRow("count") << 2.0 << "" << "4" << 2.0;
        QTest::newRow("oz. of an \"oz. \" ingredient") << 4.0 << "oz." << "5" << 4.0;
    }

    void reconcilesUnits()
    {
        QFETCH(double, amount);
        QFETCH(QString, unit);
        QFETCH(QString, ingredientID);
        QFETCH(double, stored);
        Recipe recipe("1000", {"Snack"}, "Units", "units", &_ingredients);
        recipe.addOption(0, ingredientID, amount, QString(), unit);
        // The size is checked before first() is called, which is not valid on an empty list.
        QCOMPARE(recipe.getOptionSetByNumber(0).size(), 1);
        QCOMPARE(recipe.getOptionSetByNumber(0).first().ingredients().first().amount(), stored);
        // An unknown pair keeps its amount unchanged, so where both units agree it is the empty
        // log that shows the pair was recognised.
        QCOMPARE(DebugLog::lines(), QStringList());
    }

    void logsAndKeepsAnUnknownUnitPair()
    {
        Recipe recipe("1000", {"Snack"}, "Chicken Bowl ", "bowl", &_ingredients);
        recipe.addOption(0, "5", 2, QString(), "cup");
        // The spacing is exact: both names end in a space of their own, and the message adds its
        // separators after that.
        QCOMPARE(DebugLog::lines(),
                 QStringList{"Chicken Bowl  - Chicken breast   SHOULD BE: oz.  BUT IS INSTEAD:  cup"});
        const RecipeIngredient& line = recipe.getOptionSetByNumber(0).first().ingredients().first();
        // The line is kept with its amount as given, here 2, and the log entry is the sign that it
        // was not converted.
        QCOMPARE(line.amount(), 2.0);
        QCOMPARE(line.id(), QStringLiteral("5"));
    }

    void skipsUnusableLinesWithTheirDiagnostic_data()
    {
        QTest::addColumn<int>("optionSet");
        QTest::addColumn<QString>("ingredientID");
        QTest::addColumn<bool>("finalizeFirst");
        QTest::addColumn<QString>("diagnostic");
        QTest::newRow("no id") << 0 << QString() << false
                               << QStringLiteral("MISSING AN INGREDIENT ID WHEN ADDING TO Lentil Soup");
        QTest::newRow("unknown id") << 0 << QStringLiteral("77") << false
                                    << QStringLiteral("INGREDIENT NUMBERED 77 IS NOT A VALID INGREDIENT ON Lentil Soup");
        QTest::newRow("finalized") << 0 << QStringLiteral("1") << true
                                   << QStringLiteral("Cannot add another option: recipe is finalized");
        QTest::newRow("set past the last step")
            << Recipe::MAX_OPTION_SET + 1 << QStringLiteral("1") << false
            << QStringLiteral("OPTION SET %1 IS OUT OF RANGE ON Lentil Soup").arg(Recipe::MAX_OPTION_SET + 1);
        // Adding 1 to this number would overflow int, so the range has to be checked before a list
        // size is worked out from it.
        QTest::newRow("largest integer set") << std::numeric_limits<int>::max() << QStringLiteral("1") << false
                                             << QStringLiteral("OPTION SET 2147483647 IS OUT OF RANGE ON Lentil Soup");
        QTest::newRow("negative set") << -1 << QStringLiteral("1") << false
                                      << QStringLiteral("OPTION SET -1 IS OUT OF RANGE ON Lentil Soup");
    }

    void skipsUnusableLinesWithTheirDiagnostic()
    {
        QFETCH(int, optionSet);
        QFETCH(QString, ingredientID);
        QFETCH(bool, finalizeFirst);
        QFETCH(QString, diagnostic);
        Recipe recipe("1000", {"Lunch"}, "Lentil Soup", "soup", &_ingredients);
        if (finalizeFirst) {
            // A recipe can be finalized while it has no options, and from then on it refuses lines
            // that would otherwise be accepted.
            recipe.finalize();
        }
        recipe.addOption(optionSet, ingredientID, 1, QString(), "tsp.");
        QCOMPARE(DebugLog::lines(), QStringList{diagnostic});
        QCOMPARE(recipe.numOptions(), 0);
        // The list getter answers an unusable set number with an empty list, whereas the lookup by
        // option id throws.
        QVERIFY(recipe.getOptionSetByNumber(optionSet).isEmpty());
    }

    void aHugeStepMarkerLeavesTheRecipeItsFixedPart()
    {
        // The bread row falls under a step far beyond the limit and is left out, so just set 0
        // with the apple remains. A list grown to fit the marker would need over two billion sets.
        const RecipeCatalogue catalogue(row({"Breakfast", "Huge Step", "1", "", "4", "apple", "", "huge"})
                                            + row({"", "", "", "", "", "option 2147483647", "", ""})
                                            + row({"", "", "1", "slice", "6", "bread", "Toast", ""}),
                                        _ingredients);
        const auto recipe = catalogue.getRecipeByMealID("1000");
        QCOMPARE(recipe->numOptions(), 1);
        QCOMPARE(recipe->getOptionSetByNumber(0).size(), 1);
    }

    void buildsRecipesWithIdsFromTableOrder()
    {
        const RecipeCatalogue catalogue(RECIPES, _ingredients);
        QCOMPARE(names(catalogue.recipes()), (QStringList{"Two Fixed", "Grouped ", "Marker First"}));
        // Ids count up from 1000 in table order, so three recipes get 1000 to 1002. A recipe
        // inserted in the middle of a table therefore shifts the ids of those after it.
        QCOMPARE(catalogue.recipes().first()->id(), QStringLiteral("1000"));
        QCOMPARE(catalogue.recipes().last()->id(), QStringLiteral("1002"));
        QCOMPARE(catalogue.recipes().last()->artSrcName(), QStringLiteral("marker_first"));
        for (const auto& recipe : catalogue.recipes()) {
            QVERIFY(recipe->finalized());
        }
        QCOMPARE(DebugLog::lines(), QStringList());
    }

    void fixedRowsFormOneOptionEach()
    {
        const RecipeCatalogue catalogue(RECIPES, _ingredients);
        const auto recipe = catalogue.getRecipeByMealID("1000");
        // This counts sets and not options: the two options below share set 0.
        QCOMPARE(recipe->numOptions(), 1);
        const QList<RecipeOption>& fixed = recipe->getOptionSetByNumber(0);
        QCOMPARE(fixed.size(), 2);
        QCOMPARE(fixed[0].id(), QStringLiteral("0"));
        // With no option name in the row, the option takes the ingredient's singular name "Apple",
        // not the cell text "apple".
        QCOMPARE(fixed[0].name(), QStringLiteral("Apple"));
        QCOMPARE(fixed[1].id(), QStringLiteral("1"));
        QCOMPARE(fixed[1].name(), QStringLiteral("Rolled oats"));
        QCOMPARE(fixed[1].ingredients().size(), 1);
        QCOMPARE(fixed[1].ingredients().first().amount(), 0.5);
        QCOMPARE(fixed[1].ingredients().first().name(), QStringLiteral("Rolled oats"));
        QVERIFY(recipe->getOptionSetByNumber(1).isEmpty());
        QVERIFY(recipe->getOptionSetByNumber(-1).isEmpty());
    }

    void rowsOfOneOptionNameFormOneOption()
    {
        const RecipeCatalogue catalogue(RECIPES, _ingredients);
        const auto recipe = catalogue.getRecipeByMealID("1001");
        // Set 0 with the salt row, then steps 1 and 2.
        QCOMPARE(recipe->numOptions(), 3);
        const QList<RecipeOption>& step = recipe->getOptionSetByNumber(1);
        QCOMPARE(step.size(), 2);
        QCOMPARE(step[0].id(), QStringLiteral("0"));
        QCOMPARE(step[0].name(), QStringLiteral("x"));
        // The two "x" rows are joined although a "y" row stands between them, so rows are matched
        // by option name within the step and not by being neighbours.
        QCOMPARE(step[0].ingredients().size(), 2);
        QCOMPARE(step[0].ingredients()[0].id(), QStringLiteral("4"));
        QCOMPARE(step[0].ingredients()[1].id(), QStringLiteral("5"));
        QCOMPARE(step[0].ingredients()[1].amount(), 3.0);
        QCOMPARE(step[1].id(), QStringLiteral("1"));
        QCOMPARE(step[1].name(), QStringLiteral("y"));
        QCOMPARE(step[1].ingredients().size(), 1);
        // A second step starts its own option ids; its cup of hummus is kept in tbsp.
        const QList<RecipeOption>& second = recipe->getOptionSetByNumber(2);
        QCOMPARE(second.size(), 2);
        QCOMPARE(second[1].id(), QStringLiteral("1"));
        // 1/4 cup times 16 is 4 tbsp.
        QCOMPARE(second[1].ingredients().first().amount(), 4.0);
    }

    void aRecipeThatStartsWithAMarkerHasAnEmptyFixedPart()
    {
        const RecipeCatalogue catalogue(RECIPES, _ingredients);
        const auto recipe = catalogue.getRecipeByMealID("1002");
        QCOMPARE(recipe->category(), QStringList{"Snack"});
        // The empty set 0 is counted as well, so set numbers keep their meaning: 0 is the fixed
        // part even when it holds nothing.
        QCOMPARE(recipe->numOptions(), 2);
        QVERIFY(recipe->getOptionSetByNumber(0).isEmpty());
        QCOMPARE(recipe->getOptionSetByNumber(1).size(), 2);
    }

    void findsOptionsByIdOrThrows()
    {
        const RecipeCatalogue catalogue(RECIPES, _ingredients);
        const auto recipe = catalogue.getRecipeByMealID("1001");
        QCOMPARE(recipe->getOptionByOptionSetAndID(1, "1").name(), QStringLiteral("y"));
        try {
            recipe->getOptionByOptionSetAndID(1, "99");
            QFAIL("no error for a missing option id");
        } catch (const std::out_of_range& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Option ID does not exist in this option set:99, 1"));
        }
        try {
            // An id that looks like a placeholder must come out unchanged. With chained arg calls,
            // ":%1, %2" would first become ":%2, %2" and then ":1, 1", losing the id.
            recipe->getOptionByOptionSetAndID(1, "%2");
            QFAIL("no error for a missing option id");
        } catch (const std::out_of_range& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Option ID does not exist in this option set:%2, 1"));
        }
        // This recipe has sets 0 to 2. A missing set gives the same type of exception as a missing
        // option.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, recipe->getOptionByOptionSetAndID(5, "0"));
    }

    void indexesEveryCategoryOfARecipe()
    {
        const RecipeCatalogue catalogue(RECIPES, _ingredients);
        QCOMPARE(catalogue.getRecipeByMealID("1001")->category(), (QStringList{"Lunch", "Dinner"}));
        // Lookup keys are in lower case, while category() above keeps the table's spelling. The
        // recipe is listed under both of its categories.
        QCOMPARE(names(catalogue.getRecipesByCategory("lunch")), QStringList{"Grouped "});
        QCOMPARE(names(catalogue.getRecipesByCategory("dinner")), QStringList{"Grouped "});
        QCOMPARE(names(catalogue.getRecipesByCategory("breakfast")), QStringList{"Two Fixed"});
        QCOMPARE(names(catalogue.getRecipesByCategory("snack")), QStringList{"Marker First"});
        QVERIFY(catalogue.getRecipesByCategory("favorites").isEmpty());
        QVERIFY(!catalogue.getRecipeByMealID("999"));
    }

    void managerBuildsFromTheEmbeddedTablesAndRefusesDirectConstruction()
    {
        IngredientManager::resetInstance();
        RecipeManager::resetInstance();
        const RecipeManager& manager = RecipeManager::getInstance();
        QCOMPARE(manager.catalogue().recipes().size(), 93);
        QCOMPARE(manager.catalogue().recipes().first()->id(), QStringLiteral("1000"));
        QCOMPARE(manager.catalogue().recipes().last()->id(), QStringLiteral("1092"));
        // 93 recipes numbered from 1000 end at 1092. Comparing the shared pointers checks that
        // lookup and list give out the same object.
        QCOMPARE(manager.getRecipeByMealID("1092"), manager.catalogue().recipes().last());
        QVERIFY(!manager.getRecipeByMealID("1093"));
        QCOMPARE(manager.getRecipesByCategory("lunch").size(), 27);
        try {
            RecipeManager direct;
            QFAIL("direct construction succeeded");
        } catch (const std::logic_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Use getInstance()"));
        }
    }
};

// Nothing here is drawn, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestRecipeCatalogue)
#include "tst_RecipeCatalogue.moc"
