#pragma once

#include "platform/ShareSheet.h"

#include <QList>
#include <QString>

// A share sheet that keeps what the app shared instead of showing anything.
class RecordingShareSheet : public ShareSheet
{
public:
    struct Shared
    {
        QString subject;
        QString text;
        QString fileName;
    };

    void shareText(const QString& subject, const QString& text, const QString& fileName) override
    {
        shared.append({subject, text, fileName});
    }

    // Installs a fresh recorder as the app's share sheet.
    static void install() { ShareSheet::setCurrent(std::make_unique<RecordingShareSheet>()); }
    // The recorder in use.
    static RecordingShareSheet& current() { return dynamic_cast<RecordingShareSheet&>(ShareSheet::current()); }

    QList<Shared> shared;
};
