#pragma once

#include "app/view/AppScreenView.h"
#include "more/MoreScreenModel.h"

#include <QDate>
#include <QList>
#include <QMetaObject>

#include <functional>

class MessageModal;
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

protected:
    void doInit() override;
    void doDispose() override;

private:
    void handleDataTask(MoreScreenModel::DataTask task);
    // Asks whether the days go to the calendar as all-day events or meals at their times, then exports.
    void askExportStyle(const QList<QDate>& days);
    void showModal(const QString& title, const QString& message, const QStringList& choices,
                   std::function<void(int)> onChoice = {});
    void closeModal();

    MoreScreenModel* _model;
    SupportList* _list;
    QList<SupportTextButton*> _links;
    QList<std::pair<SupportTextButton*, MoreScreenModel::DataTask>> _dataRows;
    SupportTextButton* _staplesRow;
    MessageModal* _modal = nullptr;
    MoreTitleView* _title;
    QList<QMetaObject::Connection> _taps;
};
