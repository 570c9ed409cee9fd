#include "more/UserDataTasks.h"

#include "app/model/UserDataBackup.h"
#include "platform/FileChooser.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QTimeZone>

namespace {
// A backup of a few years of plans is well below this.
constexpr qint64 MAX_BACKUP_BYTES = 16 * 1024 * 1024;
const QString CANT_RESTORE = QStringLiteral("Can't Restore");
const UserDataTasks::Message CANT_SAVE{QStringLiteral("Can't Save"),
                                       QStringLiteral("The file couldn't be saved there. Please try another place.")};
}

QList<QDate> UserDataTasks::thisWeek(const QDate& today)
{
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    QList<QDate> days;
    for (int i = 0; i < 7; ++i) {
        days << sunday.addDays(i);
    }
    return days;
}

QList<QDate> UserDataTasks::nextFourWeeks(const QDate& today)
{
    QList<QDate> days;
    for (int i = 0; i < 28; ++i) {
        days << today.addDays(i);
    }
    return days;
}

UserDataTasks::Outcome UserDataTasks::exportMealPlan(const QList<QDate>& days, MealPlanCalendar::Style style)
{
    const QByteArray calendar =
        MealPlanCalendar::build(days, style, QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone());
    if (calendar.isEmpty()) {
        return Message{QStringLiteral("Nothing Planned"), QStringLiteral("There are no meals planned for these days yet.")};
    }
    const QString path = FileChooser::current().saveFilePath(
        QStringLiteral("Export Meal Plan"), QStringLiteral("Plumleaf Diva Meal Plan.ics"),
        QStringLiteral("Calendar files (*.ics)"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (!TextFile::write(path, calendar)) {
        return CANT_SAVE;
    }
    return Message{QStringLiteral("Meal Plan Exported"),
                   QStringLiteral("Open the file to add your planned meals to your calendar.")};
}

UserDataTasks::Outcome UserDataTasks::backUp()
{
    const QString path = FileChooser::current().saveFilePath(
        QStringLiteral("Back Up My Data"), QStringLiteral("Plumleaf Diva Backup.json"),
        QStringLiteral("Backups (*.json)"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (!TextFile::write(path, UserDataBackup::create())) {
        return CANT_SAVE;
    }
    return Message{QStringLiteral("Backup Saved"),
                   QStringLiteral("Your favorites, meal plan and shopping list are saved.")};
}

UserDataTasks::Outcome UserDataTasks::restore()
{
    const QString path =
        FileChooser::current().openFilePath(QStringLiteral("Restore from Backup"), QStringLiteral("Backups (*.json)"));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = TextFile::read(path, MAX_BACKUP_BYTES);
    switch (bytes ? UserDataBackup::restore(*bytes) : UserDataBackup::Result::NotABackup) {
    case UserDataBackup::Result::Restored:
        return Message{QStringLiteral("Backup Restored"),
                       QStringLiteral("Your favorites, meal plan and shopping list are back.")};
    case UserDataBackup::Result::NewerVersion:
        return Message{CANT_RESTORE, QStringLiteral("This backup was made by a newer version of the app. Nothing was changed.")};
    case UserDataBackup::Result::Damaged:
        return Message{CANT_RESTORE, QStringLiteral("This backup is damaged. Nothing was changed.")};
    case UserDataBackup::Result::CannotKeepAside:
        return Message{CANT_RESTORE, QStringLiteral("Your current data couldn't be kept safe first. Nothing was changed.")};
    case UserDataBackup::Result::NotABackup:
        break;
    }
    return Message{CANT_RESTORE, QStringLiteral("This file isn't a Plumleaf Diva backup. Nothing was changed.")};
}
