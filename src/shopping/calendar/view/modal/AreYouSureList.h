#pragma once

#include "shopping/calendar/view/modal/ShoppingCalendarModal.h"

// Asked when a chosen date lacks its breakfast, lunch or dinner: build the list
// anyway ("get_list"), review the meals ("review") or cancel ("cancel").
class AreYouSureList : public ShoppingCalendarModal
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Are You Sure?");
    static inline const QString PROMPT = QStringLiteral("One or more meals are missing \n from the dates you selected.");
    static inline const QString GET_TEXT = QStringLiteral("Yes, get my shopping list");
    static inline const QString REVIEW_TEXT = QStringLiteral("No, I want to review my meals");
    static inline const QString CANCEL_TEXT = QStringLiteral("Cancel");

    explicit AreYouSureList(QGraphicsItem* parent = nullptr);
};
