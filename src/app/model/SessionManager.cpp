/*
 * Keeps session state in static members and two completion flags in the local store under fixed
 * keys. The flags are only ever set to true here, and clear() resets the members without touching
 * the store.
 */
#include "app/model/SessionManager.h"

#include "app/constants/AppConfig.h"
#include "platform/LocalStore.h"

namespace {
const QString MARKETING_COMPLETE = QStringLiteral("marketingComplete");
const QString ONBOARDING_COMPLETE = QStringLiteral("onboardingComplete");
}

SessionManager::SessionManager()
    : Singleton("Use getInstance()")
{
}

bool SessionManager::hasFinishedMarketing()
{
    return flag(MARKETING_COMPLETE);
}

bool SessionManager::hasFinishedOnboarding()
{
    return flag(ONBOARDING_COMPLETE);
}

void SessionManager::finishedMarketing()
{
    setFlag(MARKETING_COMPLETE);
}

void SessionManager::finishedOnboarding()
{
    setFlag(ONBOARDING_COMPLETE);
}

void SessionManager::clear()
{
    _activity.clear();
    _meal.reset();
    _recipe.reset();
    _mealCategory.clear();
    _mealDate = QDate();
    _mealType.clear();
    _mealPosition = 0;
}

bool SessionManager::flag(const QString& key)
{
    const QJsonValue value = LocalStore::get(AppConfig::APP_NAME).value(key);
    // Only a JSON true counts; a missing value or the text "true" reads as not completed.
    return value.isBool() && value.toBool();
}

void SessionManager::setFlag(const QString& key)
{
    LocalStore::get(AppConfig::APP_NAME).setValue(key, true);
}
