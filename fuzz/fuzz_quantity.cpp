// Quantity texts: an amount (the first 8 bytes) in every unit an ingredient can have,
// and the rest of the input as the unit and the largest unit.
#include "FuzzInput.h"

#include "utils/IngredientQuantity.h"
#include "utils/Fraction.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The application object, quiet log and empty stores have to exist before the quantity code
    // runs, so this comes first on each input.
    fuzz::setUp();
    double amount = 0;
    // Without eight bytes there is no amount, and the copy below would read past the end of the
    // input.
    if (size < sizeof amount) {
        return 0;
    }
    // A byte copy needs no alignment and lets NaN, infinities and negative amounts through as they
    // come.
    std::memcpy(&amount, data, sizeof amount);
    const QStringList rest = fuzz::text(data + sizeof amount, size - sizeof amount).split(u'\t');
    // A missing tab-separated part gives an empty unit, since value() returns a default string out
    // of range. The ten units pair up with each other, so one input makes 10 x 10 x 3 = 300 calls.
    const QStringList units = {QStringLiteral("cup"), QStringLiteral("tbsp."), QStringLiteral("tsp."),
                               QStringLiteral("oz."), QStringLiteral("lb."),   QStringLiteral("gallon"),
                               QStringLiteral("slice"), QString(), rest.value(0), rest.value(1)};
    for (const QString& measure : units) {
        for (const QString& maxMeasure : units) {
            for (const QString& id : {QStringLiteral("554"), QStringLiteral("611"), QStringLiteral("60")}) {
                const auto ingredient = std::make_shared<Ingredient>(id, QStringLiteral("PRODUCE"), QStringLiteral("x"),
                                                                     QString(), measure, maxMeasure);
                const QString text = IngredientQuantity::getCleanQuantity(amount, RecipeIngredient(ingredient, 0, QString()));
                if (text.endsWith(u' ')) {
                    __builtin_trap();
                }
            }
        }
    }
    (void)Fraction().getFractionString(amount);
    return 0;
}
