#pragma once

#include "platform/render/AssetLibrary.h"

#include <QSizeF>
#include <QStringList>

// Every named asset of the app, painted in code and registered with the
// asset library at start-up.
class Artwork
{
public:
    // Registers the embedded fonts (the lettering needs them) and every asset; once is enough.
    static void registerAll();
    // The names of every asset registered by registerAll(), in registration order.
    static QStringList names();
    // Registers one asset and records its name; used by the artwork groups.
    static void add(const QString& name, const QSizeF& size, AssetLibrary::Paint paint);
};
