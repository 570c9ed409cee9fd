#pragma once

#include "ui/FaceButton.h"

// A large purple button of the home screen's column, optionally carrying a web link.
class MenuButton : public FaceButton
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 572;
    static constexpr qreal FACE_HEIGHT = 112;
    // The row pitch of the column.
    static constexpr qreal HEIGHT = 132;

    explicit MenuButton(QGraphicsItem* parent = nullptr);

    // Makes the button a link to url.
    void setLink(const QString& url);
    const QString& url() const { return _url; }
    bool linkButton() const { return _linkButton; }

private:
    QString _url;
    bool _linkButton = false;
};
