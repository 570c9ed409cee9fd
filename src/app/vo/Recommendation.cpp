#include "app/vo/Recommendation.h"

#include <QJsonObject>
#include <QLocale>

Recommendation::Recommendation(const QJsonValue& record)
{
    const QJsonObject fields = record.toObject();
    const QJsonValue id = fields.value(QStringLiteral("ingredient_id"));
    if (id.isString()) {
        _ingredientID = id.toString();
    } else if (id.isDouble()) {
        // Shortest text that reads back as the same number: 12 -> "12".
        _ingredientID = QString::number(id.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    _text = fields.value(QStringLiteral("ingredient_recommendation_text")).toString();
}
