#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Miniature pieces of the app's screens, in canvas units, for the phone
// sketches of the tour: title bar, buttons, tabs, rows and calendars.
class ScreenSketch
{
public:
    // The green burst background of the screens.
    static void background(QPainter& painter);
    // The purple title bar with its back chevron and an optional right-hand control text.
    static void titleBar(QPainter& painter, const QString& title, const QString& control = QString());
    // A purple menu button.
    static void menuButton(QPainter& painter, const QRectF& rect, const QString& label);
    // A button with fully rounded ends.
    static void pillButton(QPainter& painter, const QRectF& rect, const QString& label, const QColor& colour,
                           int pixelSize);
    // The meal category tab bar below the title bar, with one tab active (4 = favourites).
    static void tabBar(QPainter& painter, qreal y, int activeTab);
    // A meal row: plate picture, name, favourite mark and arrow.
    static void mealRow(QPainter& painter, qreal y, const QString& name, int variant, bool favourite);
    // A heart, filled (favourite) or outlined.
    static void heart(QPainter& painter, const QPointF& centre, qreal size, bool filled);
    // A week of days under the month's name, with one day picked.
    static void weekStrip(QPainter& painter, qreal y, const QString& month, int firstDay, int pickedIndex);
    // A day-plan section: its label and either a meal or an add button.
    static void daySection(QPainter& painter, qreal y, const QString& label, const QString& meal, int variant);
    // A month of dates (Sunday first) with some dates chosen.
    static void monthGrid(QPainter& painter, const QRectF& rect, const QString& month, int firstWeekday, int days,
                          const QList<int>& chosen);
    // A store category heading of the shopping list.
    static void categoryHeading(QPainter& painter, qreal y, const QString& text);
    // A shopping list row with its check mark.
    static void ingredientRow(QPainter& painter, qreal y, const QString& text, bool checked);
};
