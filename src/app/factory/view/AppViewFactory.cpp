#include "app/factory/view/AppViewFactory.h"

#include "app/constants/AppScreenName.h"
#include "title/TitleScreenView.h"

#include <functional>
#include <map>
#include <stdexcept>

AppScreenView* AppViewFactory::createScreen(const QString& name)
{
    static const std::map<QString, std::function<AppScreenView*()>> makers = {
        {AppScreenName::TITLE, [] { return new TitleScreenView(); }},
    };
    auto found = makers.find(name);
    if (found == makers.end()) {
        throw std::invalid_argument("Invalid app screen name");
    }
    return found->second();
}
