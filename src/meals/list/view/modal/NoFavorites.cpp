#include "meals/list/view/modal/NoFavorites.h"

#include "app/constants/AppConfig.h"
#include "platform/AssetLibrary.h"
#include "platform/TextField.h"
#include "ui/ModalButton.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal CORNER_RADIUS = 25;
constexpr qreal CONTENT_TOP = 35;
constexpr qreal PROMPT_GAP = 10;
constexpr qreal BUTTON_GAP = 30;
constexpr qreal TITLE_SIZE = 40;
constexpr qreal PROMPT_SIZE = 38;
constexpr qreal PROMPT_LEADING = 14;
// A little wider than the panel and centred on it, so that the star, placed from
// the prompt's left edge, falls into the blank gap of the second line.
constexpr qreal PROMPT_WIDTH = 580;
// The star fills the blank gap of the prompt's second line.
const QPointF STAR_OFFSET(380, 65);
const QColor TEXT_COLOR(0x22, 0x22, 0x22);
}

NoFavorites::NoFavorites(QGraphicsItem* parent)
    : Sprite(parent)
{
    auto* veil = new QGraphicsRectItem(AppConfig::APP_RECT, this);
    veil->setPen(Qt::NoPen);
    veil->setBrush(QColor(0, 0, 0, 128));

    auto* panel = new Sprite(this);
    // The content lies on the rounded face, which clips the OK row's highlight to its corners.
    auto* face = new QGraphicsPathItem(panel);
    face->setPen(Qt::NoPen);
    face->setBrush(Qt::white);
    face->setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    auto* title = new TextField(face);
    title->setFont(QStringLiteral("HelveticaNeueBold"), TITLE_SIZE, true);
    title->setColor(TEXT_COLOR);
    title->setAlign(TextField::Align::Center);
    title->setWidth(MODAL_WIDTH);
    title->setText(QStringLiteral("No Favorites Selected"));
    title->setY(CONTENT_TOP);

    auto* prompt = new TextField(face);
    prompt->setFont(QStringLiteral("HelveticaNeue"), PROMPT_SIZE);
    prompt->setColor(TEXT_COLOR);
    prompt->setAlign(TextField::Align::Center);
    prompt->setWidth(PROMPT_WIDTH);
    prompt->setWordWrap(true);
    prompt->setMultiline(true);
    prompt->setLeading(PROMPT_LEADING);
    prompt->setText(QStringLiteral("To mark a meal or snack as a \n \"favorite,\" tap the      icon \n when viewing it."));
    prompt->setPos((MODAL_WIDTH - PROMPT_WIDTH) / 2, title->y() + title->textHeight() + PROMPT_GAP);

    QGraphicsObject* star = AssetLibrary::createClip(QStringLiteral("MenuListModalStar_spr"), face);
    star->setPos(prompt->pos() + STAR_OFFSET);

    _okButton = new ModalButton(MODAL_WIDTH, false, face);
    _okButton->setText(QStringLiteral("OK"));
    _okButton->setY(prompt->y() + prompt->textHeight() + BUTTON_GAP);
    connect(_okButton, &ModalButton::tapped, this, [this] {
        _okButton->unselect();
        emit cancel(MealListEvent(MealListEvent::CANCEL));
    });

    const qreal height = _okButton->y() + ModalButton::HEIGHT;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, MODAL_WIDTH, height), CORNER_RADIUS, CORNER_RADIUS);
    face->setPath(outline);
    panel->setPos((AppConfig::APP_WIDTH - MODAL_WIDTH) / 2, (AppConfig::APP_HEIGHT - height) / 2);
}
