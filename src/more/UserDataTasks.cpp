/*
 * Each task asks the platform's file chooser for a path, moves bytes through TextFile and turns
 * the outcome into a title and text for the caller to show. Export builds its calendar before
 * asking for a path, while backup creates its data only once a path is known. Restore reads the
 * file with a size limit, hands the bytes to UserDataBackup and maps the outcome to wording. No
 * state is kept between calls, so the tasks can run in any order.
 */
#include "more/UserDataTasks.h"

#include "app/model/UserDataBackup.h"
#include "platform/FileChooser.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QTimeZone>

namespace {
const QString CANT_RESTORE = QStringLiteral("Can't Restore");
// Shared by export and backup, so a failed write reads the same in both.
const UserDataTasks::Message CANT_SAVE{QStringLiteral("Can't Save"),
                                       QStringLiteral("The file couldn't be saved there. Please try another place.")};
}

QList<QDate> UserDataTasks::thisWeek(const QDate& today)
{
    // QDate numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0: a Wednesday (3)
    // goes back three days, and a Sunday stays where it is.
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
    // Built before the chooser opens, so an empty plan is reported without first asking the user
    // for a place to save.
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
    // Passed to the read so that an oversized file can be told apart from one that gave no bytes
    // for another reason.
    TextFile::ReadError error = TextFile::ReadError::None;
    const std::optional<QByteArray> bytes = TextFile::read(path, UserDataBackup::maxBytes(), &error);
    if (error == TextFile::ReadError::TooLarge) {
        return Message{CANT_RESTORE, QStringLiteral("This backup is too large. Nothing was changed.")};
    }
    // A file that gave no bytes is treated like one with foreign content, so both reach the same
    // closing message without a separate branch.
    const UserDataBackup::Result result =
        bytes ? UserDataBackup::restore(*bytes) : UserDataBackup::Result{UserDataBackup::Outcome::NotABackup, QString()};
    // The cases return their own message except NotABackup, which breaks out to the return below
    // the switch.
    switch (result.outcome) {
    case UserDataBackup::Outcome::Restored:
        return Message{QStringLiteral("Backup Restored"), restoredText(result.dropped)};
    case UserDataBackup::Outcome::NewerVersion:
        return Message{CANT_RESTORE, QStringLiteral("This backup was made by a newer version of the app. Nothing was changed.")};
    case UserDataBackup::Outcome::Damaged:
        return Message{CANT_RESTORE, QStringLiteral("This backup is damaged: %1. Nothing was changed.").arg(result.problem)};
    case UserDataBackup::Outcome::NotWritten:
        return Message{CANT_RESTORE, QStringLiteral("Your data couldn't be saved on this device. Please make room and "
                                                    "try again. Nothing was changed.")};
    case UserDataBackup::Outcome::NotABackup:
        break;
    }
    return Message{CANT_RESTORE, QStringLiteral("This file isn't a Plumleaf Diva backup. Nothing was changed.")};
}

QString UserDataTasks::restoredText(int dropped)
{
    const QString back = QStringLiteral("Your favorites, meal plan and shopping list are back.");
    // Zero gives the plain sentence, 1 the singular wording and 3 "3 entries". The added texts
    // begin with a space because they follow a finished sentence.
    if (dropped == 0) {
        return back;
    }
    return back + (dropped == 1 ? QStringLiteral(" 1 entry this app doesn't have was left out.")
                                : QStringLiteral(" %1 entries this app doesn't have were left out.").arg(dropped));
}
