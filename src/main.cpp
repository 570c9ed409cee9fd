#include "app/PlumleafDiva.h"
#include "artwork/Artwork.h"
#include "platform/Device.h"
#include "platform/KeyInput.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PlumleafDiva"));
    QApplication::setOrganizationName(QStringLiteral("Plumleaf"));

    Artwork::registerAll();

    const QSize windowSize = StageView::phoneWindowSize();
    Device::instance().setFacts(Device::desktopFacts(windowSize));
    Device::instance().watchApplicationState();
    KeyInput::instance().setBackDefaultAction([] { QApplication::quit(); });

    Stage stage;
    StageView view(&stage, windowSize);
    view.setWindowTitle(QStringLiteral("Plumleaf Diva"));
    new PlumleafDiva(&stage);
    view.show();
    return application.exec();
}
