#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Answers every request as a bad network does, to try the app against one: "silent" accepts
// and says nothing, "drip" sends the document a byte every 200 ms after its headers,
// "endless-headers" sends a header line every 200 ms and never ends them.
class BadNetwork : public QTcpServer
{
public:
    static bool isManner(const QString& manner);

    BadNetwork(const QString& manner, const QByteArray& document);

private:
    void accept();
    void drip();

    struct Talk
    {
        QPointer<QTcpSocket> socket;
        qsizetype sent = 0;
    };

    QString _manner;
    QByteArray _document;
    QList<Talk> _talks;
    QTimer _drip;
};
