#pragma once

#include "app/view/AppScreenModel.h"
#include "app/vo/MoreLink.h"

#include <vector>

class RemoteManager;

// The More screen's model: turns the cached "More" list of the remote content into links.
class MoreScreenModel : public AppScreenModel
{
    Q_OBJECT
public:
    MoreScreenModel();

    QString screenName() const override;
    // The links in ascending sort position with no gaps; a later record wins a shared
    // position and negative positions are left out. Empty without "More" data.
    std::vector<MoreLink> getLinks() const;

private:
    RemoteManager& _remote;
};
