// The meal calendar as stored: every stored day read back as meals.
#include "FuzzInput.h"

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The storage folder and the singletons live as long as the process, so state from the last
    // input has to be dropped first.
    fuzz::setUp();
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytes(data, size));
    LocalStore::get(AppConfig::APP_NAME).setValue(QStringLiteral("calendar"), document.object());
    // Reset after the value is stored, so that getInstance cannot hand back a manager built for an
    // earlier input.
    CalendarManager::resetInstance();
    CalendarManager& calendar = CalendarManager::getInstance();
    for (const QString& key : document.object().keys()) {
        // A key such as "2014_3_5" splits into year 2014, month 3 and day 5. Text that is no
        // number reads as 0, so "a_b_c" becomes year 0, month 0, day 0 and isValid drops it.
        const QStringList parts = key.split(u'_');
        if (parts.size() == 3) {
            const QDate date(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
            if (date.isValid()) {
                (void)calendar.readMealsForDate(date);
            }
        }
    }
    (void)calendar.readMealsForDate(QDate(2014, 3, 5));
    return 0;
}
