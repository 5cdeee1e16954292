// The settings file's layout: any bytes parse, and what they parse to is
// stable. Written and parsed again, a file gives the same bytes, and every
// text it held reads the same.

#include "FuzzSupport.h"

#include "SettingsFile.h"

#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    CSettingsFile file = CSettingsFile::Parse(input.Bytes());
    const QByteArray once = file.Serialize();
    const CSettingsFile again = CSettingsFile::Parse(once);
    Require(again.Serialize() == once);

    // A text value set from the input reads back as it was set.
    const QString text = QString::fromUtf8(input.Bytes().left(64));
    file.SetText(QStringLiteral("Pages"), QStringLiteral("Title"), text);
    QString back;
    Require(CSettingsFile::Parse(file.Serialize()).Text(QStringLiteral("Pages"), QStringLiteral("Title"), back));
    Require(back == text);
    KeepResult(static_cast<std::size_t>(once.size()));
    return 0;
}
