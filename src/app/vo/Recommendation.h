#pragma once

#include <QJsonValue>
#include <QString>

// A text shown beside one ingredient on the shopping list, from one record of
// the remote document's "Recommendations" list.
class Recommendation
{
public:
    explicit Recommendation(const QJsonValue& record);

    // "ingredient_id" in its text form (the number 12 and the text "12" are the same id);
    // empty when the record has no usable id.
    const QString& ingredientID() const { return _ingredientID; }
    // "ingredient_recommendation_text"
    const QString& text() const { return _text; }

private:
    QString _ingredientID;
    QString _text;
};
