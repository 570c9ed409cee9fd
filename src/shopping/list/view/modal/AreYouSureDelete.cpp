/*
 * Builds one confirmation box whose text and height are set anew for each ingredient asked about.
 * The constructor lays out the fixed title, the still empty prompt and the two buttons; populate()
 * then stores the ids, fills the prompt, moves the buttons under it and sizes the box. OK sends
 * the ids stored last, so populate() has to run before the box is shown.
 */
#include "shopping/list/view/modal/AreYouSureDelete.h"

#include "platform/render/TextField.h"
#include "ui/ModalButton.h"

namespace {
constexpr qreal TOP_PADDING = 35;
constexpr qreal TITLE_GAP = 10;
constexpr qreal BUTTON_GAP = 30;
constexpr qreal TEXT_SIZE = 35;
}

AreYouSureDelete::AreYouSureDelete(QGraphicsItem* parent)
    : ModalFrame(BOX_WIDTH, parent)
{
    _title = new TextField(box());
    _title->setFont(QStringLiteral("HelveticaNeueBold"), TEXT_SIZE, true);
    _title->setColor(Qt::black);
    _title->setWidth(BOX_WIDTH);
    _title->setAlign(TextField::Align::Center);
    _title->setText(TITLE);
    _title->setY(TOP_PADDING);

    _prompt = new TextField(box());
    _prompt->setFont(QStringLiteral("HelveticaNeue"), TEXT_SIZE);
    _prompt->setColor(Qt::black);
    _prompt->setX(TEXT_MARGIN);
    _prompt->setWidth(BOX_WIDTH - 2 * TEXT_MARGIN);
    _prompt->setWordWrap(true);
    _prompt->setMultiline(true);
    _prompt->setAlign(TextField::Align::Center);
    // Settled once, because the title's text stays the same; populate() measures down from this y.
    _prompt->setY(_title->y() + _title->textHeight() + TITLE_GAP);

    _cancel = new ModalButton(ModalButton::WIDTH, false, box());
    _cancel->setText(QStringLiteral("Cancel"));
    _cancel->applyRightBorder();
    _ok = new ModalButton(ModalButton::WIDTH, false, box());
    _ok->setText(QStringLiteral("OK"));
    _ok->setX(ModalButton::WIDTH);

    connect(_cancel, &ModalButton::tapped, this, [this] {
        // Unselected before the emit, as a directly connected slot runs inside the emit and may
        // close the modal.
        _cancel->unselect();
        emit shoppingListEvent(ShoppingListEvent(ShoppingListEvent::CANCEL));
    });
    connect(_ok, &ModalButton::tapped, this, [this] {
        _ok->unselect();
        emit shoppingListEvent(ShoppingListEvent(ShoppingListEvent::DELETE_INGREDIENT, _categoryID, _ingredientID));
    });
}

void AreYouSureDelete::populate(const QString& deleteText, const QString& categoryID, const QString& ingredientID)
{
    _categoryID = categoryID;
    _ingredientID = ingredientID;
    // A carriage return puts the name on a line of its own.
    _prompt->setText(PROMPT + QLatin1Char('\r') + deleteText);

    // Read after setText(), since a long name wraps onto more lines. A prompt at y 100 that is 80
    // high puts the buttons at 210.
    const qreal buttonsY = _prompt->y() + _prompt->textHeight() + BUTTON_GAP;
    _cancel->setY(buttonsY);
    _ok->setY(buttonsY);
    const qreal height = buttonsY + ModalButton::HEIGHT;

    fitBox(height, Placement::Centred);
}

QString AreYouSureDelete::promptText() const
{
    return _prompt->text();
}
