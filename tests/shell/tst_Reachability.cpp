#include "ScreenTour.h"

#include "app/view/AppScreenView.h"
#include "app/constants/AppConfig.h"
#include "marketing/PageStrip.h"
#include "marketing/PageSwipe.h"
#include "meals/calendar/view/CalendarPaging.h"
#include "meals/calendar/view/MealsCalendarScreenView.h"
#include "meals/calendar/view/ui/CalendarPage.h"
#include "meals/calendar/view/ui/ShoppingCalendar.h"
#include "meals/view/modal/OptionSelector.h"
#include "platform/render/BitmapCacheMask.h"
#include "platform/Stage.h"
#include "platform/render/TextField.h"
#include "shopping/calendar/view/ShoppingCalendarScreenView.h"
#include "shopping/view/ui/RecommendationBubble.h"
#include "ui/ModalFrame.h"
#include "utils/DragVerticalUtils.h"

#include <QAbstractGraphicsShapeItem>
#include <QBrush>
#include <QMap>
#include <QPen>
#include <QSet>
#include <QTest>

#include <memory>

// The reachability audit: on every phone shape, in every state the screen tour reaches,
//  - every visible, enabled control (an object with a press, release or tap listener on
//    the stage, under the current screen, or under the open modal when one is open) lies
//    inside the device's pixel rectangle, or inside a scroll window on screen that can
//    scroll it into view;
//  - no text of the screen is cut by the screen's edge (the same rule for scrolled texts);
//  - a hit test at the control's visible centre reaches the control (or a part of it).
// Neighbouring pages of the tour strips and of the calendars' week and month strips sit
// off screen by design: only the current page counts.
// With DIVA_SCREEN_RENDERS naming a folder, every state is saved there as <state>-<W>x<H>.png;
// DIVA_SHAPES (e.g. "640x1136,1080x1920") limits the shapes.
namespace {

// How far (in canvas units) a control or text may run past an edge: lines and artwork
// drawn a unit past the 640-unit canvas are not cut in any way that matters.
constexpr qreal TOLERANCE_UNITS = 2;
qreal TOLERANCE = 1;

QString rectText(const QRectF& rect)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x(), 0, 'f', 0)
        .arg(rect.y(), 0, 'f', 0)
        .arg(rect.width(), 0, 'f', 0)
        .arg(rect.height(), 0, 'f', 0);
}

QString flat(const QString& text)
{
    QString one = text;
    one.replace(u'\r', u' ');
    one.replace(u'\n', u' ');
    return one.simplified();
}

bool inside(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - TOLERANCE && inner.right() <= outer.right() + TOLERANCE
        && inner.top() >= outer.top() - TOLERANCE && inner.bottom() <= outer.bottom() + TOLERANCE;
}

bool insideHorizontally(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - TOLERANCE && inner.right() <= outer.right() + TOLERANCE;
}

// One state of one shape, read from the live scene.
class StateAudit
{
public:
    StateAudit(ScreenTour& tour, const QString& state)
        : _tour(tour)
        , _state(state)
        , _device(tour.deviceRect())
        , _screen(tour.app().currentView())
        , _stage(tour.app().stage())
    {
    }

    QStringList run()
    {
        if (!_screen) {
            return {QStringLiteral("no screen on display")};
        }
        _scale = _screen->sceneTransform().m11();
        TOLERANCE = std::max<qreal>(1, TOLERANCE_UNITS * _scale);
        findCurrentPages();
        findScrollers();
        findOverlays();
        auditModalBox();
        QGraphicsItem* scope = _modal ? _modal : static_cast<QGraphicsItem*>(_screen);
        for (QGraphicsObject* control : _stage->listenedObjects()) {
            if (ScreenTour::contains(scope, control) && shown(control) && takesInput(control)) {
                auditControl(control);
            }
        }
        for (TextField* text : SceneItems::itemsOf<TextField>(_screen)) {
            if (shown(text) && !flat(text->text()).isEmpty()) {
                auditText(text);
            }
        }
        return _failures;
    }

private:
    struct Scroller
    {
        QGraphicsObject* content;
        QGraphicsObject* pressTarget;
        QRectF window; // in scene units
        QRectF bounds; // in the content's parent's units
        qreal overlap;
        bool masked;
    };

