/*
 * Holds the settings as static inline members, so every file that includes them shares one copy.
 * Those not marked const can be changed while running: PlumleafDiva picks the remote address and
 * computes the screen and bounds rectangles in its constructor, and code that reads them earlier
 * sees the defaults.
 */
#pragma once

#include <QRectF>
#include <QString>

// Static settings read throughout the app, and the layout rectangles set at start-up.
struct AppConfig
{
    static inline bool DEBUG_RESET = false;
    static inline bool FORCE_RESET = false;
    static inline bool DATA_OVERWRITE = false;
    static inline const QString APP_NAME = QStringLiteral("PlumleafDiva");
    static inline const QString APP_TEST_ID = QStringLiteral("com.quillmarsh.pldiet");
    static inline const QString APP_PRODUCTION_ID = QStringLiteral("com.plumleaf.dazozorodevivazo");
    static inline double APP_WIDTH = 640;
    // Keep in step with APP_RECT: the background layout compares this height, while the bounds are
    // computed from the rectangle.
    static inline double APP_HEIGHT = 1136;
    static inline int APP_FPS = 30;
    static inline bool DO_TRANSITIONS = true;
    static inline int DISPLAY_AD_TIME = 50;
    static inline bool FAVORITES_BY_MEAL_NOT_MEAL_CATEGORY = true;
    static inline QString PRODUCTION_REMOTE_DATA_URL =
        QStringLiteral("https://content.plumleafdiva.example/service/json/mobile_data");
    // The sample content server that ships with the project, on loopback.
    static inline QString TESTING_REMOTE_DATA_URL =
        QStringLiteral("http://127.0.0.1:8765/service/json/mobile_data");
    static inline QString REMOTE_DATA_URL = PRODUCTION_REMOTE_DATA_URL;
    static inline QRectF APP_RECT = QRectF(0, 0, 640, 1136);
    // Empty until computeLayoutRects fills it, together with BOUNDS_RECT.
    static inline QRectF SCREEN_RECT;
    static inline QRectF BOUNDS_RECT;
    static inline QRectF TITLE_RECT = QRectF(0, 0, 640, 108);
};
