#pragma once

#include <QColor>

// The colours the meals screens share (the accent colours are Button's).
struct MealsPalette
{
    // The blue of modal buttons, used by the option buttons too.
    static inline const QColor MODAL_BLUE{0x15, 0x7E, 0xFB};
    // Separator lines of modal panels.
    static inline const QColor MODAL_LINE{0x99, 0x99, 0x99};
    // Row text and the light line under each row.
    static inline const QColor TEXT{0x33, 0x33, 0x33};
    static inline const QColor ROW_LINE{0xE2, 0xE0, 0xE5};
};
