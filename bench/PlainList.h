/*
 * Builds a tall list of rows once and then draws it at shifting heights into an image, so a
 * benchmark can time either the building or a single frame. The row items are children of one
 * invisible rectangle, and a frame only moves that rectangle before rendering the viewport.
 * Positions are in units of a canvas 640 wide, multiplied by one scale into pixels. A QApplication
 * has to exist first, since a widget and pixmaps are made.
 */
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>

#include <algorithm>

// The baseline the app's frames are compared with: a list of meal rows (white page, picture,
// name and info texts, a rule) in a plain Graphics View of the given size, drawn without
// any of the app's machinery.
class PlainList
{
public:
    PlainList(const QSize& screen, int rows)
        : _scene(QRectF(QPointF(0, 0), QSizeF(screen)))
        , _view(&_scene)
        , _frame(screen, QImage::Format_ARGB32_Premultiplied)
        , _scale(screen.width() / 640.0)
    {
        // At a width of 1080 the scale is 1.6875, so a row is 378 pixels high and 52 rows make
        // 19656.
        const qreal rowHeight = 224 * _scale;
        _scene.addRect(_scene.sceneRect(), Qt::NoPen, Qt::white);
        _list = new QGraphicsRectItem(0, 0, screen.width(), rows * rowHeight);
        _list->setPen(Qt::NoPen);
        _scene.addItem(_list);
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/thumbnail/");
        const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.jpg")});
        QFont nameFont(QStringLiteral("HelveticaNeueBold"));
        nameFont.setPixelSize(int(34 * _scale));
        for (int row = 0; row < rows; ++row) {
            const qreal top = row * rowHeight;
            // Pictures repeat when there are fewer than rows: with 10 of them, row 12 takes index
            // 2. The divisor is at least 1, so an empty folder gives an empty name, not a division
            // by zero.
            const QString file = folder + pictures.value(row % std::max<qsizetype>(1, pictures.size()));
            const QSize side(int(180 * _scale), int(180 * _scale));
            auto* thumbnail = new QGraphicsPixmapItem(
                QPixmap(file).scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), _list);
            thumbnail->setPos(20 * _scale, top + 20 * _scale);
            auto* name = new QGraphicsSimpleTextItem(QStringLiteral("Snack number %1 with a long name").arg(row), _list);
            name->setFont(nameFont);
            name->setPos(222 * _scale, top + 60 * _scale);
            auto* info = new QGraphicsSimpleTextItem(QStringLiteral("Serves 1, 5 minutes"), _list);
            info->setPos(222 * _scale, top + 130 * _scale);
            auto* rule = new QGraphicsRectItem(0, top + rowHeight - 2 * _scale, screen.width(), 2 * _scale, _list);
            rule->setPen(Qt::NoPen);
            rule->setBrush(QColor(0xDD, 0xDD, 0xDD));
        }
        // A frame would take its width off the viewport, which has to match the size of _frame.
        _view.setFrameShape(QFrame::NoFrame);
        _view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        _view.setFixedSize(screen);
        _view.setSceneRect(_scene.sceneRect());
    }

    // Moves the rows by the given canvas units and draws the window.
    void drawFrame(qreal stepUnits)
    {
        _list->setY(_list->y() + stepUnits * _scale);
        _view.viewport()->render(&_frame);
    }

private:
    // Declared before the view, which takes its address in the constructor and is destroyed first.
    QGraphicsScene _scene;
    QGraphicsView _view;
    QImage _frame;
    qreal _scale;
    QGraphicsRectItem* _list;
};
