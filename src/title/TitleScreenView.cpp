#include "title/TitleScreenView.h"

#include "app/constants/AppScreenName.h"
#include "platform/AssetLibrary.h"

TitleScreenView::TitleScreenView()
{
    QGraphicsObject* background = AssetLibrary::createClip(QStringLiteral("BackgroundTitleScreen_spr"), this);
    background->setY(-40);
}

QString TitleScreenView::screenName() const
{
    return AppScreenName::TITLE;
}
