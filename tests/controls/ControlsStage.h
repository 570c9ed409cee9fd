#pragma once

#include "AppHarness.h"

#include "app/constants/AppConfig.h"
#include "app/model/SessionManager.h"
#include "platform/render/AssetLibrary.h"
#include "platform/Device.h"
#include "platform/render/EmbeddedFonts.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

// A 640 x 1136 phone stage for control tests: manual clock, k = 1, the app's fonts
// and artwork, and the stage set on SessionManager.
class ControlsStage
{
public:
    explicit ControlsStage(const QString& osName = QStringLiteral("Android 14"))
    {
        AppHarness::resetProcessState();
        EmbeddedFonts::registerAll();
        DeviceFacts facts;
        facts.osName = osName;
        facts.fullScreenSize = QSize(640, 1136);
        facts.visibleBounds = QRect(0, 0, 640, 1136);
        Device::instance().setFacts(facts);
        AppConfig::SCREEN_RECT = QRectF(0, 0, 640, 1136);
        AppConfig::BOUNDS_RECT = QRectF(0, 0, 640, 1136);
        _stage = std::make_unique<Stage>();
        _stage->setSceneRect(0, 0, 640, 1136);
        SessionManager::setStage(_stage.get());
    }

    ~ControlsStage()
    {
        // Items go while the stage can still take their goodbyes.
        _stage->clear();
        SessionManager::setStage(nullptr);
        _stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Stage* stage() const { return _stage.get(); }
    void add(QGraphicsItem* item) { _stage->addItem(item); }

    void tap(const QPointF& point)
    {
        _stage->press(point);
        _stage->release(point);
    }

    // The stage's picture of an area at one pixel per unit, over white.
    QImage render(const QRectF& area) const
    {
        QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        _stage->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        return image;
    }

    // Whether a pixel has the colour, within a tolerance on each channel.
    static bool near(QRgb pixel, const QColor& color, int tolerance = 12)
    {
        return std::abs(qRed(pixel) - color.red()) <= tolerance && std::abs(qGreen(pixel) - color.green()) <= tolerance
            && std::abs(qBlue(pixel) - color.blue()) <= tolerance;
    }

    // Whether two pictures match but for a few edge pixels drawn another way.
    static bool looksAlike(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) {
            return false;
        }
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (!near(a.pixel(x, y), QColor(b.pixel(x, y)), 24)) {
                    ++differing;
                }
            }
        }
        return differing <= a.width() * a.height() / 500;
    }

private:
    std::unique_ptr<Stage> _stage;
};
