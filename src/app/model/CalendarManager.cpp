/*
 * Stores the meal plan as one JSON object of days and turns its records into meals on request.
 * Changes read the whole calendar, edit one day and write it back through storeDay, then report
 * the outcome and tell the listeners. Reading goes through readEntry, which checks each record
 * against the recipes in the catalogue and skips what it cannot resolve. A restore applies the
 * same check, but separates a wrong JSON shape, which refuses the whole backup, from a well-formed
 * entry that cannot be used, which is only counted.
 */
#include "app/model/CalendarManager.h"

#include "app/constants/AppConfig.h"
#include "app/model/FavoriteManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SaveFailureNotice.h"
#include "platform/DebugLog.h"
#include "app/constants/MealCategories.h"
#include "platform/LocalStore.h"
#include "platform/LocalStoreChange.h"

#include <QStringList>

#include <algorithm>

namespace {
const QString CALENDAR_KEY = QStringLiteral("calendar");
const QString ID = QStringLiteral("id");
const QString OPTIONS = QStringLiteral("options");

// Looked up on every use rather than held, so a reloaded store is never missed.
LocalStore& store()
{
    return LocalStore::get(AppConfig::APP_NAME);
}

bool hasOption(const Recipe& recipe, int step, const QString& optionID)
{
    for (const RecipeOption& option : recipe.getOptionSetByNumber(step)) {
        if (option.id() == optionID) {
            return true;
        }
    }
    return false;
}

// The stored {"id", "options"} shape: a text id and options from step texts to option texts.
bool hasEntryShape(const QJsonValue& value)
{
    // toObject gives an empty object for any other type, so the parts can be read before the type
    // of value itself is tested.
    const QJsonObject entry = value.toObject();
    const QJsonValue options = entry.value(OPTIONS);
    if (!value.isObject() || !entry.value(ID).isString() || !options.isObject()) {
        return false;
    }
    const QJsonObject choices = options.toObject();
    // An empty options object passes, as a meal without choices is stored that way.
    return std::all_of(choices.begin(), choices.end(), [](const QJsonValue& choice) { return choice.isString(); });
}

// The slots planned by place 0 (one meal, its record holding "id") and by snack places.
const QStringList MAIN_SLOTS = {MealCategories::BREAKFAST, MealCategories::LUNCH, MealCategories::DINNER};
const QStringList SNACK_PLACES = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

CalendarManager::CalendarManager()
    : Singleton("Use getInstance()")
{
    // Only a missing or null value is replaced. Anything else stays as stored, and calendar()
    // reads it as empty if it isn't an object.
    const QJsonValue stored = store().value(CALENDAR_KEY);
    if (stored.isUndefined() || stored.isNull()) {
        store().setValue(CALENDAR_KEY, QJsonObject());
    }
}

QJsonObject CalendarManager::getMealsForDate(const QDate& date)
{
    // An invalid date must not reach storeDay, which would write a record under a key that is no
    // date.
    if (!date.isValid()) {
        return QJsonObject();
    }
    const QString key = getDateKey(date);
    const QJsonObject days = calendar();
    const auto day = days.constFind(key);
    if (day == days.constEnd()) {
        storeDay(key, QJsonObject());
        return QJsonObject();
    }
    return day->toObject();
}

bool CalendarManager::assignMeal(const QDate& date, const Meal& meal, const QString& category,
                                 int position)
{
    // Counts as success because no write was tried, so no failure notice is raised and the
    // listeners hear nothing.
    if (!date.isValid() || !meal.recipe()) {
        DebugLog::log(QStringLiteral("CalendarManager: nothing to plan for ") + getDateKey(date) + u' '
                      + category);
        return true;
    }
    const QString key = getDateKey(date);
    QJsonObject day = calendar().value(key).toObject();
    QJsonObject slot = day.value(category).toObject();
    const QString positionKey = QString::number(position);
    if (!slot.contains(positionKey)) {
        // Also leaves the empty "0" record in main-meal slots, as stored plans have it.
        slot.insert(positionKey, QJsonObject());
    }

    QJsonObject options;
    // JSON keys are texts, so step 2 is stored as "2"; readEntry turns it back into a number.
    for (auto choice = meal.options().cbegin(); choice != meal.options().cend(); ++choice) {
        options.insert(QString::number(choice.key()), choice.value());
    }
    // Place 0 puts the meal in the slot record itself, {"0": {}, "id": ..., "options": ...}, while
    // place 2 nests it as {"2": {"id": ..., "options": ...}}. Readers tell the two apart by "id"
    // at the slot level, so a snack place must never write it there.
    if (position == 0) {
        slot.insert(ID, meal.id());
        slot.insert(OPTIONS, options);
    } else {
        QJsonObject entry = slot.value(positionKey).toObject();
        entry.insert(ID, meal.id());
        entry.insert(OPTIONS, options);
        slot.insert(positionKey, entry);
    }
    day.insert(category, slot);
    const bool written = storeDay(key, day);
    SaveFailureNotice::report(written);
    // Told after a failed write too, because the store still holds the change and displays have to
    // match it.
    _listeners.changed();
    return written;
}

bool CalendarManager::removeMeal(const QDate& date, const QString& category, int position)
{
    const QString key = getDateKey(date);
    const QJsonObject days = calendar();
    // Without a day record there is nothing to remove. Returning here keeps an empty day from
    // being written and the listeners from being told of no change.
    if (!date.isValid() || !days.contains(key)) {
        return true;
    }
    QJsonObject day = days.value(key).toObject();
    // Place 0 drops the whole slot record, since the id, the options and the empty "0" record all
    // belong to the one meal. Another place drops only its own entry, so removing snack 2 leaves 1
    // and 3.
    if (position == 0) {
        day.remove(category);
    } else if (day.contains(category)) {
        // The snack slot record stays, even when now empty.
        QJsonObject slot = day.value(category).toObject();
        slot.remove(QString::number(position));
        day.insert(category, slot);
    }
    const bool written = storeDay(key, day);
    SaveFailureNotice::report(written);
    _listeners.changed();
    return written;
}

bool CalendarManager::hasDay(const QDate& date) const
{
    return calendar().contains(getDateKey(date));
}

CalendarManager::DayMeals CalendarManager::readMealsForDate(const QDate& date)
{
    // Going through getMealsForDate means that reading a valid date without a record also writes
    // an empty one; use hasDay to look without writing.
    DayMeals result;
    const QString dateKey = getDateKey(date);
    const QJsonObject day = getMealsForDate(date);
    const auto skip = [&result, &dateKey](const QString& mealKey) {
        ++result.unreadable;
        DebugLog::log(QStringLiteral("CalendarManager: unreadable calendar entry skipped: ") + dateKey
                      + u' ' + mealKey);
    };

    for (auto slot = day.begin(); slot != day.end(); ++slot) {
        const QString& slotName = slot.key();
        const QJsonObject record = slot.value().toObject();
        if (!slot.value().isObject()) {
            skip(slotName);
        } else if (record.contains(ID)) {
            // The other keys of such a record, such as the empty "0", are not looked at, so they
            // don't count as unreadable.
            if (std::optional<Meal> meal = readEntry(record, slotName)) {
                result.meals.insert(slotName, *meal);
            } else {
                skip(slotName);
            }
        } else {
            for (auto position = record.begin(); position != record.end(); ++position) {
                // The slot name and the place make the meal key: slot "snack" with place "1" gives
                // "snack1".
                const QString mealKey = slotName + position.key();
                std::optional<Meal> meal;
                if (position.value().isObject()) {
                    meal = readEntry(position.value().toObject(), slotName);
                }
                if (meal) {
                    result.meals.insert(mealKey, *meal);
                } else {
                    skip(mealKey);
                }
            }
        }
    }
    return result;
}

QString CalendarManager::getDateKey(const QDate& date)
{
    return QStringLiteral("%1_%2_%3").arg(date.year()).arg(date.month()).arg(date.day());
}

std::optional<Meal> CalendarManager::readEntry(const QJsonObject& entry, const QString& slotName)
{
    const QString recipeID = entry.value(ID).toString();
    const std::shared_ptr<const Recipe> recipe = RecipeManager::getInstance().getRecipeByMealID(recipeID);
    const QJsonValue storedOptions = entry.value(OPTIONS);
    // Options have to be present as an object, though it may be empty. The recipe is tested here
    // because hasOption below dereferences it.
    if (!recipe || !storedOptions.isObject()) {
        return std::nullopt;
    }
    QMap<int, QString> options;
    const QJsonObject choices = storedOptions.toObject();
    for (auto choice = choices.begin(); choice != choices.end(); ++choice) {
        bool isNumber = false;
        const int step = choice.key().toInt(&isNumber);
        const QString optionID = choice.value().toString();
        // Set 0 is the fixed part, never a choice.
        if (!isNumber || step < 1 || !choice.value().isString() || !hasOption(*recipe, step, optionID)) {
            // One bad choice rejects the whole entry, rather than giving a meal with part of its
            // choices.
            return std::nullopt;
        }
        options.insert(step, optionID);
    }
    // The favourite flag isn't part of the stored entry. It is looked up at each read, so it
    // follows later changes to the favourites.
    const bool favorite = FavoriteManager::getInstance().checkForFavoriteByRecipeID(slotName, recipeID);
    return Meal(recipe, options, favorite);
}

QJsonObject CalendarManager::calendar()
{
    return store().value(CALENDAR_KEY).toObject();
}

bool CalendarManager::storeDay(const QString& dateKey, const QJsonObject& day)
{
    // All days share one store key, so the current calendar is read again and written whole;
    // writing the day alone would lose the others.
    QJsonObject days = calendar();
    days.insert(dateKey, day);
    return store().setValue(CALENDAR_KEY, days);
}

QDate CalendarManager::dateOfKey(const QString& key)
{
    const QStringList parts = key.split(u'_');
    if (parts.size() != 3) {
        return QDate();
    }
    // toInt gives 0 for a text that isn't a number, and a year, month or day of 0 makes the date
    // invalid. "2014_03_5" does give a date, but its key is "2014_3_5", so the comparison refuses
    // it.
    const QDate date(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    // Only the key's own spelling: no leading zeros, signs or spaces.
    return date.isValid() && getDateKey(date) == key ? date : QDate();
}

void CalendarManager::addTo(QJsonObject& backup) const
{
    backup.insert(CALENDAR_KEY, calendar());
}

BackupPart::Check CalendarManager::restoreFrom(const QJsonObject& backup, LocalStoreChange& change)
{
    const QJsonValue stored = backup.value(CALENDAR_KEY);
    if (!stored.isObject()) {
        return Check{QStringLiteral("its meal plan is missing"), 0};
    }
    Check check;
    QJsonObject days;
    const QJsonObject storedDays = stored.toObject();
    for (auto day = storedDays.begin(); day != storedDays.end(); ++day) {
        std::optional<QJsonObject> restorable = restorableDay(day.value(), check.dropped);
        if (!restorable) {
            // A fresh Check leaves out the count so far, since nothing is dropped from a backup
            // that is refused as a whole. The change is still untouched, as its writes are added
            // after the loop.
            return Check{QStringLiteral("its meal plan has an entry that isn't a meal"), 0};
        }
        if (dateOfKey(day.key()).isValid()) {
            days.insert(day.key(), *restorable);
        } else {
            // Adds one for each slot that was left in the day, and at least one: breakfast and
            // lunch add 2, an empty day adds 1.
            check.dropped += std::max<int>(1, int(restorable->size()));
        }
    }
    // Replaces the whole calendar, so days that the backup lacks are gone after the restore.
    change.setValue(store(), CALENDAR_KEY, days);
    // The step holds this, so the manager must still exist when the change is written.
    change.whenWritten([this] { _listeners.changed(); });
    return check;
}

std::optional<QJsonObject> CalendarManager::restorableDay(const QJsonValue& stored, int& dropped)
{
    if (!stored.isObject()) {
        return std::nullopt;
    }
    QJsonObject day;
    const QJsonObject records = stored.toObject();
    for (auto slot = records.begin(); slot != records.end(); ++slot) {
        const QJsonObject record = slot.value().toObject();
        if (!slot.value().isObject()) {
            return std::nullopt;
        }
        if (record.contains(ID)) {
            // Shape comes before meaning: a record without it makes the backup damaged even in a
            // slot that would have been dropped.
            if (!hasEntryShape(record)) {
                return std::nullopt;
            }
            if (MAIN_SLOTS.contains(slot.key()) && readEntry(record, slot.key())) {
                // Copies only the two known keys, so anything else in the record stays out of the
                // store.
                QJsonObject kept{{ID, record.value(ID)}, {OPTIONS, record.value(OPTIONS)}};
                // As assignMeal leaves it.
                kept.insert(QStringLiteral("0"), QJsonObject());
                day.insert(slot.key(), kept);
            } else {
                ++dropped;
            }
            continue;
        }
        QJsonObject places;
        for (auto place = record.begin(); place != record.end(); ++place) {
            if (!hasEntryShape(place.value())) {
                return std::nullopt;
            }
            const QJsonObject entry = place.value().toObject();
            // All three conditions are needed: a well-formed entry in snack place "4", or in a
            // nested place under breakfast, is dropped and counted.
            if (slot.key() == MealCategories::SNACKS && SNACK_PLACES.contains(place.key())
                && readEntry(entry, slot.key())) {
                places.insert(place.key(), QJsonObject{{ID, entry.value(ID)}, {OPTIONS, entry.value(OPTIONS)}});
            } else {
                ++dropped;
            }
        }
        // The snack record is kept even when it has no places left, just as removeMeal leaves it.
        // Nested records of other slots are not carried over.
        if (slot.key() == MealCategories::SNACKS) {
            day.insert(slot.key(), places);
        }
    }
    return day;
}
