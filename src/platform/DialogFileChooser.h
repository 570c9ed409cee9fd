#pragma once

#include "platform/FileChooser.h"

// The desktop's system file dialog. It opens in the user's documents folder where that
// exists, else in the home folder, with at most a file name in its name box.
class DialogFileChooser : public FileChooser
{
public:
    QString saveFilePath(const QString& title, const QString& suggestedName, const QString& filter) override;
    QString openFilePath(const QString& title, const QString& filter) override;

    // The folder a dialog starts in: documents when it is an existing folder, else home.
    static QString startFolder(const QString& documents, const QString& home);
};
