#pragma once

#include "screens/town/MyShoppingPickCell.h"

// The furniture and book rows: tall rows with a description beside the picture; the shop
// names its atlas stem and frame prefix, its picture sheet and where the picture lies.
constexpr MyShoppingPickCellLayout myShoppingLongCellLayout(
    const char* atlasStem, const char* background, const char* selectedMark,
    const char* unselectedMark, const char* priceTag, const char* pictureSheet, float pictureCell,
    int pictureColumns, eng::Vec2 pictureCentre, float pictureWidth) {
    return {
        .size = {540, 323},
        .atlasStem = atlasStem,
        .background = background,
        .backgroundCentre = {270, 161.5f},
        .selectedMark = selectedMark,
        .unselectedMark = unselectedMark,
        .markLowerLeft = {213, 20},
        .nameAnchor = {0, 0.5f},
        .nameAt = {30, 290},
        .nameFirstText = "",
        .descriptionBox = {305, 116},
        .descriptionAt = {217, 82},
        .priceTag = priceTag,
        .priceTagAt = {270, 231},
        .priceAt = {505, 231},
        .pictureSheet = pictureSheet,
        .pictureCell = pictureCell,
        .pictureColumns = pictureColumns,
        .pictureCentre = pictureCentre,
        .pictureWidth = pictureWidth,
    };
}