    // Where the scroll content can be seen now: its window when a mask clips it to it.
    QRectF seenArea(const Scroller& scroller) const
    {
        return scroller.masked ? _device & scroller.window : _device;
    }

    // The current page of each page strip; pages that are not current are left out.
    void findCurrentPages()
    {
        if (auto* meals = qobject_cast<MealsCalendarScreenView*>(_screen)) {
            _currentPages << meals->paging()->currentPage();
        }
        if (auto* shopping = qobject_cast<ShoppingCalendarScreenView*>(_screen)) {
            _currentPages << shopping->page(shopping->currentPageIndex());
        }
    }

    // Whether the item lies on a page that is off screen by design.
    bool onOtherPage(const QGraphicsItem* item) const
    {
        for (const QGraphicsItem* step = item; step; step = step->parentItem()) {
            if (auto* page = dynamic_cast<const CalendarPage*>(step); page && !_currentPages.contains(page)) {
                return true;
            }
            const QGraphicsItem* parent = step->parentItem();
            if (auto* strip = dynamic_cast<const PageStrip*>(parent)) {
                const int current = qBound(0, qRound(-strip->x() / PageStrip::PAGE_WIDTH), strip->pageCount() - 1);
                const QRectF own = step->mapRectToParent(step->boundingRect() | step->childrenBoundingRect());
                if (int(std::floor(own.center().x() / PageStrip::PAGE_WIDTH)) != current) {
                    return true;
                }
            }
        }
        return false;
    }

    static bool shown(const QGraphicsItem* item) { return item->isVisible() && item->effectiveOpacity() > 0.01; }

    // Whether the stage can make the object (or one of its parts) a target.
    static bool takesInput(const QGraphicsItem* item)
    {
        for (const QGraphicsItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
            if (!Stage::mouseChildren(ancestor)) {
                return false;
            }
        }
        return Stage::mouseEnabled(item) || Stage::mouseChildren(item);
    }

    // A part that paints nothing (a hit area), or a band across the whole canvas: either
    // may run past the screen's edges by design; the control's face is the rest.
    bool isBleed(const QGraphicsItem* item) const
    {
        if (auto* shape = dynamic_cast<const QAbstractGraphicsShapeItem*>(item)) {
            if (shape->pen().style() == Qt::NoPen && shape->brush().style() == Qt::NoBrush) {
                return true;
            }
        }
        return !item->boundingRect().isEmpty() && item->childItems().isEmpty()
            && item->sceneBoundingRect().width() >= 639 * _scale;
    }

