#include "app/view/SaveFailureMessage.h"

#include "app/model/SaveFailureNotice.h"
#include "app/view/AppScreenView.h"
#include "app/view/AppView.h"
#include "ui/MessageModal.h"

#include <QGraphicsScene>

namespace {
// Above everything a screen holds, its title bar included.
constexpr qreal MODAL_Z = 100;
}

SaveFailureMessage::SaveFailureMessage(AppView& view)
    : _view(view)
    , _failures(SaveFailureNotice::listeners().subscribe([this] { show(); }))
{
}

SaveFailureMessage::~SaveFailureMessage()
{
    close();
}

void SaveFailureMessage::show()
{
    AppScreenView* screen = _view.currentScreen();
    if (_modal || !screen) {
        return;
    }
    _modal = new MessageModal(TITLE, TEXT, {QStringLiteral("OK")}, screen);
    _modal->setZValue(MODAL_Z);
    QObject::connect(_modal, &MessageModal::chosen, _modal, [this] { close(); });
}

void SaveFailureMessage::close()
{
    if (!_modal) {
        return;
    }
    // The modal may still be sending; it goes once the tap is over.
    MessageModal* modal = _modal;
    _modal = nullptr;
    modal->disconnect();
    if (QGraphicsScene* scene = modal->scene()) {
        scene->removeItem(modal);
    }
    modal->setParentItem(nullptr);
    modal->deleteLater();
}
