#pragma once

#include "meals/detail/model/MealIngredientLines.h"
#include "platform/render/Sprite.h"

#include <QList>
#include <QStringList>

class DragVerticalUtils;
class EdgeFade;
class QGraphicsRectItem;
class TextField;

// The meal's ingredient lines in a window of a given height: plain lines, headings
// in the accent colour and indented options, each option of several ingredients under
// its own name. A list taller than its window scrolls with the finger; the window clips
// it, and a fade at either end says that the lines go on past it.
class IngredientListView : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 545;
    static constexpr qreal LINE_SIZE = 32;
    static constexpr qreal OPTION_INDENT = 25;
    static constexpr qreal LINE_GAP = 6;
    static constexpr qreal HEADING_GAP = 14;
    static constexpr qreal FADE_HEIGHT = 36;

    explicit IngredientListView(QGraphicsItem* parent = nullptr);
    ~IngredientListView() override;

    // Shows the lines from the top of the list.
    void populate(const QList<MealIngredientLines::Line>& lines);
    // The window's height; the list scrolls when it is taller.
    void setWindowHeight(qreal height);
    // Tests: the window is a height, no item of the scene.
    qreal windowHeight() const { return _windowHeight; }
    // The height of all lines.
    qreal listHeight() const { return _listHeight; }
    // The height of the lines down to the first heading, which says that the meal has
    // choices (all lines when it has none).
    qreal leadHeight() const;
    // The texts shown, top to bottom.
    QStringList texts() const;
    // The moving container of the lines (tests: a plain sprite the scene cannot single out).
    Sprite* list() const { return _list; }
    // Whether the fades show lines above and below the window.
    bool fadesAbove() const;
    bool fadesBelow() const;
    // Stops scrolling.
    void dispose();

private:
    void startScroller();
    void stopScroller();
    void updateFades();

    QGraphicsRectItem* _window;
    Sprite* _list;
    QGraphicsRectItem* _hitArea;
    EdgeFade* _fadeAbove;
    EdgeFade* _fadeBelow;
    QList<TextField*> _fields;
    qsizetype _firstHeading = -1;
    qreal _windowHeight = 0;
    qreal _listHeight = 0;
    DragVerticalUtils* _scroller = nullptr;
};
