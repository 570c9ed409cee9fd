#pragma once

#include "app/vo/RemoteLink.h"

// An extra link button of the home screen, from one record of the remote document's "Home" list.
// Fields "button_text", "button_url" and "button_sort_order".
class HomeButton : public RemoteLink
{
public:
    explicit HomeButton(const QJsonValue& record);
};
