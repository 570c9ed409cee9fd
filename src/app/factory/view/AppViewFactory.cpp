/*
 * Builds a fresh view for a screen name, and lists the bitmaps of the first page for the two
 * screens that have such pages. createScreen asks the test maker first when one is set, then looks
 * the name up in a fixed table of constructors, and throws when neither knows it. The factory
 * keeps no pointer to what it returns, so the view is the caller's to manage.
 */
#include "app/factory/view/AppViewFactory.h"

#include "app/constants/AppScreenName.h"
#include "help/HelpScreenView.h"
#include "home/HomeScreenView.h"
#include "intro/IntroScreenView.h"
#include "marketing/MarketingScreenView.h"
#include "marketing/PageStrip.h"
#include "meals/calendar/view/MealsCalendarScreenView.h"
#include "meals/detail/view/MealsDetailScreenView.h"
#include "meals/list/view/MealsListScreenView.h"
#include "more/MoreScreenView.h"
#include "more/staples/KitchenStaplesScreenView.h"
#include "onboarding/OnboardingScreenView.h"
#include "shopping/calendar/view/ShoppingCalendarScreenView.h"
#include "shopping/list/view/ShoppingListScreenView.h"
#include "title/TitleScreenView.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace {
// Returned by reference so that setTestMaker can replace the maker in place. It starts empty,
// which createScreen reads as "no test maker".
std::function<AppScreenView*(const QString&)>& testMaker()
{
    static std::function<AppScreenView*(const QString&)> maker;
    return maker;
}
}

void AppViewFactory::setTestMaker(std::function<AppScreenView*(const QString&)> maker)
{
    testMaker() = std::move(maker);
}

AppScreenView* AppViewFactory::createScreen(const QString& name)
{
    // Holds makers rather than views, so a view is built only when its name is asked for, and two
    // calls with one name give two separate views.
    static const std::map<QString, std::function<AppScreenView*()>> makers = {
        {AppScreenName::TITLE, [] { return new TitleScreenView(); }},
        {AppScreenName::HOME, [] { return new HomeScreenView(); }},
        {AppScreenName::INTRO, [] { return new IntroScreenView(); }},
        {AppScreenName::MARKETING, [] { return new MarketingScreenView(); }},
        {AppScreenName::ONBOARDING, [] { return new OnboardingScreenView(); }},
        {AppScreenName::HELP, [] { return new HelpScreenView(); }},
        {AppScreenName::MORE, [] { return new MoreScreenView(); }},
        {AppScreenName::KITCHEN_STAPLES, [] { return new KitchenStaplesScreenView(); }},
        {AppScreenName::MEALS_LIST, [] { return new MealsListScreenView(); }},
        {AppScreenName::MEALS_DETAIL, [] { return new MealsDetailScreenView(); }},
        {AppScreenName::MEALS_CALENDAR, [] { return new MealsCalendarScreenView(); }},
        {AppScreenName::SHOPPING_CALENDAR, [] { return new ShoppingCalendarScreenView(); }},
        {AppScreenName::SHOPPING_LIST, [] { return new ShoppingListScreenView(); }},
    };
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    if (testMaker()) {
        if (AppScreenView* screen = testMaker()(name)) {
            return screen;
        }
    }
    auto found = makers.find(name);
    if (found == makers.end()) {
        throw std::invalid_argument("Invalid app screen name");
    }
    return found->second();
}

QStringList AppViewFactory::firstBitmaps(const QString& name)
{
    // value(0) gives an empty default when there is no first page, where plain indexing would need
    // a size check.
    if (name == AppScreenName::ONBOARDING) {
        return PageStrip::picturesOf(OnboardingScreenView::pageBitmaps().value(0));
    }
    if (name == AppScreenName::MARKETING) {
        return PageStrip::picturesOf(MarketingScreenView::pageBitmaps().value(0));
    }
    return {};
}
