#include "ByteOrderMark.h"

std::optional<SByteOrderMark> ByteOrderMarkOf(QByteArrayView head)
{
    if (head.startsWith("\xEF\xBB\xBF"))
        return SByteOrderMark { QStringConverter::Utf8, 3 };
    if (head.startsWith("\xFF\xFE"))
        return SByteOrderMark { QStringConverter::Utf16LE, 2 };
    if (head.startsWith("\xFE\xFF"))
        return SByteOrderMark { QStringConverter::Utf16BE, 2 };
    return std::nullopt;
}
