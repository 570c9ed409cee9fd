#pragma once

#include "platform/render/Sprite.h"

#include <QString>

class QGraphicsPathItem;
class QGraphicsRectItem;
class TextField;

// One tab of the meals tab bar: a centred label or image, and an active look
// (highlight and a pointer below the tab) or an inactive one (grey, divider).
class MealButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal POINTER_HEIGHT = 16;
    static constexpr qreal POINTER_WIDTH = 32;
    // How far the hit area reaches above the tab.
    static constexpr qreal HIT_REACH = 20;

    explicit MealButton(QGraphicsItem* parent = nullptr);

    // Builds the tab; the images are asset names shown centred in the active and inactive looks.
    void populate(const QString& text, const QString& category, qreal width, qreal height, bool active = false,
                  const QString& imageActive = QString(), const QString& imageInactive = QString());
    // The tab's key.
    const QString& category() const { return _category; }
    // The active and the inactive look.
    void activate();
    void deactivate();
    // The tab's rectangle with its hit area, in the parent's coordinates.
    QRectF hitRect() const;

private:
    QString _category;
    QGraphicsRectItem* _highlight = nullptr;
    QGraphicsPathItem* _pointer = nullptr;
    QGraphicsRectItem* _divider = nullptr;
    QGraphicsRectItem* _hitArea = nullptr;
    TextField* _label = nullptr;
    QGraphicsObject* _imageActive = nullptr;
    QGraphicsObject* _imageInactive = nullptr;
    bool _active = false;
};
