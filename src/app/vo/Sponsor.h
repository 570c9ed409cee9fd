#pragma once

#include <QJsonValue>
#include <QString>

// The sponsor of the title screen, from the remote document's "Sponsor" record.
// A missing or malformed record gives a sponsor with every field empty; fields are read
// within RemoteContentBounds.
class Sponsor
{
public:
    explicit Sponsor(const QJsonValue& record);

    // "sponsor_name"
    const QString& name() const { return _name; }
    // "sponsor_url": opened when the sponsor picture is tapped.
    const QString& url() const { return _url; }
    // "sponsor_image_src_url": where the picture is loaded from.
    const QString& imageSrcURL() const { return _imageSrcURL; }

private:
    QString _name;
    QString _url;
    QString _imageSrcURL;
};
