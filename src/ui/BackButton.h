#pragma once

#include "platform/render/Sprite.h"

// The title bar's back arrow, with a hit area well beyond the icon for a thumb.
class BackButton : public Sprite
{
    Q_OBJECT
public:
    static inline const QString ICON = QStringLiteral("BackButton_bm");

    explicit BackButton(QGraphicsItem* parent = nullptr);

signals:
    // A press and a release on the button.
    void tapped();
};
