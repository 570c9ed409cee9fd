/*
 * Builds a recipe line by line and answers questions about its option sets. addOption() checks a
 * line, resolves its ingredient, converts the amount through reconcile() and then either starts an
 * option or joins one of the same name; finalize() ends this phase. The sets live in a map ordered
 * by number, so gaps are allowed and the readers treat a missing set as an empty one.
 */
#include "app/vo/Recipe.h"

#include "app/model/IngredientCatalogue.h"
#include "app/model/IngredientManager.h"
#include "platform/DebugLog.h"

#include <stdexcept>

namespace {
// Option ids are positions; the small ones are shared rather than made per option.
QString optionID(qsizetype position)
{
    // Built once, on the first call; later calls hand out implicitly shared copies of the same 32
    // texts.
    static const QStringList common = [] {
        QStringList ids;
        for (int i = 0; i < 32; ++i) {
            ids.append(QString::number(i));
        }
        return ids;
    }();
    // Positions 0 to 31 come from the list; position 32 is the first to get a text of its own.
    return position < common.size() ? common[position] : QString::number(position);
}

// False for an empty text as well as for one made up of spaces.
bool hasVisibleCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isSpace()) {
            return true;
        }
    }
    return false;
}
}

Recipe::Recipe(const QString& id, const QStringList& category, const QString& name,
               const QString& artSrcName, const IngredientCatalogue* ingredients)
    : _id(id)
    , _category(category)
    , _name(name)
    , _artSrcName(artSrcName)
    , _ingredients(ingredients)
{
}

int Recipe::numOptions() const
{
    // The map is sorted, so its last key is the highest set used. With sets 0 and 2 filled this
    // gives 3, which counts the empty slot 1 too.
    return _optionSets.empty() ? 0 : _optionSets.rbegin()->first + 1;
}

const QList<RecipeOption>& Recipe::getOptionSetByNumber(int step) const
{
    // A static list, because the method returns a reference that must outlive the call. find() is
    // used since operator[] would create the missing set, which a const method cannot do.
    static const QList<RecipeOption> none;
    const auto set = _optionSets.find(step);
    return set == _optionSets.end() ? none : set->second.options;
}

QList<RecipeIngredient> Recipe::fixedIngredients() const
{
    QList<RecipeIngredient> lines;
    for (const RecipeOption& option : getOptionSetByNumber(0)) {
        if (!option.ingredients().isEmpty()) {
            lines.append(option.ingredients().first());
        }
    }
    return lines;
}

const RecipeOption& Recipe::getOptionByOptionSetAndID(int step, const QString& optionID) const
{
    for (const RecipeOption& option : getOptionSetByNumber(step)) {
        if (option.id() == optionID) {
            return option;
        }
    }
    throw std::out_of_range(QStringLiteral("Option ID does not exist in this option set:%1, %2")
                                .arg(optionID, QString::number(step))
                                .toStdString());
}

void Recipe::addOption(int optionSet, const QString& ingredientID, double amount,
                       const QString& displayName, const QString& recipeMeasure)
{
    // The checks run before the set is touched, so a refused line neither creates a set nor raises
    // numOptions().
    if (_finalized) {
        DebugLog::log(QStringLiteral("Cannot add another option: recipe is finalized"));
        return;
    }
    if (optionSet < 0 || optionSet > MAX_OPTION_SET) {
        DebugLog::log(QStringLiteral("OPTION SET %1 IS OUT OF RANGE ON ").arg(optionSet) + _name);
        return;
    }
    if (ingredientID.isEmpty()) {
        DebugLog::log(QStringLiteral("MISSING AN INGREDIENT ID WHEN ADDING TO ") + _name);
        return;
    }
    const IngredientCatalogue& catalogue =
        _ingredients ? *_ingredients : IngredientManager::getInstance().catalogue();
    const std::shared_ptr<const Ingredient> ingredient = catalogue.getIngredientByID(ingredientID);
    if (!ingredient) {
        DebugLog::log(QStringLiteral("INGREDIENT NUMBERED ") + ingredientID
                      + QStringLiteral(" IS NOT A VALID INGREDIENT ON ") + _name);
        return;
    }

    // Creates the set on its first valid line.
    OptionSet& optionSetEntry = _optionSets[optionSet];
    QList<RecipeOption>& set = optionSetEntry.options;
    QStringList& displayedNames = optionSetEntry.displayedOptionNames;
    // The line takes the ingredient's singular name if displayName is empty, but keeps a name made
    // of spaces as it is.
    RecipeIngredient line(ingredient, reconcile(amount, recipeMeasure, *ingredient), displayName);

    // The first line under a name starts an option. Blank names are not recorded below, so every
    // blank line gets an option of its own, while a second line with a recorded name goes on to
    // the search loop.
    if (!displayedNames.contains(displayName)) {
        QString optionName = line.name();
        if (hasVisibleCharacter(displayName)) {
            displayedNames.append(displayName);
        } else {
            // A blank option name never names an option: it falls back to the ingredient.
            optionName = ingredient->singularName();
        }
        // The size before appending is the new option's position, so the first option of a set
        // gets the id "0".
        RecipeOption option(optionID(set.size()), optionName);
        option.attachIngredient(std::move(line));
        set.append(std::move(option));
        return;
    }
    // The name was used before in this set: the line joins the first option that bears it. The
    // return must follow the move, since line no longer holds its values.
    for (RecipeOption& option : set) {
        if (option.name() == line.name()) {
            option.attachIngredient(std::move(line));
            return;
        }
    }
}

void Recipe::finalize()
{
    _finalized = true;
}

double Recipe::reconcile(double amount, const QString& recipeMeasure,
                         const Ingredient& ingredient) const
{
    // The ingredient's own unit was trimmed when it was made, so trimming this side is enough for
    // the comparisons. Two empty units match as well, which leaves a plain count unchanged.
    const QString from = recipeMeasure.trimmed();
    const QString& to = ingredient.measure();
    if (from == to) {
        return amount;
    }
    // 8 drops become 8 / 16 = 0.5 tsp.
    if ((from == u"dash" || from == u"drop") && to == u"tsp.") {
        return amount / 16;
    }
    // 3 tsp. make 1 tbsp., so 6 tsp. become 2 tbsp.
    if (from == u"tsp." && to == u"tbsp.") {
        return amount / 3;
    }
    if (from == u"tbsp." && to == u"tsp.") {
        return amount * 3;
    }
    // 16 tbsp. make 1 cup, so 4 tbsp. become 0.25 cup.
    if (from == u"tbsp." && to == u"cup") {
        return amount / 16;
    }
    if (from == u"cup" && to == u"tbsp.") {
        return amount * 16;
    }
    // A pair without a rule above is logged with the recipe and ingredient names, and the number
    // passes through unconverted.
    DebugLog::log(QStringList{_name, QStringLiteral("-"), ingredient.singularName(),
                              QStringLiteral(" SHOULD BE:"), to,
                              QStringLiteral(" BUT IS INSTEAD: "), from}
                      .join(u' '));
    return amount;
}