    // The scene rectangle of the item and its shown parts, leaving out pages off screen by
    // design, and (for the face of a control) hit areas and bands across the canvas.
    QRectF visibleRect(const QGraphicsItem* item, bool face = false) const
    {
        QRectF rect;
        if (auto* text = dynamic_cast<const TextField*>(item)) {
            rect = text->textRect().isEmpty() ? QRectF() : text->mapRectToScene(text->textRect());
        } else if (!item->boundingRect().isEmpty() && !(face && isBleed(item))) {
            rect = item->sceneBoundingRect();
        }
        if (item->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape)) {
            return rect;
        }
        for (const QGraphicsItem* child : item->childItems()) {
            if (!shown(child) || onOtherPage(child) || (face && isBleed(child))) {
                continue;
            }
            const QRectF inner = visibleRect(child, face);
            if (!inner.isEmpty()) {
                rect = rect.isEmpty() ? inner : rect | inner;
            }
        }
        if (auto* mask = dynamic_cast<const BitmapCacheMask*>(item)) {
            rect &= mask->mapRectToScene(mask->window());
        }
        return rect;
    }

    void findScrollers()
    {
        for (const DragVerticalUtils* scroller : DragVerticalUtils::enabledScrollers()) {
            QGraphicsObject* content = scroller->content();
            if (!content || !content->parentItem() || !ScreenTour::contains(_screen, content) || !shown(content)) {
                continue;
            }
            Scroller found;
            found.content = content;
            found.bounds = scroller->bounds();
            found.overlap = std::max<qreal>(0, scroller->contentHeight() - found.bounds.height());
            found.masked = scroller->mask() != nullptr;
            if (BitmapCacheMask* mask = scroller->mask()) {
                found.pressTarget = mask;
                found.window = mask->mapRectToScene(mask->window());
            } else {
                found.pressTarget = content;
                // The window: from the resting top, bounds.height tall, across the screen.
                const QRectF window = content->parentItem()->mapRectToScene(
                    QRectF(0, found.bounds.top(), 1, found.bounds.height()));
                found.window = QRectF(_device.left(), window.top(), _device.width(), window.height());
            }
            _scrollers << found;
        }
        findPageScroll();
    }

    // The tours hand a vertical gesture to a scroller of their own only once it starts:
    // while the pages are more than the allowance taller than the visible area, the
    // block holding the strip scrolls in a window of the visible height.
    void findPageScroll()
    {
        for (PageStrip* strip : SceneItems::itemsOf<PageStrip>(_screen)) {
            QGraphicsObject* content = strip->parentObject();
            if (!content || !content->parentItem()) {
                continue;
            }
            const qreal height = content->childrenBoundingRect().bottom();
            const qreal visible = AppConfig::BOUNDS_RECT.height();
            if (visible >= height - PageSwipe::SCROLL_ALLOWANCE) {
                continue;
            }
            Scroller found;
            found.content = content;
            found.pressTarget = content;
            found.bounds = QRectF(0, 0, AppConfig::APP_WIDTH, visible);
            found.overlap = height - visible;
            found.masked = false;
            const QRectF window = content->parentItem()->mapRectToScene(QRectF(0, 0, 1, visible));
            found.window = QRectF(_device.left(), window.top(), _device.width(), window.height());
            _scrollers << found;
        }
    }

    void findOverlays()
    {
        // The topmost open modal takes all input; a tip bubble may cover the rows beside it.
        for (QGraphicsItem* item : SceneItems::itemsOf<QGraphicsItem>(_screen)) {
            if (!shown(item)) {
                continue;
            }
            if (dynamic_cast<ModalFrame*>(item) || dynamic_cast<OptionSelector*>(item)) {
                _modal = item;
            } else if (dynamic_cast<RecommendationBubble*>(item)) {
                _bubbles << item;
            }
        }
    }

    // The innermost scroll content holding the item (not the content itself), or none.
    const Scroller* scrollerOf(const QGraphicsItem* item) const
    {
        const Scroller* innermost = nullptr;
        int depth = -1;
        for (const Scroller& scroller : _scrollers) {
            if (scroller.content != item && ScreenTour::contains(scroller.content, item)) {
                int level = 0;
                for (const QGraphicsItem* step = scroller.content; step; step = step->parentItem()) {
                    ++level;
                }
                if (level > depth) {
                    innermost = &scroller;
                    depth = level;
                }
            }
        }
        return innermost;
    }

    // Whether scrolling can bring a scene rectangle of the scroll content into its window.
    static bool canScrollIntoView(const Scroller& scroller, const QRectF& rect)
    {
        const QGraphicsItem* parent = scroller.content->parentItem();
        const QRectF local = parent->mapRectFromScene(rect);
        const qreal top = local.top() - scroller.content->y();
        const qreal bottom = local.bottom() - scroller.content->y();
        const QRectF& b = scroller.bounds;
        // Resting positions of the content: b.top - overlap .. b.top.
        const qreal lowest = b.top() - scroller.overlap;
        const qreal highest = b.top();
        if (bottom - top > b.height()) {
            // Taller than the window: some position must show a part of it.
            return lowest + bottom > b.top() && highest + top < b.bottom();
        }
        const qreal from = std::max(lowest, b.top() - top);
        const qreal to = std::min(highest, b.bottom() - bottom);
        return from <= to + TOLERANCE;
    }

    static QString describe(const QGraphicsItem* item)
    {
        const QGraphicsObject* object = item->toGraphicsObject();
        QString name = object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item");
        QString text;
        if (auto* field = dynamic_cast<const TextField*>(item)) {
            text = field->text();
        } else {
            for (TextField* field : SceneItems::itemsOf<TextField>(const_cast<QGraphicsItem*>(item))) {
                if (!flat(field->text()).isEmpty()) {
                    text = field->text();
                    break;
                }
            }
        }
        text = flat(text);
        if (text.size() > 40) {
            text = text.left(37) + QStringLiteral("...");
        }
        return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text);
    }

    void report(const QGraphicsItem* item, const QString& what, const QRectF& rect, const QRectF& against)
    {
        _failures << QStringLiteral("%1 %2: %3 %4 %5 vs %6")
                         .arg(_state, QStringLiteral("%1x%2").arg(_device.width()).arg(_device.height()), describe(item), what,
                              rectText(rect), rectText(against));
    }

    // The part of a scene rectangle a finger can see now. Without a mask, scroll content
    // passing the window's ends may lie under bars (the title bar, a bar along the bottom):
    // the part inside the window counts when there is one.
    QRectF seenPart(const QRectF& rect, const Scroller* scroller) const
    {
        if (!scroller) {
            return rect & _device;
        }
        const QRectF inWindow = rect & _device & scroller->window;
        return inWindow.isEmpty() ? rect & seenArea(*scroller) : inWindow;
    }

    // A dialog's box sits where its frame says, whole where it fits: centred in the visible
    // area, or in the upper part an on-screen keyboard leaves free.
    void auditModalBox()
    {
        auto* frame = dynamic_cast<ModalFrame*>(_modal);
        if (!frame) {
            return;
        }
        const bool centred = frame->placement() == ModalFrame::Placement::Centred;
        QRectF area = _device;
        if (!centred) {
            area.setHeight(_device.height() * ModalFrame::KEYBOARD_FREE_SHARE);
        }
        const QRectF box = frame->box()->sceneBoundingRect();
        if (box.height() <= area.height() && std::abs(box.center().y() - area.center().y()) > TOLERANCE) {
            report(frame, centred ? QStringLiteral("box not centred in the visible area")
                                  : QStringLiteral("box not centred above the keyboard"),
                   box, area);
        }
    }

    void auditControl(QGraphicsObject* control)
    {
        if (onOtherPage(control)) {
            return;
        }
        // A scroll window's press target: the window itself must be on screen.
        for (const Scroller& scroller : _scrollers) {
            if (scroller.pressTarget == control) {
                if (!inside(scroller.window, _device)) {
                    report(control, QStringLiteral("scroll window off screen"), scroller.window, _device);
                }
                hitTest(control, seenPart(scroller.window, nullptr));
                return;
            }
        }
        const QRectF rect = visibleRect(control, true);
        if (rect.isEmpty()) {
            return;
        }
        const Scroller* scroller = scrollerOf(control);
        if (scroller) {
            if (!insideHorizontally(rect, _device)) {
                report(control, QStringLiteral("cut by the screen edge (in a scroll window)"), rect, _device);
            } else if (!inside(rect, seenArea(*scroller)) && !canScrollIntoView(*scroller, rect)) {
                report(control, QStringLiteral("cannot be scrolled into its window"), rect, scroller->window);
            }
        } else if (!inside(rect, _device)) {
            report(control, rect.intersects(_device) ? QStringLiteral("cut by the screen edge") : QStringLiteral("off screen"),
                   rect, _device);
        }
        // Scroll content wholly past the window's ends is tapped once it is scrolled in.
        if (scroller && !rect.intersects(scroller->window) && canScrollIntoView(*scroller, rect)) {
            return;
        }
        hitTest(control, seenPart(visibleRect(control, false) & rect.adjusted(-1, -1, 1, 1), scroller));
    }

    void hitTest(QGraphicsObject* control, const QRectF& seen)
    {
        if (seen.width() < 1 || seen.height() < 1) {
            return;
        }
        QGraphicsObject* hit = _stage->hitTest(seen.center());
        if (ScreenTour::contains(control, hit)) {
            return;
        }
        // A tip bubble may lie over the list rows beside it, never over a fixed control.
        for (QGraphicsItem* bubble : _bubbles) {
            if (ScreenTour::contains(bubble, hit) && !ScreenTour::contains(bubble, control) && scrollerOf(control)) {
                return;
            }
        }
        const QString by = hit ? describe(hit) : QStringLiteral("nothing");
        report(control, QStringLiteral("not hit at its visible centre (%1,%2: %3)")
                            .arg(seen.center().x(), 0, 'f', 0)
                            .arg(seen.center().y(), 0, 'f', 0)
                            .arg(by),
               seen, _device);
    }

    void auditText(TextField* text)
    {
        if (onOtherPage(text)) {
            return;
        }
        const QRectF rect = visibleRect(text);
        if (rect.isEmpty()) {
            return;
        }
        // Texts left outside a clipping window (a mask, a clipping parent) are not drawn at all.
        for (const QGraphicsItem* step = text->parentItem(); step; step = step->parentItem()) {
            if (auto* mask = dynamic_cast<const BitmapCacheMask*>(step); mask && scrollerOf(text) == nullptr) {
                if (!rect.intersects(mask->mapRectToScene(mask->window()))) {
                    return;
                }
            }
        }
        if (const Scroller* scroller = scrollerOf(text)) {
            if (!insideHorizontally(rect, _device)) {
                report(text, QStringLiteral("text cut by the screen edge (in a scroll window)"), rect, _device);
            } else if (!inside(rect, seenArea(*scroller)) && !canScrollIntoView(*scroller, rect)) {
                report(text, QStringLiteral("text cannot be scrolled into its window"), rect, scroller->window);
            }
        } else if (!inside(rect, _device)) {
            report(text, rect.intersects(_device) ? QStringLiteral("text cut by the screen edge") : QStringLiteral("text off screen"),
                   rect, _device);
        }
    }

    ScreenTour& _tour;
    QString _state;
    QRectF _device;
    AppScreenView* _screen;
    Stage* _stage;
    qreal _scale = 1;
    QSet<const CalendarPage*> _currentPages;
    QList<Scroller> _scrollers;
    QGraphicsItem* _modal = nullptr;
    QList<QGraphicsItem*> _bubbles;
    QStringList _failures;
};

}

