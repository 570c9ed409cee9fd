#pragma once

#include "app/model/OwnShoppingItem.h"
#include "ui/ModalFrame.h"

#include <QStringList>

class ItemTextField;
class ModalButton;
class PillButton;
class TextField;

// "Add Item" and its editing twin: a name, an optional amount with a unit, and
// the section the item is shown in (a tap moves on to the next one), with
// Cancel and Save. Save with an empty name does nothing.
class OwnItemModal : public ModalFrame
{
    Q_OBJECT
public:
    static constexpr qreal BOX_WIDTH = 540;
    static inline const QString ADD_TITLE = QStringLiteral("Add Item");
    static inline const QString EDIT_TITLE = QStringLiteral("Edit Item");

    // Adds a new item in "Other" when item has no id; otherwise edits it.
    OwnItemModal(const OwnShoppingItem& item, const QStringList& sections, QGraphicsItem* parent = nullptr);

    ItemTextField* nameField() const { return _name; }
    // The item as typed so far, untrimmed.
    OwnShoppingItem typed() const;

signals:
    void saved(const OwnShoppingItem& item);
    void cancelled();

private:
    OwnShoppingItem _item;
    QStringList _sections;
    ItemTextField* _name;
    ItemTextField* _amount;
    ItemTextField* _unit;
    PillButton* _section;
    ModalButton* _cancel;
    ModalButton* _save;
};
