#pragma once

#include "platform/render/Sprite.h"

#include <QString>

class QGraphicsObject;
class TextField;

// The title bar of a shopping list category: its name and an arrow that points
// down while the category is open and right while it is folded. Taps count over
// the full width, a little above and below the bar.
class CategoryTitleButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal TITLE_HEIGHT = 61;
    static inline const QString ICON = QStringLiteral("ShoppingCategoryIcon_spr");

    explicit CategoryTitleButton(QGraphicsItem* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    // The arrow at rest: pointing down.
    void open();
    // The arrow turned by -90 degrees: pointing right.
    void close();
    // The arrow's rotation in degrees.
    qreal iconRotation() const;
    // Shows the grip that drags the section to another place (edit mode), or hides it.
    void showGrip(bool shown);
    // The grip at the bar's right end; on display only while shown (tests: a plain sprite).
    Sprite* grip() const { return _grip; }

signals:
    // A press and a release on the title.
    void tapped();
    // A press on the grip, at the scene point; the press goes no further.
    void gripPressed(const QPointF& scenePos);

private:
    TextField* _text;
    Sprite* _icon;
    Sprite* _grip;
};
