/*
 * Turns a screen name into a newly made screen model that the caller owns. createScreen() first
 * offers the name to a maker set by tests, then looks it up in a fixed table, and throws when
 * neither knows it.
 */
#include "app/factory/model/AppModelFactory.h"

#include "app/constants/AppScreenName.h"
#include "help/HelpScreenModel.h"
#include "home/HomeScreenModel.h"
#include "intro/IntroScreenModel.h"
#include "marketing/MarketingScreenModel.h"
#include "meals/calendar/model/MealsCalendarScreenModel.h"
#include "meals/detail/model/MealsDetailScreenModel.h"
#include "meals/list/model/MealsListScreenModel.h"
#include "more/MoreScreenModel.h"
#include "more/staples/KitchenStaplesScreenModel.h"
#include "onboarding/OnboardingScreenModel.h"
#include "shopping/calendar/model/ShoppingCalendarScreenModel.h"
#include "shopping/list/model/ShoppingListScreenModel.h"
#include "title/TitleScreenModel.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace {
// Returns a reference so that setTestMaker() can replace the stored function in place. Being a
// local static, it is constructed on first use, whatever the order of other statics.
std::function<std::unique_ptr<AppScreenModel>(const QString&)>& testMaker()
{
    static std::function<std::unique_ptr<AppScreenModel>(const QString&)> maker;
    return maker;
}
}

void AppModelFactory::setTestMaker(std::function<std::unique_ptr<AppScreenModel>(const QString&)> maker)
{
    // Passing an empty function switches the override off again.
    testMaker() = std::move(maker);
}

std::unique_ptr<AppScreenModel> AppModelFactory::createScreen(const QString& name)
{
    // The table is built once, on the first call, but each lookup runs its lambda, so opening
    // "home" twice gives two separate models.
    static const std::map<QString, std::function<std::unique_ptr<AppScreenModel>()>> makers = {
        {AppScreenName::TITLE, [] { return std::make_unique<TitleScreenModel>(); }},
        {AppScreenName::HOME, [] { return std::make_unique<HomeScreenModel>(); }},
        {AppScreenName::INTRO, [] { return std::make_unique<IntroScreenModel>(); }},
        {AppScreenName::MARKETING, [] { return std::make_unique<MarketingScreenModel>(); }},
        {AppScreenName::ONBOARDING, [] { return std::make_unique<OnboardingScreenModel>(); }},
        {AppScreenName::HELP, [] { return std::make_unique<HelpScreenModel>(); }},
        {AppScreenName::MORE, [] { return std::make_unique<MoreScreenModel>(); }},
        {AppScreenName::KITCHEN_STAPLES, [] { return std::make_unique<KitchenStaplesScreenModel>(); }},
        {AppScreenName::MEALS_LIST, [] { return std::make_unique<MealsListScreenModel>(); }},
        {AppScreenName::MEALS_DETAIL, [] { return std::make_unique<MealsDetailScreenModel>(); }},
        {AppScreenName::MEALS_CALENDAR, [] { return std::make_unique<MealsCalendarScreenModel>(); }},
        {AppScreenName::SHOPPING_CALENDAR, [] { return std::make_unique<ShoppingCalendarScreenModel>(); }},
        {AppScreenName::SHOPPING_LIST, [] { return std::make_unique<ShoppingListScreenModel>(); }},
    };
    if (testMaker()) {
        // A test maker may answer for some names only: a null result falls through to the table.
        if (std::unique_ptr<AppScreenModel> screen = testMaker()(name)) {
            return screen;
        }
    }
    auto found = makers.find(name);
    // Names must match exactly; "Home" would throw where "home" is found.
    if (found == makers.end()) {
        throw std::invalid_argument("Invalid app screen name");
    }
    return found->second();
}
