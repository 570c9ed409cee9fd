#pragma once

#include "platform/ShareSheet.h"

// The desktop's sharing: the text goes to the clipboard, then the file chooser
// offers to save it as a text file.
class ClipboardShareSheet : public ShareSheet
{
public:
    void shareText(const QString& subject, const QString& text, const QString& fileName) override;
};
