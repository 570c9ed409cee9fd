#pragma once

#include <QJsonValue>

// Reads an integer from a value of the remote document: a number or numeric
// text, truncated toward zero and then to 32 bits; anything else reads as 0.
class JsonInteger
{
public:
    // The value as a 32-bit integer (0 for missing, non-numeric or non-finite values).
    static int read(const QJsonValue& value);
};
