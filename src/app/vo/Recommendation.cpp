#include "app/vo/Recommendation.h"

#include "app/model/RemoteContentBounds.h"

#include <QJsonObject>
#include <QLocale>

#include <cmath>

Recommendation::Recommendation(const QJsonValue& record)
{
    const QJsonObject fields = record.toObject();
    const QJsonValue id = fields.value(QStringLiteral("ingredient_id"));
    if (id.isString()) {
        _ingredientID = RemoteContentBounds::text(id);
    } else if (id.isDouble()) {
        // Whole numbers as plain digits (1000000, not 1e+06); others as the shortest text
        // that reads back as the same number (12.5).
        const double number = id.toDouble();
        constexpr double EXACT_INTEGERS = 9007199254740992.0; // 2^53
        _ingredientID = std::trunc(number) == number && std::abs(number) < EXACT_INTEGERS
            ? QString::number(qint64(number))
            : QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    _text = RemoteContentBounds::text(fields.value(QStringLiteral("ingredient_recommendation_text")));
}
