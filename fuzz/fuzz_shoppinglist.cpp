// The shopping list file: read (or moved aside), then written again.
#include "FuzzInput.h"

#include "app/model/ShoppingListManager.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUp();
    QFile file(StorageFolder::filePath(ShoppingListManager::FILE_NAME));
    // The file keeps its name from one input to the next, so what the last run wrote is truncated
    // away first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 0;
    }
    file.write(fuzz::bytes(data, size));
    file.close();
    // The reset must follow the close: the manager made by the next getInstance then finds the
    // complete input on disk.
    ShoppingListManager::resetInstance();
    ShoppingListManager& list = ShoppingListManager::getInstance();
    for (const auto& category : list.shoppingList()) {
        for (auto entry = category.cbegin(); entry != category.cend(); ++entry) {
            (void)list.isIngredientChecked(entry.key());
        }
    }
    list.finalize();
    return 0;
}
