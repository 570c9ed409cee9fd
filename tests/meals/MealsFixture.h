#pragma once

#include "AppHarness.h"
#include "StandInScreens.h"

#include "app/constants/AppScreenName.h"
#include "app/factory/model/AppModelFactory.h"
#include "app/factory/view/AppViewFactory.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/IngredientManager.h"
#include "app/model/RecipeManager.h"
#include "app/model/SessionManager.h"
#include "app/transition/SlideTransition.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"
#include "meals/view/PictureLoader.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

// The whole app on a test device, with meal pictures in a folder of the test's
// own (a thumbnail and a description picture for every recipe unless left out)
// and stand-ins for the home and meals calendar screens.
class MealsFixture
{
public:
    static constexpr qint64 SLIDE_MS = 400;

    explicit MealsFixture(const TestDevice& device = TestDevice(), const QSet<QString>& missingPictures = {})
        : app(device)
    {
        if (missingPictures.isEmpty()) {
            // Every picture present: one folder serves the whole test process.
            static QTemporaryDir complete;
            static bool written = false;
            if (!written) {
                writePictures(complete.path(), {});
                written = true;
            }
            PictureLoader::setRootFolder(complete.path());
        } else {
            writePictures(_pictures.path(), missingPictures);
            PictureLoader::setRootFolder(_pictures.path());
        }
        StandInScreens::install({AppScreenName::HOME, AppScreenName::MEALS_CALENDAR});
        CalendarManager::getInstance();
        FavoriteManager::getInstance();
        IngredientManager::getInstance();
        RecipeManager::getInstance();
    }

    ~MealsFixture()
    {
        AppModelFactory::setTestMaker(nullptr);
        AppViewFactory::setTestMaker(nullptr);
        PictureLoader::setRootFolder(QString());
    }

    // Switches to a screen with a forward slide and lets the slide finish.
    void open(const QString& screen)
    {
        AppModel::getInstance().setScreen(screen, true, std::make_shared<SlideTransition>("left"));
        app.advance(SLIDE_MS);
    }

    template <class View>
    View* view() const
    {
        return dynamic_cast<View*>(app.currentView());
    }

    // A canvas point of an item's centre on the current screen.
    QPointF centreOf(const QGraphicsItem* item) const
    {
        const QRectF box = item->boundingRect() | item->childrenBoundingRect();
        return app.currentView()->mapFromScene(item->mapToScene(box.center()));
    }

    static std::shared_ptr<const Recipe> recipe(const QString& id)
    {
        return RecipeManager::getInstance().getRecipeByMealID(id);
    }

    AppHarness app;

private:
    static void writePictures(const QString& folder, const QSet<QString>& missing)
    {
        QDir root(folder);
        root.mkpath(QStringLiteral("assets/thumbnail"));
        root.mkpath(QStringLiteral("assets/description"));
        int hue = 0;
        for (const auto& recipe : RecipeManager::getInstance().catalogue().recipes()) {
            if (missing.contains(recipe->artSrcName())) {
                continue;
            }
            const QColor colour = QColor::fromHsv((hue += 37) % 360, 120, 220);
            QImage thumbnail(180, 180, QImage::Format_RGB32);
            thumbnail.fill(colour);
            thumbnail.save(root.filePath(QStringLiteral("assets/thumbnail/") + recipe->artSrcName() + ".jpg"));
            QImage description(640, 629, QImage::Format_RGB32);
            description.fill(colour.darker(115));
            description.save(root.filePath(QStringLiteral("assets/description/") + recipe->artSrcName() + ".jpg"));
        }
    }

    QTemporaryDir _pictures;
};
