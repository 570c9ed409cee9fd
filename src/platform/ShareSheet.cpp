/*
 * Owns the share sheet in use, making the clipboard one whenever current() finds none.
 */
#include "platform/ShareSheet.h"

#include "platform/ClipboardShareSheet.h"

namespace {
std::unique_ptr<ShareSheet>& slot()
{
    static std::unique_ptr<ShareSheet> sheet;
    return sheet;
}
}

ShareSheet& ShareSheet::current()
{
    if (!slot()) {
        slot() = std::make_unique<ClipboardShareSheet>();
    }
    return *slot();
}

// The old sheet is destroyed here, ending references from current().
void ShareSheet::setCurrent(std::unique_ptr<ShareSheet> sheet)
{
    slot() = std::move(sheet);
}
