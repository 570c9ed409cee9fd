#pragma once

#include "artwork/TourMeals.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Miniature pieces of the app's screens, in canvas units and in the screens'
// own colours and icons, for the phone sketches of the tour.
class ScreenSketch
{
public:
    // The green burst background of the home screen.
    static void background(QPainter& painter);
    // The purple title bar with its back button and an optional right-hand control text.
    static void titleBar(QPainter& painter, const QString& title, const QString& control = QString());
    // A purple menu button of the home screen.
    static void menuButton(QPainter& painter, const QRectF& rect, const QString& label);
    // A button with fully rounded ends.
    static void pillButton(QPainter& painter, const QRectF& rect, const QString& label, const QColor& colour,
                           int pixelSize);
    // A registered asset at its natural size.
    static void icon(QPainter& painter, const QString& name, const QPointF& topLeft);
    // The meal category tabs below the title bar, one category active (0 to 3), the star tab on or off.
    static void tabBar(QPainter& painter, qreal y, int activeTab, bool favouritesOnly);
    // A meal row: picture, name, favourite badge and, in the meals list, the arrow and the line below.
    static void mealRow(QPainter& painter, qreal y, const TourMeals::Meal& meal, bool favourite, bool inList);
    // A meal's picture filling rect: its plate on the category's table.
    static void mealPicture(QPainter& painter, const QRectF& rect, const TourMeals::Meal& meal);
    // The meals calendar's band: month label and one week with one day picked.
    static void weekStrip(QPainter& painter, qreal y, const QString& month, int firstDay, int pickedIndex);
    // The green heading of a place of the day plan.
    static void dayHeading(QPainter& painter, qreal y, const QString& label);
    // The shopping calendar's band: a month of dates (Sunday first, six weeks) with some chosen.
    static void monthGrid(QPainter& painter, qreal y, const QString& month, int firstWeekday, int days,
                          int daysBefore, const QList<int>& chosen);
    // A store category heading of the shopping list.
    static void categoryHeading(QPainter& painter, qreal y, const QString& text);
    // A shopping list row with its check mark.
    static void ingredientRow(QPainter& painter, qreal y, const QString& text, bool checked);
};
