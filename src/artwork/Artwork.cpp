/*
 * Has the artwork groups register their pictures through add(), which hands the paint function to
 * the asset library and records the name.
 */
#include "artwork/Artwork.h"

#include "artwork/HomeArtwork.h"
#include "artwork/InfoArtwork.h"
#include "artwork/IntroArtwork.h"
#include "artwork/MarketingArtwork.h"
#include "artwork/MealsArtwork.h"
#include "artwork/OnboardingArtwork.h"
#include "artwork/ShellArtwork.h"
#include "artwork/ShoppingListArtwork.h"
#include "artwork/TitleArtwork.h"
#include "platform/render/EmbeddedFonts.h"

namespace {

// Built on first use, so the list exists whenever add() runs.
QStringList& registeredNames()
{
    static QStringList names;
    return names;
}

}

void Artwork::registerAll()
{
    EmbeddedFonts::registerAll();
    // The recorded names double as the done mark: a second call stops here, and an add() made
    // before the first call would make it skip every group.
    if (!registeredNames().isEmpty()) {
        return;
    }
    ShellArtwork::registerAssets();
    TitleArtwork::registerAssets();
    HomeArtwork::registerAssets();
    MealsArtwork::registerAssets();
    ShoppingListArtwork::registerAssets();
    IntroArtwork::registerAssets();
    MarketingArtwork::registerAssets();
    OnboardingArtwork::registerAssets();
    InfoArtwork::registerAssets();
}

QStringList Artwork::names()
{
    return registeredNames();
}

void Artwork::add(const QString& name, const QSizeF& size, AssetLibrary::Paint paint)
{
    AssetLibrary::registerAsset(name, size, std::move(paint));
    registeredNames() << name;
}
