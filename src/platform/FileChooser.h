#pragma once

#include <QString>

#include <memory>

// Asks the user where to save a file or which file to open. The desktop uses the
// system file dialog; phones and tests install their own.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // A path to save to, starting from suggestedName; "" when the user cancels.
    // filter names the file type, e.g. "Text files (*.txt)".
    virtual QString saveFilePath(const QString& title, const QString& suggestedName, const QString& filter) = 0;
    // A file to open; "" when the user cancels.
    virtual QString openFilePath(const QString& title, const QString& filter) = 0;

    // The chooser in use (the system file dialog unless replaced).
    static FileChooser& current();
    // Replaces the chooser; null restores the system file dialog.
    static void setCurrent(std::unique_ptr<FileChooser> chooser);
};
