#pragma once

#include "platform/render/Sprite.h"
#include "platform/Subscription.h"

#include <QList>

class DragVerticalUtils;
class SupportTextButton;

// The body of the help and "more" screens: a splash picture over a light gradient
// holding a column of rows. The whole block scrolls when its rows reach past the
// visible bottom, and rows lose their pending highlight on any release or drag.
class SupportList : public Sprite
{
    Q_OBJECT
public:
    // Where the rows start, just below the splash.
    static constexpr qreal ROWS_TOP = 510;

    SupportList(const QString& splashAsset, QGraphicsItem* parent);
    ~SupportList() override;

    // Adds a row of the given icon style below the others.
    SupportTextButton* addRow(const QString& text, const QString& type);
    const QList<SupportTextButton*>& rows() const { return _rows; }
    // Starts clearing highlights on releases, and scrolling when the rows do not fit.
    void init();
    // Stops listening and scrolling; disposes the rows.
    void dispose();
    // Cancels every row's highlight.
    void unselectAll();

private:

    QList<SupportTextButton*> _rows;
    DragVerticalUtils* _scroller = nullptr;
    Subscription _releaseListener;
};
