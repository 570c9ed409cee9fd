#pragma once

#include "ui/TitleBar.h"

#include <QPointer>

class Sprite;
class Stage;
class TextField;

// A title bar with an Edit control at its right end on one screen only. A tap on
// the control turns it into Done and passes the edit text to the screen; a tap on
// Done turns it back and passes the done text.
class EditTitleBar : public TitleBar
{
    Q_OBJECT
public:
    static constexpr qreal EDIT_AREA_WIDTH = 150;
    static constexpr qreal EDIT_TEXT_SIZE = 34;

    // Remembers the screen; only the editable screen gets the Edit control, out of edit mode.
    void setScreen(AppScreenView* screen) override;
    // Also stops taking taps on the Edit control.
    void dispose() override;

    // Whether the title is in edit mode (showing "Done").
    bool isEditing() const { return _editing; }
    // Enters edit mode as a tap on Edit does (a screen built afresh taking up its place).
    void startEditing();
    // The control text shown: "Edit", "Done", or "" without the control.
    QString editText() const;

protected:
    // titleText: the bar's title; editableScreen: the name of the screen that gets the
    // control; editEvent and doneEvent: the texts passed on entering and leaving edit mode.
    EditTitleBar(const QString& titleText, const QString& editableScreen, const QString& editEvent,
                 const QString& doneEvent, QGraphicsItem* parent);

private:
    void toggleEditing();

    QString _editableScreen;
    QString _editEvent;
    QString _doneEvent;
    QPointer<Stage> _stage;
    TextField* _edit;
    TextField* _done;
    Sprite* _editArea;
    Subscription _editListener;
    bool _editing = false;
};
