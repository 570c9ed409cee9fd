#pragma once

// Opens the shopping list screen on a stored list, the way the app would: the list
// file and a cached remote document with recommendation texts are in the storage
// folder before the app starts; the remote request of a test run always fails, so
// the cached recommendations stay in use.

#include "AppHarness.h"
#include "SceneItems.h"

#include "app/constants/AppConfig.h"
#include "app/constants/AppScreenName.h"
#include "app/model/AppModel.h"
#include "app/model/CalendarManager.h"
#include "app/transition/SlideTransition.h"
#include "artwork/ShoppingListArtwork.h"
#include "platform/render/AssetLibrary.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"
#include "shopping/list/view/ShoppingListScreenView.h"
#include "shopping/list/view/modal/AreYouSureDelete.h"
#include "shopping/list/view/modal/OwnItemModal.h"
#include "shopping/list/view/ui/CategoryTitleButton.h"
#include "shopping/list/view/ui/ShoppingCategory.h"
#include "shopping/view/ShoppingTitleView.h"
#include "ui/ModalButton.h"
#include "ui/PillButton.h"
#include "shopping/view/ui/CheckButton.h"
#include "shopping/view/ui/IngredientCheckButton.h"
#include "shopping/view/ui/RecommendationButton.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

#include <memory>

class ShoppingListFixture
{
public:
    // Category text -> (ingredient id -> amount).
    using Items = QMap<QString, QMap<QString, double>>;

    // A slide and its timers are over well within this.
    static constexpr qint64 SLIDE_MS = 500;
    // The Edit control's centre on the title bar.
    static inline const QPointF EDIT_POINT{565, 54};

    explicit ShoppingListFixture(const TestDevice& device = TestDevice())
        : _app(std::make_unique<AppHarness>(device, false))
    {
        if (!AssetLibrary::has(QStringLiteral("ShoppingListCheckOn_spr"))) {
            ShoppingListArtwork::registerAssets();
        }
    }

    AppHarness& app() { return *_app; }

    // Stores the list and the recommendations, starts the app and opens the screen.
    bool open(const Items& items, const QStringList& checked = {}, const QMap<QString, QString>& recommendations = {})
    {
        writeList(items, checked);
        cacheRecommendations(recommendations);
        _app->start();
        if (!_app->processUntil([] { return CalendarManager::hasInstance(); })) {
            return false;
        }
        return showScreen();
    }

    // Opens the screen (again) on the running app.
    bool showScreen()
    {
        AppModel::getInstance().setScreen(AppScreenName::SHOPPING_LIST, true, std::make_shared<SlideTransition>());
        _app->advance(SLIDE_MS);
        return view() != nullptr;
    }

    // Ends the app and starts it again on the same storage, then opens the screen.
    bool restartAndOpen()
    {
        _app->restart();
        if (!_app->processUntil([] { return CalendarManager::hasInstance(); })) {
            return false;
        }
        return showScreen();
    }

    ShoppingListScreenView* view() const { return qobject_cast<ShoppingListScreenView*>(_app->currentView()); }
    ShoppingCategory* category(const QString& type) const { return view()->category(type); }
    // What the screen shows: a button by its text, the tip bubble and the open dialogs.
    PillButton* button(const QString& text) const { return SceneItems::withText<PillButton>(view(), text); }
    RecommendationBubble* bubble() const { return SceneItems::firstOf<RecommendationBubble>(view()); }
    AreYouSureDelete* prompt() const { return SceneItems::firstOf<AreYouSureDelete>(view()); }
    OwnItemModal* itemModal() const { return SceneItems::firstOf<OwnItemModal>(view()); }
    IngredientCheckButton* row(const QString& type, const QString& id) const
    {
        ShoppingCategory* shown = category(type);
        return shown ? shown->row(id) : nullptr;
    }

    // Whether the row's check box shows checked, as assistive technology reads it.
    bool checked(const QString& type, const QString& id) const
    {
        return SceneItems::accessibleState(SceneItems::firstOf<CheckButton>(row(type, id), false)).checked;
    }

