// Writing what the user stored: the shopping list file after a check-off, the local store
// after a change of the meal plan, and a whole backup, at growing sizes. Each must take
// time linear in its size (compare the reported complexity), 200,000 list entries well
// under a second.

#include "app/constants/AppConfig.h"
#include "app/model/CalendarManager.h"
#include "app/model/FavoriteManager.h"
#include "app/model/ShoppingListManager.h"
#include "app/model/UserDataBackup.h"
#include "platform/DebugLog.h"
#include "platform/LocalStore.h"
#include "platform/StorageFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// A storage folder of its own for one benchmark, given up at the end.
class BenchFolder
{
public:
    BenchFolder()
    {
        DebugLog::setEcho(false);
        StorageFolder::setPath(_dir.path());
        LocalStore::unloadAll();
    }
    ~BenchFolder()
    {
        ShoppingListManager::resetInstance();
        CalendarManager::resetInstance();
        FavoriteManager::resetInstance();
        LocalStore::unloadAll();
        StorageFolder::setPath(QString());
    }

private:
    QTemporaryDir _dir;
};

// A stored list of count entries spread over 20 sections, as the file holds it.
void storeList(int count)
{
    QJsonObject sections;
    for (int section = 0; section < 20; ++section) {
        QJsonObject amounts;
        for (int entry = section; entry < count; entry += 20) {
            amounts.insert(QString::number(entry), 1.5);
        }
        sections.insert(QStringLiteral("SECTION %1").arg(section), amounts);
    }
    const QJsonObject list{{"list", sections}, {"checkedOff", QJsonArray()}, {"finalized", true}};
    QFile file(StorageFolder::filePath(ShoppingListManager::FILE_NAME));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{"data", QJsonObject{{"shopping_list", list}}}}).toJson(QJsonDocument::Compact));
}

// A meal plan of count days, each with a breakfast.
void storePlan(int count)
{
    QJsonObject days;
    const QJsonObject day{{"breakfast", QJsonObject{{"id", "1000"}, {"options", QJsonObject{{"1", "1"}}}, {"0", QJsonObject()}}}};
    const QDate first(2014, 1, 1);
    for (int n = 0; n < count; ++n) {
        days.insert(CalendarManager::getDateKey(first.addDays(n)), day);
    }
    LocalStore::get(AppConfig::APP_NAME).setValue(QStringLiteral("calendar"), days);
}

void BM_CheckOffInALongList(benchmark::State& state)
{
    const BenchFolder folder;
    storeList(int(state.range(0)));
    ShoppingListManager& list = ShoppingListManager::getInstance();
    for (auto _ : state) {
        if (!list.toggleIngredient(QStringLiteral("7"))) {
            state.SkipWithError("the list was not written");
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckOffInALongList)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PlanAMealInALongPlan(benchmark::State& state)
{
    const BenchFolder folder;
    storePlan(int(state.range(0)));
    CalendarManager& calendar = CalendarManager::getInstance();
    const QDate day(2014, 1, 1);
    for (auto _ : state) {
        if (!calendar.removeMeal(day, QStringLiteral("breakfast"))) {
            state.SkipWithError("the store was not written");
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlanAMealInALongPlan)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BackUp(benchmark::State& state)
{
    const BenchFolder folder;
    storePlan(int(state.range(0)));
    storeList(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = UserDataBackup::create().size();
    }
    state.counters["backup MB"] = double(bytes) / 1e6;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BackUp)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The same backup restored again and again: a plan of that many days.
void BM_Restore(benchmark::State& state)
{
    const BenchFolder folder;
    storePlan(int(state.range(0)));
    const QByteArray backup = UserDataBackup::create();
    for (auto _ : state) {
        if (UserDataBackup::restore(backup).outcome != UserDataBackup::Outcome::Restored) {
            state.SkipWithError("the backup was not restored");
        }
        // Each restore keeps the data it replaced in a file of its own.
        for (const QString& kept : QDir(StorageFolder::path()).entryList({QStringLiteral("before-restore-*")})) {
            QFile::remove(StorageFolder::filePath(kept));
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Restore)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_MAIN();
