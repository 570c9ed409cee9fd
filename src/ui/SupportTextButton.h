#pragma once

#include "platform/render/Sprite.h"

class DelayedHighlight;
class QGraphicsRectItem;
class TextField;

// A full-width list row of the help and "more" screens: a label and an arrow icon
// over a thin rule. A press highlights the whole row after a short delay, so that a
// press that turns into a scroll can be unselected before it shows.
class SupportTextButton : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 88;
    static constexpr qreal LEFT = 29;
    static constexpr qreal RIGHT = 611;
    static constexpr int HIGHLIGHT_DELAY_MS = 100;
    // Icon styles: a page inside the app, or one that opens outside it.
    static inline const QString NEXT = QStringLiteral("next");
    static inline const QString DEPART = QStringLiteral("depart");

    explicit SupportTextButton(QGraphicsItem* parent = nullptr);
    ~SupportTextButton() override;

    // Sets the label and the icon of the given style.
    void populate(const QString& buttonText, const QString& type);
    QString text() const;
    // Makes the row a link to url; the screen opens it on a tap.
    void setLink(const QString& url);
    QString url() const { return _url; }
    bool linkButton() const { return _linkButton; }
    // Whether the row is highlighted.
    bool selected() const;
    // Cancels a pending highlight and shows the normal look.
    void unselect();
    // Stops watching presses and releases on the row.
    void dispose();

signals:
    // A press and a release on the row.
    void tapped();

private:
    void showLook(bool highlighted);

    DelayedHighlight* _highlight;
    QGraphicsRectItem* _fill;
    TextField* _label;
    QGraphicsObject* _icon = nullptr;
    QGraphicsRectItem* _hitArea;
    QString _url;
    bool _linkButton = false;
};
