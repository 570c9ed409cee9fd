#pragma once

#include "ui/Button.h"

class QGraphicsRectItem;
class TextField;

// A large purple button of the home screen's column, optionally carrying a web link.
class MenuButton : public Button
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 572;
    static constexpr qreal FACE_HEIGHT = 112;
    // The row pitch of the column.
    static constexpr qreal HEIGHT = 132;

    explicit MenuButton(QGraphicsItem* parent = nullptr);

    // Sets the label, centred on the face.
    void setText(const QString& buttonText);
    QString text() const;
    // Makes the button a link to url.
    void setLink(const QString& url);
    const QString& url() const { return _url; }
    bool linkButton() const { return _linkButton; }
    // Back to the normal look.
    void unselect();
    // Whether the pressed look is showing.
    bool isPressed() const;

protected:
    void handleMouseDown(PointerEvent* event = nullptr) override;
    void handleMouseUp(PointerEvent* event = nullptr) override;

private:
    QGraphicsRectItem* _face;
    TextField* _label;
    QString _url;
    bool _linkButton = false;
};
