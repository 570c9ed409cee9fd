#pragma once

// The artwork only the shopping list screen uses: the rows' check marks, the
// recommendation icons, the delete icon and the category title's arrow.
class ShoppingListArtwork
{
public:
    // Registers ShoppingListCheckOff_spr, ShoppingListCheckOn_spr, RecommendationIconOff_spr,
    // RecommendationIconOn_spr, DeleteIcon_spr and ShoppingCategoryIcon_spr.
    static void registerAssets();
};
