// Build-time tool: draws a thumbnail and a description picture for every
// recipe of the recipe table.
//
//   mealpictures <recipes.tsv> <ingredients.tsv> <assets folder>
//
// writes <assets folder>/thumbnail/<picture name>.jpg and
// <assets folder>/description/<picture name>.jpg, and removes pictures of
// names the table no longer has.
#include "MealPicturePainter.h"
#include "app/model/IngredientCatalogue.h"
#include "app/model/RecipeCatalogue.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QCoreApplication>
#include <QSet>

#include <cmath>
#include <cstdio>

namespace {
// The meal row shows the thumbnail in its 224-unit height with 20 units around it (canvas units).
const QSizeF THUMBNAIL(184, 184);
// The detail screen's picture area under the title bar.
const QSizeF DESCRIPTION(640, 629);
// Device pixels per canvas unit of the largest phones (1440 pixels across the 640-unit
// width); the app reads the pictures at the size a smaller screen shows them.
constexpr double PIXELS_PER_UNIT = 2.25;
// Seen at 2.25 pixels a unit or scaled down, a lower quality shows no blocks.
constexpr int JPEG_QUALITY = 80;

QSize pixelsOf(const QSizeF& units)
{
    return QSize(int(std::ceil(units.width() * PIXELS_PER_UNIT)), int(std::ceil(units.height() * PIXELS_PER_UNIT)));
}

bool readText(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mealpictures: cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Writes one picture; removes the folder's pictures that are not in `keep`.
bool writeFolder(QDir folder, const QList<std::shared_ptr<const Recipe>>& recipes, QSize size)
{
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "mealpictures: cannot create %s\n", qPrintable(folder.path()));
        return false;
    }
    QSet<QString> keep;
    for (const auto& recipe : recipes) {
        const QString file = recipe->artSrcName() + QStringLiteral(".jpg");
        keep.insert(file);
        QImageWriter writer(folder.filePath(file), "jpeg");
        writer.setQuality(JPEG_QUALITY);
        writer.setOptimizedWrite(true);
        if (!writer.write(MealPicturePainter(*recipe).paint(size))) {
            std::fprintf(stderr, "mealpictures: cannot write %s\n", qPrintable(folder.filePath(file)));
            return false;
        }
    }
    for (const QString& file : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
        if (!keep.contains(file)) {
            folder.remove(file);
        }
    }
    return true;
}
}

int main(int argc, char* argv[])
{
    // The pictures hold no text, so no window system is needed.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: mealpictures <recipes.tsv> <ingredients.tsv> <assets folder>\n");
        return 2;
    }
    QString recipeText;
    QString ingredientText;
    if (!readText(args[1], recipeText) || !readText(args[2], ingredientText)) {
        return 1;
    }
    const IngredientCatalogue ingredients(ingredientText);
    const RecipeCatalogue recipes(recipeText, ingredients);
    if (recipes.recipes().isEmpty()) {
        std::fprintf(stderr, "mealpictures: no recipes in %s\n", qPrintable(args[1]));
        return 1;
    }
    const QDir assets(args[3]);
    if (!writeFolder(QDir(assets.filePath(QStringLiteral("thumbnail"))), recipes.recipes(), pixelsOf(THUMBNAIL))
        || !writeFolder(QDir(assets.filePath(QStringLiteral("description"))), recipes.recipes(), pixelsOf(DESCRIPTION))) {
        return 1;
    }
    std::printf("mealpictures: %d recipes drawn\n", int(recipes.recipes().size()));
    return 0;
}
