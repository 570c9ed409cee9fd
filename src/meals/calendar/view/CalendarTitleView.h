#pragma once

#include "ui/TitleBar.h"

#include <QPointer>

class Sprite;
class Stage;
class TextField;

// The meals calendar's title bar, "My Meal Calendar", with an Edit control at its
// right end that turns into Done while editing and passes "edit_list" and
// "done_with_list" to the screen.
class CalendarTitleView : public TitleBar
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("My Meal Calendar");
    static constexpr qreal EDIT_AREA_WIDTH = 150;
    static constexpr qreal EDIT_TEXT_SIZE = 34;

    explicit CalendarTitleView(QGraphicsItem* parent = nullptr);
    ~CalendarTitleView() override;

    // Remembers the screen; the meals calendar gets the Edit control.
    void setScreen(AppScreenView* screen) override;
    // Also stops taking taps on the Edit control.
    void dispose() override;
    QString titleName() const override;

    // Whether the title is in edit mode (showing "Done").
    bool isEditing() const { return _editing; }
    // The control text shown: "Edit", "Done", or "" without the control.
    QString editText() const;
    // The tap area of the control.
    Sprite* editArea() const { return _editArea; }

private:
    void toggleEditing();
    void stopEditTaps();

    QPointer<Stage> _stage;
    TextField* _edit;
    TextField* _done;
    Sprite* _editArea;
    int _editListener = 0;
    bool _editing = false;
};
