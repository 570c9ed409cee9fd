#pragma once

#include "app/model/BackupPart.h"
#include "app/model/StoreListeners.h"
#include "app/vo/Meal.h"
#include "platform/Singleton.h"

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// The meal plan, kept in the local store under "calendar": calendar date key
// ("2014_3_5", month from 1) -> day record, slot name -> slot record. Every
// change, including the empty day record a first read leaves, is written at once.
class CalendarManager : public Singleton<CalendarManager>, public BackupPart
{
public:
    // A day read as meals.
    struct DayMeals
    {
        // Meal key ("breakfast", "lunch", "dinner", "snack1" ... "snack3") -> meal.
        QMap<QString, Meal> meals;
        // Stored entries skipped because the catalogue cannot resolve them.
        int unreadable = 0;
    };

    // Only getInstance() may construct; creates the empty calendar on first start.
    CalendarManager();

    // The stored day record of the date, created empty (and written) when there is none.
    QJsonObject getMealsForDate(const QDate& date);
    // Plans meal in the slot place, replacing what was there, and writes. False when the write
    // failed (the change is kept and written with the next one).
    bool assignMeal(const QDate& date, const Meal& meal, const QString& category, int position = 0);
    // Removes what is planned in the slot place and writes; false when the write failed.
    bool removeMeal(const QDate& date, const QString& category, int position = 0);
    // Whether the date has a day record; reads without creating one.
    bool hasDay(const QDate& date) const;
    // The day's meals under their meal keys. An entry naming a recipe or an
    // option the catalogue lacks is skipped with a log line and counted.
    DayMeals readMealsForDate(const QDate& date);
    // The calendar date key: year_month_day, month from 1, no leading zeros.
    static QString getDateKey(const QDate& date);
    // The date of a calendar date key; invalid for any other text.
    static QDate dateOfKey(const QString& key);
    // Told after every planned or removed meal, and after a restore.
    StoreListeners& listeners() { return _listeners; }

    void addTo(QJsonObject& backup) const override;
    // Days, slots or entries without the stored shape make the backup damaged; entries the
    // calendar would skip (a recipe or option the catalogue lacks, a slot or a day key it does
    // not know) are dropped.
    Check restoreFrom(const QJsonObject& backup, LocalStoreChange& change) override;

private:
    // A backup's day with only the entries the calendar can read; none when it lacks the shape.
    static std::optional<QJsonObject> restorableDay(const QJsonValue& stored, int& dropped);
    // The meal of one stored {"id", "options"} record, or none when unreadable.
    static std::optional<Meal> readEntry(const QJsonObject& entry, const QString& slotName);
    static QJsonObject calendar();
    static bool storeDay(const QString& dateKey, const QJsonObject& day);

    StoreListeners _listeners;
};
