#pragma once

#include "shopping/event/ShoppingListEvent.h"
#include "ui/ModalFrame.h"

#include <QString>

class ModalButton;
class TextField;

// The prompt before an ingredient is deleted: a modal frame whose box asks
// "Are You Sure?" with Cancel and OK.
class AreYouSureDelete : public ModalFrame
{
    Q_OBJECT
public:
    static constexpr qreal BOX_WIDTH = 540;
    static inline const QString TITLE = QStringLiteral("Are You Sure?");
    static inline const QString PROMPT = QStringLiteral("You are about to delete: ");

    explicit AreYouSureDelete(QGraphicsItem* parent = nullptr);

    // Asks about the ingredient named deleteText of the category.
    void populate(const QString& deleteText, const QString& categoryID, const QString& ingredientID);
    // The prompt's text.
    QString promptText() const;
    // The ingredient asked about and its category.
    const QString& categoryID() const { return _categoryID; }
    const QString& ingredientID() const { return _ingredientID; }

signals:
    // delete_ingredient with both ids (OK), or cancel.
    void shoppingListEvent(const ShoppingListEvent& event);

private:
    QString _categoryID;
    QString _ingredientID;
    TextField* _title;
    TextField* _prompt;
    ModalButton* _cancel;
    ModalButton* _ok;
};
