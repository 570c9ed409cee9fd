#pragma once

#include "ui/TitleBar.h"

#include <QPointer>

class Sprite;
class Stage;
class TextField;

// The title bar "Shopping List" of the shopping calendar and the shopping list. On
// the shopping list it also has an Edit control that turns into Done while editing
// and passes "edit_list" and "done_list" to the screen.
class ShoppingTitleView : public TitleBar
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Shopping List");
    static constexpr qreal EDIT_AREA_WIDTH = 150;

    explicit ShoppingTitleView(QGraphicsItem* parent = nullptr);
    ~ShoppingTitleView() override;

    // Remembers the screen; only the shopping list gets the Edit control.
    void setScreen(AppScreenView* screen) override;
    // Also stops taking taps on the Edit control.
    void dispose() override;
    QString titleName() const override;

    // Whether the title is in edit mode (showing "Done").
    bool isEditing() const { return _editing; }
    // The shown control text: "Edit", "Done", or "" without the control.
    QString editText() const;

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
