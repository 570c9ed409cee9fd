#include "StandInScreens.h"

#include "app/factory/model/AppModelFactory.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/view/AppScreenModel.h"
#include "app/view/AppScreenView.h"

namespace {
// A screen's model or view with a name and nothing else: it draws nothing and holds no state.
template <class Part>
class StandIn : public Part
{
public:
    explicit StandIn(const QString& name)
        : _name(name)
    {
    }
    QString screenName() const override { return _name; }

private:
    QString _name;
};
}

void StandInScreens::install(const QStringList& names)
{
    AppModelFactory::setTestMaker([names](const QString& name) -> std::unique_ptr<AppScreenModel> {
        return names.contains(name) ? std::make_unique<StandIn<AppScreenModel>>(name) : nullptr;
    });
    AppViewFactory::setTestMaker([names](const QString& name) -> AppScreenView* {
        return names.contains(name) ? new StandIn<AppScreenView>(name) : nullptr;
    });
}
