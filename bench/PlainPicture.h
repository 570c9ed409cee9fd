#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>

// The baseline for memory and start-up: a plain Graphics View of the screen's size showing
// one full-window picture (the first meal picture, scaled to cover it).
class PlainPicture
{
public:
    explicit PlainPicture(const QSize& screen)
        : _scene(QRectF(QPointF(0, 0), QSizeF(screen)))
        , _view(&_scene)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/description/");
        const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.jpg")});
        _scene.addItem(new QGraphicsPixmapItem(
            QPixmap(folder + pictures.value(0)).scaled(screen, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
        _view.setFrameShape(QFrame::NoFrame);
        _view.setFixedSize(screen);
    }

    QGraphicsView& view() { return _view; }

private:
    QGraphicsScene _scene;
    QGraphicsView _view;
};
