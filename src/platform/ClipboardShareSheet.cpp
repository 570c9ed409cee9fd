/*
 * Shares text by copying it to the clipboard and then offering to save it as UTF-8.
 */
#include "platform/ClipboardShareSheet.h"

#include "platform/FileChooser.h"
#include "platform/TextFile.h"

#include <QClipboard>
#include <QGuiApplication>

void ClipboardShareSheet::shareText(const QString& subject, const QString& text, const QString& fileName)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
    const QString path =
        FileChooser::current().saveFilePath(subject, fileName, QStringLiteral("Text files (*.txt)"));
    // Without a chosen path no file is written, but the clipboard keeps the text.
    if (!path.isEmpty()) {
        TextFile::write(path, text.toUtf8());
    }
}
