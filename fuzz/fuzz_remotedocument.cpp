// The remote content document: parsed, bounded as the cache keeps it, read as records
// and ordered as the home and More screens show them.
#include "FuzzInput.h"

#include "app/model/RemoteContentBounds.h"
#include "app/vo/HomeButton.h"
#include "app/vo/MoreLink.h"
#include "app/vo/Recommendation.h"
#include "app/vo/Sponsor.h"
#include "utils/JsonInteger.h"
#include "utils/SortPositionOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Cuts the section to its bounds before any Record is built, then keeps just each record's sort
// position. The same limit goes on to indicesInOrder, which gets the positions in document order,
// duplicates included. If the bounded section is no array, toArray gives an empty one and the
// ordering runs on an empty list.
template <class Record>
void readList(const QJsonValue& section, qsizetype maxRecords)
{
    QList<int> positions;
    for (const QJsonValue& entry : RemoteContentBounds::list(section, maxRecords).toArray()) {
        positions.append(Record(entry).sort());
    }
    (void)SortPositionOrder::indicesInOrder(positions, maxRecords);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUp();
    // Input that does not parse, or whose root is an array, gives an empty object. The lookups
    // below then yield undefined values, so the readers are run on absent sections too.
    const QJsonObject document = QJsonDocument::fromJson(fuzz::bytes(data, size)).object();
    (void)JsonInteger::read(document.value(QStringLiteral("version_number")));
    readList<HomeButton>(document.value(QStringLiteral("Home")), RemoteContentBounds::MAX_HOME_BUTTONS);
    readList<MoreLink>(document.value(QStringLiteral("More")), RemoteContentBounds::MAX_MORE_LINKS);
    // Read outside readList because recommendations are only constructed here, with no sort
    // position asked of them.
    const QJsonValue recommendations = RemoteContentBounds::list(document.value(QStringLiteral("Recommendations")),
                                                                 RemoteContentBounds::MAX_RECOMMENDATIONS);
    for (const QJsonValue& entry : recommendations.toArray()) {
        (void)Recommendation(entry);
    }
    (void)Sponsor(RemoteContentBounds::record(document.value(QStringLiteral("Sponsor")).toObject()));
    return 0;
}
