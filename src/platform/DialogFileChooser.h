/*
 * Answers the file chooser's save and open requests with a dialog shown to the user.
 */
#pragma once

#include "platform/FileChooser.h"

// The desktop's system file dialog.
class DialogFileChooser : public FileChooser
{
public:
    QString saveFilePath(const QString& title, const QString& suggestedName, const QString& filter) override;
    QString openFilePath(const QString& title, const QString& filter) override;
};
