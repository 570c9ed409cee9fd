#pragma once

#include <QString>

// What the option selector reports for the step it shows: an option chosen,
// a step back, or the whole choice cancelled.
class MealOptionEvent
{
public:
    static inline const QString BACK = QStringLiteral("back");
    static inline const QString CANCEL = QStringLiteral("cancel");
    static inline const QString SELECTED = QStringLiteral("selected");

    explicit MealOptionEvent(const QString& type, int optionStep = -1, const QString& optionID = QString());

    // "back", "cancel" or "selected".
    const QString& type() const { return _type; }
    // The step the selector shows (-1 when unknown).
    int optionStep() const { return _optionStep; }
    // The chosen option's id ("" unless selected).
    const QString& optionID() const { return _optionID; }

private:
    QString _type;
    int _optionStep;
    QString _optionID;
};
