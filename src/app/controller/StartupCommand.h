#pragma once

#include "app/controller/AppCommand.h"

// Opens the first screen.
class StartupCommand : public AppCommand
{
public:
    // Shows "title" without a transition.
    void execute(const QVariant& data = QVariant()) override;
};
