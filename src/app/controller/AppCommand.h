#pragma once

#include <QVariant>

// A unit of app work run on request.
class AppCommand
{
public:
    virtual ~AppCommand() = default;
    virtual void execute(const QVariant& data = QVariant()) = 0;
};
