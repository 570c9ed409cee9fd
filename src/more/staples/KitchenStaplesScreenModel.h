#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/Ingredient.h"

#include <QList>
#include <QString>

#include <memory>

// The Kitchen Staples screen's model: every catalogue ingredient some recipe uses,
// grouped by store category in the user's aisle order, and whether each is a staple.
class KitchenStaplesScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    struct Section
    {
        QString name;
        // By name.
        QList<std::shared_ptr<const Ingredient>> ingredients;
    };

    QString screenName() const override;

    // The categories that hold a used ingredient, in aisle order.
    QList<Section> getSections() const;
    bool isStaple(const QString& ingredientID) const;
    // Marks or unmarks the ingredient; returns whether it is a staple now.
    bool toggleStaple(const QString& ingredientID);
};