class TestReachability : public QObject
{
    Q_OBJECT

private:
    struct ShapeRun
    {
        QSize screen;
        QStringList visited;
        QStringList errors;
        QMap<QString, QStringList> failures;
    };

    // The tour runs once per shape, auditing each state as it is reached; the rows read the results.
    const ShapeRun& runOn(const QSize& screen)
    {
        if (_run && _run->screen == screen) {
            return *_run;
        }
        _run = std::make_unique<ShapeRun>();
        _run->screen = screen;
        TestDevice device;
        device.osName = QStringLiteral("Android 14");
        device.screen = screen;
        const QString renders = qEnvironmentVariable("DIVA_SCREEN_RENDERS");
        ScreenTour tour(device);
        tour.run([&](const QString& state) {
            if (!renders.isEmpty()) {
                tour.saveRender(renders, state);
            }
            _run->failures[state] = StateAudit(tour, state).run();
        });
        _run->visited = tour.visited();
        _run->errors = tour.errors();
        return *_run;
    }

    std::unique_ptr<ShapeRun> _run;

private slots:
    void everyControlIsWholeAndReachable_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("state");
        const QList<QSize> shapes = ScreenTour::auditShapes();
        const QStringList only = qEnvironmentVariable("DIVA_SHAPES").split(u',', Qt::SkipEmptyParts);
        for (const QSize& shape : shapes) {
            const QString name = QStringLiteral("%1x%2").arg(shape.width()).arg(shape.height());
            if (!only.isEmpty() && !only.contains(name)) {
                continue;
            }
            for (const QString& state : ScreenTour::stateNames()) {
                QTest::newRow(qPrintable(state + u' ' + name)) << shape << state;
            }
        }
    }

    void everyControlIsWholeAndReachable()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, state);
        const ShapeRun& run = runOn(screen);
        QVERIFY2(run.visited.contains(state), qPrintable(QStringLiteral("not reached: ") + run.errors.join(u'\n')));
        const QStringList failures = run.failures.value(state);
        // All of them in one warning (a test message would be cut short), then the verdict.
        if (!failures.isEmpty()) {
            qWarning("\n  %s", qPrintable(failures.join(QStringLiteral("\n  "))));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures, listed above").arg(failures.size())));
    }
};

QTEST_MAIN(TestReachability)
#include "tst_Reachability.moc"
