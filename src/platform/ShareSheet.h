#pragma once

#include <QString>

#include <memory>

// Hands a text to the user to send or keep elsewhere. The desktop copies it to the
// clipboard and offers to save it as a file; phones show the system share sheet.
class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    // Shares text under a subject; fileName is its name when kept as a file.
    virtual void shareText(const QString& subject, const QString& text, const QString& fileName) = 0;

    // The sheet in use (the desktop one unless replaced).
    static ShareSheet& current();
    // Replaces the sheet; null restores the desktop one.
    static void setCurrent(std::unique_ptr<ShareSheet> sheet);
};
