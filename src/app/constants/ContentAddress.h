#pragma once

#include <QString>

// Where the remote content document comes from. An operator's address, given on the command
// line or else as "content_url" in the settings file, replaces the built-in endpoint that the
// app's identifier selects.
class ContentAddress
{
public:
    static inline const QString SETTING = QStringLiteral("content_url");

    // Takes the operator's address: commandLine when it is not empty, else the settings file's.
    // A value that is not an http or https address is logged and left out.
    static void configure(const QString& commandLine);
    // The address in use for the app's identifier.
    static QString forApp(const QString& appId);
    // Whether text is an address the app may fetch from: http or https, with a host.
    static bool isWebAddress(const QString& text);
    // Forgets the operator's address (tests).
    static void reset();

private:
    static inline QString _configured;
};
