/*
 * Holds the screen in a guarded pointer, so screen() returns null once that view is destroyed.
 */
#include "ui/Bar.h"

Bar::Bar(QGraphicsItem* parent)
    : AppTitleView(parent)
{
}

void Bar::init()
{
}

void Bar::pause()
{
}

void Bar::resume()
{
}

void Bar::dispose()
{
}

void Bar::setScreen(AppScreenView* screen)
{
    _screen = screen;
}

QString Bar::titleName() const
{
    return QString();
}
