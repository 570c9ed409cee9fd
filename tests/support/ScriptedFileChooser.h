#pragma once

#include "platform/FileChooser.h"

#include <QString>
#include <QStringList>

// A file chooser that answers with the path a test chose ("" cancels) and keeps
// the names it was asked to suggest; it never shows a dialog.
class ScriptedFileChooser : public FileChooser
{
public:
    QString saveFilePath(const QString&, const QString& suggestedName, const QString&) override
    {
        suggestedNames << suggestedName;
        return path;
    }
    QString openFilePath(const QString&, const QString&) override
    {
        ++opened;
        return path;
    }

    // Installs a fresh chooser that cancels until a test sets a path.
    static void install() { FileChooser::setCurrent(std::make_unique<ScriptedFileChooser>()); }
    static ScriptedFileChooser& current() { return dynamic_cast<ScriptedFileChooser&>(FileChooser::current()); }

    QString path;
    QStringList suggestedNames;
    int opened = 0;
};
