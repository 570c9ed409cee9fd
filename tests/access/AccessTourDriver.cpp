// Runs the screen tour in a real window for a client of the platform's accessibility bus
// (tests/access/atspi_walk.py). At each state it prints "STATE <name>" and then takes commands
// on its standard input while the event loop answers the client:
//   advance <ms>   moves the app's clock on (after an action), answers "ok"
//   next           goes on to the next state
// At the end it prints "DONE <errors>" with the tour's errors.
#include "ScreenTour.h"

#include "platform/render/StageView.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
// Reads one command line from standard input while the event loop runs.
std::string readCommand()
{
    std::string line;
    QEventLoop loop;
    QSocketNotifier notifier(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        notifier.setEnabled(false);
        if (!std::getline(std::cin, line)) {
            line = "next";
        }
        loop.quit();
    });
    loop.exec();
    return line;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("plumleaf-access-tour"));
    ScreenTour tour{TestDevice()};
    const bool reached = tour.run([&](const QString& state) {
        StageView* view = tour.app().view();
        if (!view->isVisible()) {
            view->move(0, 0);
            view->show();
        }
        std::cout << "STATE " << state.toStdString() << std::endl;
        for (;;) {
            const std::string command = readCommand();
            if (command.rfind("advance ", 0) == 0) {
                tour.app().advance(std::stoll(command.substr(8)));
                std::cout << "ok" << std::endl;
            } else {
                return;
            }
        }
    });
    for (const QString& error : tour.errors()) {
        std::cerr << error.toStdString() << std::endl;
    }
    std::cout << "DONE " << tour.errors().size() << std::endl;
    return reached ? 0 : 1;
}
