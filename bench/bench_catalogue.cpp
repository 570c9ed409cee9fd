// Building the two catalogues from the shipped tables, as start-up does.
#include "app/model/IngredientCatalogue.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeCatalogue.h"
#include "app/model/RecipeManager.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
QString embedded(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Both managers from scratch, as at start-up: reading the embedded tables,
// decoding and building. Dropping them again (never done by the app) is not timed.
void BM_BuildBothManagers(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(&RecipeManager::getInstance());
        state.PauseTiming();
        RecipeManager::resetInstance();
        IngredientManager::resetInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBothManagers)->Unit(benchmark::kMicrosecond);

// The records alone, from table text already in memory.
void BM_BuildCataloguesFromText(benchmark::State& state)
{
    const QString ingredientText = embedded(QStringLiteral(":/data/ingredients.tsv"));
    const QString recipeText = embedded(QStringLiteral(":/data/recipes.tsv"));
    for (auto _ : state) {
        auto ingredients = std::make_unique<IngredientCatalogue>(ingredientText);
        auto recipes = std::make_unique<RecipeCatalogue>(recipeText, *ingredients);
        benchmark::DoNotOptimize(recipes->recipes().size());
        state.PauseTiming();
        recipes.reset();
        ingredients.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildCataloguesFromText)->Unit(benchmark::kMicrosecond);

// The meals list asks for one category each time it is shown.
void BM_GetRecipesByCategory(benchmark::State& state)
{
    const RecipeManager& manager = RecipeManager::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.getRecipesByCategory(QStringLiteral("snack")));
    }
}
BENCHMARK(BM_GetRecipesByCategory)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
