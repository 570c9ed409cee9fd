/*
 * Places a QLineEdit in the graphics scene through a proxy and drives its caret and selection from
 * the stage's pointer events. A press focuses the editor, sets the caret and subscribes to moves
 * and the release; the release ends both subscriptions. Without a stage the constructor returns
 * early, and the box still shows and holds text but follows no presses.
 */
#include "shopping/list/view/ui/ItemTextField.h"

#include "platform/Stage.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QPainterPath>
#include <QPen>

namespace {
constexpr qreal PADDING = 14;
constexpr int TEXT_SIZE = 30;
const QColor BORDER(0xC8, 0xC7, 0xCC);
}

ItemTextField::ItemTextField(qreal width, const QString& placeholder, QGraphicsItem* parent)
    : Sprite(parent)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, width, HEIGHT), 12, 12);
    auto* background = new QGraphicsPathItem(frame, this);
    background->setPen(QPen(BORDER, 2));
    background->setBrush(Qt::white);

    _editor = new QLineEdit;
    _editor->setFrame(false);
    _editor->setPlaceholderText(placeholder);
    _editor->setAttribute(Qt::WA_TranslucentBackground);
    _editor->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #222222; }"));
    QFont font(QStringLiteral("HelveticaNeue"));
    font.setPixelSize(TEXT_SIZE);
    _editor->setFont(font);
    // A width of 480 gives an editor of 452 by 52, which leaves 14 free on each side and 6 above
    // and below.
    _editor->setFixedSize(int(width - 2 * PADDING), int(HEIGHT - 12));

    _proxy = new QGraphicsProxyWidget(this);
    // The proxy takes ownership of the editor, so it needs no delete of its own.
    _proxy->setWidget(_editor);
    _proxy->setPos(PADDING, 6);

    Stage* stage = Stage::current();
    if (!stage) {
        return;
    }
    // The stage takes the pointer itself, so the caret and the selection follow it here.
    _press = stage->subscribe(this, PointerEvent::Press, [this, stage](PointerEvent& event) {
        focus();
        const int anchor = positionAt(event.scenePos());
        _editor->setCursorPosition(anchor);
        _move = stage->subscribe(nullptr, PointerEvent::Move, [this, anchor](PointerEvent& move) {
            const int position = positionAt(move.scenePos());
            // The length is negative when the finger drags left, which QLineEdit accepts: anchor 5
            // and position 2 select the three characters before the anchor.
            _editor->setSelection(anchor, position - anchor);
        });
        _release = stage->subscribe(nullptr, PointerEvent::Release, [this](PointerEvent&) {
            // Ends the drag; otherwise later moves would go on changing the selection.
            _move.reset();
            _release.reset();
        });
    });
}

QString ItemTextField::text() const
{
    return _editor->text();
}

void ItemTextField::setText(const QString& text)
{
    _editor->setText(text);
}

void ItemTextField::focus()
{
    // The proxy needs the scene's focus as well, because key events reach the embedded editor
    // through it.
    _proxy->setFocus(Qt::MouseFocusReason);
    _editor->setFocus(Qt::MouseFocusReason);
    QGuiApplication::inputMethod()->show();
}

int ItemTextField::positionAt(const QPointF& scenePos) const
{
    return _editor->cursorPositionAt(_proxy->mapFromScene(scenePos).toPoint());
}
