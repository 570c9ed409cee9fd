#pragma once

#include <QtGlobal>

// How long the remote content request may take, in milliseconds.
//
// The title screen waits for the first request of a start. A host that accepts the connection and
// then says nothing, drips its answer or sends headers without end (captive portals, dead Wi-Fi,
// overloaded mobile networks) must not hold it: that request gives up after TITLE_* and the cached
// content is shown. A live server answers the few kilobytes of the document well within them.
// A request given up early is tried once more in the background with the longer BACKGROUND_*
// limits, which also apply whenever the app comes back to the foreground; what it brings is
// cached for the next visit to each screen.
struct RemoteTimeouts
{
    // Until the answer begins (status line and headers in), and for the whole transfer.
    static constexpr qint64 TITLE_FIRST_BYTE_MS = 2500;
    static constexpr qint64 TITLE_TRANSFER_MS = 3000;
    static constexpr qint64 BACKGROUND_FIRST_BYTE_MS = 15000;
    static constexpr qint64 BACKGROUND_TRANSFER_MS = 30000;
    // From a request given up early to its one retry: the next screen is showing by then.
    static constexpr qint64 RETRY_DELAY_MS = 2000;
};
