/*
 * Edits a private copy of a shopping item in a form laid out from top to bottom with a running y.
 * The section button changes the copy at once, while the text fields are read only on Save or by
 * typed(). Save trims the texts into the copy and emits it; Cancel emits no data, so the caller's
 * item stays as it was.
 */
#include "shopping/list/view/modal/OwnItemModal.h"

#include "platform/render/TextField.h"
#include "shopping/list/view/ui/ItemTextField.h"
#include "ui/ModalButton.h"
#include "ui/PillButton.h"

namespace {
constexpr qreal TOP_PADDING = 35;
constexpr qreal MARGIN = 30;
constexpr qreal GAP = 16;
constexpr qreal AMOUNT_WIDTH = 170;
constexpr qreal SECTION_BUTTON_WIDTH = 330;
constexpr qreal SECTION_BUTTON_HEIGHT = 56;
constexpr qreal BUTTON_GAP = 30;
const QColor TEXT_COLOR(0x22, 0x22, 0x22);
}

OwnItemModal::OwnItemModal(const OwnShoppingItem& item, const QStringList& sections, QGraphicsItem* parent)
    : ModalFrame(BOX_WIDTH, parent)
    , _item(item)
    , _sections(sections)
{
    // A section that is not in the list is replaced by the last one, so the button starts on a
    // listed name.
    if (!_sections.contains(_item.section)) {
        _item.section = _sections.value(_sections.size() - 1);
    }
    auto* title = new TextField(box());
    title->setFont(QStringLiteral("HelveticaNeueBold"), 40, true);
    title->setColor(TEXT_COLOR);
    title->setWidth(BOX_WIDTH);
    title->setAlign(TextField::Align::Center);
    title->setText(item.id.isEmpty() ? ADD_TITLE : EDIT_TITLE);
    title->setY(TOP_PADDING);

    const qreal fieldWidth = BOX_WIDTH - 2 * MARGIN;
    qreal y = title->y() + title->textHeight() + 2 * GAP;
    _name = new ItemTextField(fieldWidth, QStringLiteral("Name"), box());
    _name->setPos(MARGIN, y);
    _name->setText(item.name);
    y += ItemTextField::HEIGHT + GAP;
    _amount = new ItemTextField(AMOUNT_WIDTH, QStringLiteral("Amount"), box());
    _amount->setPos(MARGIN, y);
    _amount->setText(item.amount);
    // Amount and unit share one row: 480 - 170 - 16 leaves 294 for the unit, which runs from x 216
    // to 510, level with the name field's right edge.
    _unit = new ItemTextField(fieldWidth - AMOUNT_WIDTH - GAP, QStringLiteral("Unit"), box());
    _unit->setPos(MARGIN + AMOUNT_WIDTH + GAP, y);
    _unit->setText(item.unit);
    y += ItemTextField::HEIGHT + GAP;

    auto* label = new TextField(box());
    label->setFont(QStringLiteral("HelveticaNeue"), 30);
    label->setColor(TEXT_COLOR);
    label->setText(QStringLiteral("Section"));
    // Centres the label on the button beside it: a label 36 high starts 10 below y.
    label->setPos(MARGIN, y + (SECTION_BUTTON_HEIGHT - label->textHeight()) / 2);
    _section = new PillButton(SECTION_BUTTON_WIDTH, SECTION_BUTTON_HEIGHT, 30, box());
    _section->setPos(BOX_WIDTH - MARGIN - SECTION_BUTTON_WIDTH, y);
    _section->setText(_item.section);
    connect(_section, &PillButton::tapped, this, [this] {
        _section->unselect();
        // The remainder wraps the last section round to the first: with three, index 2 gives (2 +
        // 1) % 3 = 0. indexOf() finds the first match, so a repeated name would send the cycle
        // back before it reached the sections after the repeat.
        _item.section = _sections.value((_sections.indexOf(_item.section) + 1) % _sections.size());
        _section->setText(_item.section);
    });
    y += SECTION_BUTTON_HEIGHT + BUTTON_GAP;

    _cancel = new ModalButton(ModalButton::WIDTH, false, box());
    _cancel->setText(QStringLiteral("Cancel"));
    _cancel->applyRightBorder();
    _cancel->setY(y);
    _save = new ModalButton(ModalButton::WIDTH, true, box());
    _save->setText(QStringLiteral("Save"));
    _save->setPos(ModalButton::WIDTH, y);
    connect(_cancel, &ModalButton::tapped, this, [this] {
        _cancel->unselect();
        emit cancelled();
    });
    connect(_save, &ModalButton::tapped, this, [this] {
        _save->unselect();
        // A name of nothing but spaces counts as empty too; the caret goes back to the name and
        // nothing is emitted.
        if (_name->text().trimmed().isEmpty()) {
            _name->focus();
            return;
        }
        _item.name = _name->text().trimmed();
        _item.amount = _amount->text().trimmed();
        _item.unit = _unit->text().trimmed();
        emit saved(_item);
    });
    // Here y is still the buttons' top, so their height completes the box.
    fitBox(y + ModalButton::HEIGHT, Placement::AboveKeyboard);
}

// Fills in a copy, so _item keeps its old texts until Save; the section needs no reading, as each
// tap already stored it.
OwnShoppingItem OwnItemModal::typed() const
{
    OwnShoppingItem item = _item;
    item.name = _name->text();
    item.amount = _amount->text();
    item.unit = _unit->text();
    return item;
}