    // Canvas point of an item's origin (plus an offset) on the screen.
    QPointF pointOf(const QGraphicsItem* item, const QPointF& offset = QPointF()) const
    {
        return view()->mapFromItem(item, offset);
    }
    void tapCheck(const QString& type, const QString& id)
    {
        reveal(pointOf(SceneItems::firstOf<CheckButton>(row(type, id), false)).y());
        _app->tap(pointOf(SceneItems::firstOf<CheckButton>(row(type, id), false)));
    }
    void tapRecommendation(const QString& type, const QString& id)
    {
        reveal(pointOf(SceneItems::firstOf<RecommendationButton>(row(type, id), false)).y());
        _app->tap(pointOf(SceneItems::firstOf<RecommendationButton>(row(type, id), false)));
    }
    // A tap on the row's text, which no control covers.
    void tapRowText(const QString& type, const QString& id)
    {
        reveal(pointOf(row(type, id), QPointF(300, 61)).y());
        _app->tap(pointOf(row(type, id), QPointF(300, 61)));
    }
    // Scrolls the list slowly, as a finger would, until a point to tap at lies above the share bar.
    void reveal(qreal y)
    {
        const qreal limit = AppConfig::BOUNDS_RECT.height() - ShoppingListScreenView::SHARE_BAR_HEIGHT - 30;
        if (y <= limit) {
            return;
        }
        const QPointF from(320, limit);
        _app->drag(from, from - QPointF(0, y - limit), 2000);
        _app->advance(3000);
    }
    void tapTitle(const QString& type) { _app->tap(pointOf(category(type)->title(), QPointF(320, 30))); }
    void tapEdit() { _app->tap(EDIT_POINT); }
    // In edit mode a tap anywhere on the row asks to delete it.
    void askToDelete(const QString& type, const QString& id) { tapCheck(type, id); }
    void tapPromptOk() { tapCenter(SceneItems::withText<ModalButton>(prompt(), QStringLiteral("OK"))); }
    void tapPromptCancel() { tapCenter(SceneItems::withText<ModalButton>(prompt(), QStringLiteral("Cancel"))); }

    // The stored file's shopping_list member.
    QJsonObject storedList() const
    {
        QFile file(StorageFolder::filePath(QStringLiteral("shoppinglist.txt")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QJsonDocument::fromJson(file.readAll()).object().value("data").toObject().value("shopping_list").toObject();
    }
    QByteArray storedBytes() const
    {
        QFile file(StorageFolder::filePath(QStringLiteral("shoppinglist.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList storedChecks() const
    {
        QStringList ids;
        for (const QJsonValue& id : storedList().value("checkedOff").toArray()) {
            ids << id.toString();
        }
        return ids;
    }
    bool stored(const QString& type, const QString& id) const
    {
        return storedList().value("list").toObject().value(type).toObject().contains(id);
    }

    // The ids of a category's rows, top to bottom.
    QStringList rowIds(const QString& type) const
    {
        QStringList ids;
        for (const IngredientCheckButton* shown : category(type)->rows()) {
            ids << shown->ingredientID();
        }
        return ids;
    }

private:
    void tapCenter(const QGraphicsItem* item)
    {
        _app->tap(pointOf(item, item->childrenBoundingRect().center()));
    }

    void writeList(const Items& items, const QStringList& checked) const
    {
        QJsonObject list;
        for (auto category = items.begin(); category != items.end(); ++category) {
            QJsonObject amounts;
            for (auto item = category.value().begin(); item != category.value().end(); ++item) {
                amounts.insert(item.key(), item.value());
            }
            list.insert(category.key(), amounts);
        }
        const QJsonObject shoppingList{{"list", list},
                                       {"checkedOff", QJsonArray::fromStringList(checked)},
                                       {"finalized", true}};
        QFile file(StorageFolder::filePath(QStringLiteral("shoppinglist.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"data", QJsonObject{{"shopping_list", shoppingList}}}}).toJson());
    }

    static void cacheRecommendations(const QMap<QString, QString>& recommendations)
    {
        QJsonArray records;
        for (auto it = recommendations.begin(); it != recommendations.end(); ++it) {
            records.append(QJsonObject{{"ingredient_id", it.key()}, {"ingredient_recommendation_text", it.value()}});
        }
        LocalStore& store = LocalStore::get(AppConfig::APP_NAME);
        store.setValue(QStringLiteral("app_version"), QStringLiteral(DIVA_APP_VERSION));
        store.setValue(QStringLiteral("data_version"), 5);
        store.setValue(QStringLiteral("data_origin"), AppConfig::TESTING_REMOTE_DATA_URL);
        store.setValue(QStringLiteral("recommendations"), records);
    }

    std::unique_ptr<AppHarness> _app;
};
