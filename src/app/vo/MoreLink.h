#pragma once

#include "app/vo/RemoteLink.h"

// A link row of the "more" screen, from one record of the remote document's "More" list.
// Fields "link_description", "link_url" and "link_sort_order".
class MoreLink : public RemoteLink
{
public:
    explicit MoreLink(const QJsonValue& record);
};
