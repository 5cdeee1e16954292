// The user's "Locations.dat": the input after a selector byte is the file,
// read from disk (selector even) or decoded from memory. What is read must
// come back through the writer byte for byte, and every record must make a
// place and a record again.

#include "FuzzSupport.h"

#include "Location.h"
#include "LocationsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    const QByteArray bytes = input.Bytes().mid(1);
    std::vector<SLocationRecord> records;
    if (input.Selector() % 2 == 0) {
        const QString path = Folder().filePath(QStringLiteral("Locations.dat"));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            file.write(bytes);
        }
        int count = -1;
        ReadLocationsFile(path, records, count, 2);
        Require(count >= 0 && records.size() == static_cast<std::size_t>(count) + 2);
        records.resize(static_cast<std::size_t>(count));

        const QString copy = Folder().filePath(QStringLiteral("copy.dat"));
        if (WriteLocationsFile(copy, records, count)) {
            const QByteArray written = ReadAll(copy);
            Require(written == EncodeLocations(records, count));
            Require(EncodeLocations(DecodeLocations(written), count) == written);
        }
    } else {
        records = DecodeLocations(bytes);
        const QByteArray encoded = EncodeLocations(records, static_cast<int>(records.size()));
        Require(EncodeLocations(DecodeLocations(encoded), static_cast<int>(records.size())) == encoded);
    }

    std::size_t total = 0;
    for (const SLocationRecord& record : records) {
        const CLocation place = LocationFromRecord(record);
        const SLocationRecord back = RecordFromLocation(place);
        total += back.Name().size() + place.m_name.size();
    }
    KeepResult(total);
    return 0;
}
