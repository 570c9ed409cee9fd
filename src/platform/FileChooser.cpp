/*
 * Owns a single chooser, made as a DialogFileChooser when current() finds none; setCurrent()
 * destroys the previous one, ending references to it.
 */
#include "platform/FileChooser.h"

#include "platform/DialogFileChooser.h"

namespace {
std::unique_ptr<FileChooser>& slot()
{
    static std::unique_ptr<FileChooser> chooser;
    return chooser;
}
}

FileChooser& FileChooser::current()
{
    if (!slot()) {
        slot() = std::make_unique<DialogFileChooser>();
    }
    return *slot();
}

void FileChooser::setCurrent(std::unique_ptr<FileChooser> chooser)
{
    slot() = std::move(chooser);
}
