#pragma once

// The artwork only the meals list, meal detail and option selector use: the
// favourite stars and badges, the row arrow and the selector's close button.
class MealsArtwork
{
public:
    // Registers MenuListItemArrow_spr, MenuFavoriteOn_spr, MenuFavoriteOff_spr,
    // MenuListModalStar_spr, FavoriteIcon_spr, DetailFavoriteIconOn_spr,
    // DetailFavoriteIconOff_spr and DetailOptionCloseButton_spr.
    static void registerAssets();
};
