/*
 * Lays out a fixed message with a single OK button, all in the constructor. Title, prompt and
 * button are stacked downwards, the prompt and the button placed from the measured text height of
 * the item above, so a text field needs its font, width and text before the next item is
 * positioned. A tap on OK goes out as the cancel signal, and nothing here closes the modal itself.
 */
#include "meals/list/view/modal/NoFavorites.h"

#include "platform/render/AssetLibrary.h"
#include "platform/render/TextField.h"
#include "ui/ModalButton.h"

namespace {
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
    : ModalFrame(MODAL_WIDTH, parent)
{
    QGraphicsItem* content = box();
    auto* title = new TextField(content);
    title->setFont(QStringLiteral("HelveticaNeueBold"), TITLE_SIZE, true);
    title->setColor(TEXT_COLOR);
    title->setAlign(TextField::Align::Center);
    title->setWidth(MODAL_WIDTH);
    title->setText(QStringLiteral("No Favorites Selected"));
    title->setY(CONTENT_TOP);

    auto* prompt = new TextField(content);
    prompt->setFont(QStringLiteral("HelveticaNeue"), PROMPT_SIZE);
    prompt->setColor(TEXT_COLOR);
    prompt->setAlign(TextField::Align::Center);
    prompt->setWidth(PROMPT_WIDTH);
    prompt->setWordWrap(true);
    prompt->setMultiline(true);
    prompt->setLeading(PROMPT_LEADING);
    prompt->setText(QStringLiteral("To mark a meal or snack as a \n \"favorite,\" tap the      icon \n when viewing it."));
    // The prompt is wider than the panel, so its x is negative: (540 - 580) / 2 = -20. The star,
    // 380 further right, lands at x 360 of the box.
    prompt->setPos((MODAL_WIDTH - PROMPT_WIDTH) / 2, title->y() + title->textHeight() + PROMPT_GAP);

    QGraphicsObject* star = AssetLibrary::createClip(QStringLiteral("MenuListModalStar_spr"), content);
    // The offset is fixed, not measured: a change to the prompt's text, font size, leading or
    // width moves the blank gap and needs a new STAR_OFFSET.
    star->setPos(prompt->pos() + STAR_OFFSET);

    _okButton = new ModalButton(MODAL_WIDTH, false, content);
    _okButton->setText(QStringLiteral("OK"));
    _okButton->setY(prompt->y() + prompt->textHeight() + BUTTON_GAP);
    connect(_okButton, &ModalButton::tapped, this, [this] {
        // The button is reset before the signal goes out, so this handler touches nothing of the
        // modal once listeners have run.
        _okButton->unselect();
        emit cancel(MealListEvent(MealListEvent::CANCEL));
    });

    const qreal height = _okButton->y() + ModalButton::HEIGHT;
    fitBox(height, Placement::Centred);
}
