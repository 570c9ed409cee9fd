#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/MoreLink.h"

#include <vector>

class RemoteManager;

// The More screen's model: turns the cached "More" list of the remote content into links,
// and names the data rows under them.
class MoreScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    // What a data row does.
    enum class DataTask
    {
        ExportMealPlan,
        BackUp,
        Restore,
    };
    struct DataRow
    {
        QString text;
        DataTask task;
    };

    // The row above the data rows that opens the Kitchen Staples list.
    static inline const QString STAPLES_ROW = QStringLiteral("Kitchen Staples");
    static inline const QString EXPORT_ROW = QStringLiteral("Export Meal Plan to Calendar");
    static inline const QString BACKUP_ROW = QStringLiteral("Back Up My Data");
    static inline const QString RESTORE_ROW = QStringLiteral("Restore from Backup");

    MoreScreenModel();

    QString screenName() const override;
    // The links in ascending sort position with no gaps; a later record wins a shared
    // position and negative positions are left out. Empty without "More" data.
    std::vector<MoreLink> getLinks() const;
    // The fixed rows under the links, in their order: export, back up, restore.
    static const std::vector<DataRow>& dataRows();

private:
    RemoteManager& _remote;
};
