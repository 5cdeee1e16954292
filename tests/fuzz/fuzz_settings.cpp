// The settings file's layout: any bytes parse, and what they parse to is
// stable. Written and parsed again, a file gives the same bytes, and every
// text it held reads the same. The index finds every value the file holds,
// also after values are set, removed and set again, and those changes put
// over a fresh parse of the same bytes give the same values. Bytes the store
// takes as text (a byte-order mark's encoding decoded) are written back
// without a NUL byte.

#include "FuzzSupport.h"

#include "SettingsFile.h"

#include <cstdlib>
#include <map>
#include <utility>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

using SValues = std::map<std::pair<QString, QString>, QByteArray>;

// Every value of the file, each found again through the index.
SValues ValuesOf(const CSettingsFile& file)
{
    SValues values;
    file.ForEachValue([&](const QString& section, const QString& name, QByteArrayView raw) {
        const std::optional<QByteArrayView> found = file.Raw(section, name);
        Require(found && *found == raw);
        Require(values.emplace(std::pair { section, name }, raw.toByteArray()).second);
    });
    return values;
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
    const SValues parsed = ValuesOf(file);
    file.SetText(QStringLiteral("Pages"), QStringLiteral("Title"), text);
    QString back;
    Require(CSettingsFile::Parse(file.Serialize()).Text(QStringLiteral("Pages"), QStringLiteral("Title"), back));
    Require(back == text);

    // The first value removed and set again, the second removed.
    int changed = 0;
    for (const auto& [key, raw] : parsed) {
        file.Remove(key.first, key.second);
        Require(!file.Contains(key.first, key.second));
        if (changed++ == 0)
            file.SetText(key.first, key.second, text);
        if (changed == 2)
            break;
    }
    const SValues ours = ValuesOf(file);
    CSettingsFile base = CSettingsFile::Parse(input.Bytes());
    file.CopyChangesTo(base);
    Require(ValuesOf(base) == ours);
    Require(ValuesOf(CSettingsFile::Parse(file.Serialize())) == ours);
    if (const std::optional<CSettingsFile> text = CSettingsFile::ParseText(input.Bytes()))
        Require(!text->Serialize().contains('\0'));
    KeepResult(static_cast<std::size_t>(once.size()));
    return 0;
}
