/*
 * Turns dates into calendar keys and back; reading skips what gives no valid date.
 */
#include "app/model/ShoppingListDates.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QStringList>

QList<QDate> ShoppingListDates::load()
{
    QList<QDate> dates;
    for (const QJsonValue& key : LocalStore::get(AppConfig::APP_NAME).value(KEY).toArray()) {
        const QStringList parts = key.toString().split(u'_');
        // Year, month and day in that order: "2024_3_9" gives 9 March 2024. A key without exactly
        // three parts, or with text that toInt() turns into month 0, ends as an invalid date.
        const QDate date = parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
        if (date.isValid()) {
            dates << date;
        }
    }
    return dates;
}

void ShoppingListDates::store(const QList<QDate>& dates)
{
    LocalStore::get(AppConfig::APP_NAME).setValue(KEY, keysOf(dates));
}

QJsonArray ShoppingListDates::keysOf(const QList<QDate>& dates)
{
    QJsonArray keys;
    for (const QDate& date : dates) {
        keys.append(CalendarManager::getDateKey(date));
    }
    return keys;
}
