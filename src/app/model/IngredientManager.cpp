/*
 * Loads the ingredient table from the app's resources and answers look-ups from the catalogue
 * built on it; if the resource cannot be opened, the catalogue is empty and look-ups return null.
 */
#include "app/model/IngredientManager.h"

#include <QFile>

namespace {
QString embeddedTable()
{
    QFile file(QStringLiteral(":/data/ingredients.tsv"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

IngredientManager::IngredientManager()
    : Singleton("Use getInstance()")
    , _catalogue(embeddedTable())
{
}

std::shared_ptr<const Ingredient> IngredientManager::getIngredientByID(const QString& id) const
{
    return _catalogue.getIngredientByID(id);
}
