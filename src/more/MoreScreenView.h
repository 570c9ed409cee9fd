#pragma once

#include "app/view/AppScreenView.h"

#include <QList>
#include <QMetaObject>

#include <functional>

class MessageModal;
class MoreScreenModel;
class MoreTitleView;
class SupportList;
class SupportTextButton;

// The links of the remote content's "More" list under a splash picture; each
// opens its page in the system browser. The list scrolls when it is taller than
// the visible area. Back returns to the screen More was opened from.
class MoreScreenView : public AppScreenView
{
    Q_OBJECT
public:
    MoreScreenView();

    // Reacts only to "back".
    void passEvent(const QString& event) override;
    QString screenName() const override;

    static inline const QString STAPLES_ROW = QStringLiteral("Kitchen Staples");
    static inline const QString EXPORT_ROW = QStringLiteral("Export Meal Plan to Calendar");
    static inline const QString BACKUP_ROW = QStringLiteral("Back Up My Data");
    static inline const QString RESTORE_ROW = QStringLiteral("Restore from Backup");

    // The fixed rows under the links: export, back up, restore.
    const QList<SupportTextButton*>& dataRows() const { return _dataRows; }
    // The row that opens the Kitchen Staples list.
    SupportTextButton* staplesRow() const { return _staplesRow; }
    // The open message or choice, or none.
    MessageModal* modal() const { return _modal; }

protected:
    void doInit() override;
    void doDispose() override;

private:
    void handleDataRow(int row);
    void showModal(const QString& title, const QString& message, const QStringList& choices,
                   std::function<void(int)> onChoice = {});
    void closeModal();

    MoreScreenModel* _model;
    SupportList* _list;
    QList<SupportTextButton*> _links;
    QList<SupportTextButton*> _dataRows;
    SupportTextButton* _staplesRow;
    MessageModal* _modal = nullptr;
    MoreTitleView* _title;
    QList<QMetaObject::Connection> _taps;
};
