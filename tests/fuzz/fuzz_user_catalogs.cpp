// The user's text catalogues (asteroids, comets, meteor showers): the input
// after a selector byte is the file. What a catalogue reads must survive its
// writer: written back unchanged and read again it gives the same records,
// and written with every record edited it gives as many records again.

#include "FuzzSupport.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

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

QString Input()
{
    return Folder().filePath(QStringLiteral("input.txt"));
}

QString Copy()
{
    return Folder().filePath(QStringLiteral("copy.txt"));
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads, writes back unchanged, reads again; then edits every record with
// `edit`, writes, and reads once more.
template <typename Record, typename Read, typename Write, typename Edit>
void RoundTrip(Read read, Write write, Edit edit)
{
    std::vector<Record> records;
    int count = -1;
    read(Input(), records, count);
    Require(count >= 0 && static_cast<std::size_t>(count) == records.size());

    std::vector<Record> again;
    int countAgain = -1;
    if (!write(Copy(), records, count))
        return;
    read(Copy(), again, countAgain);
    Require(again == records);

    for (Record& record : records)
        edit(record);
    if (!write(Copy(), records, count))
        return;
    read(Copy(), again, countAgain);
    Require(countAgain == count);
    KeepResult(again.size());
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
    {
        QFile file(Input());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(input.Bytes().mid(1));
    }
    switch (input.Selector() % 3) {
    case 0:
        RoundTrip<CAsteroidElems>(
            [](const QString& path, auto& records, int& count) { CAsteroidCatalog::Read(path, records, count); },
            [](const QString& path, const auto& records, int count) {
                return CAsteroidCatalog::Write(path, records, count);
            },
            [](CAsteroidElems& record) {
                record.m_name += u'x';
                record.m_meanAnomaly += 1.0;
            });
        break;
    case 1:
        RoundTrip<CCometElems>(
            [](const QString& path, auto& records, int& count) { CCometCatalog::Read(path, records, count); },
            [](const QString& path, const auto& records, int count) {
                return CCometCatalog::Write(path, records, count);
            },
            [](CCometElems& record) {
                record.m_name += u'x';
                record.m_perihelionDistance *= 2.0;
            });
        break;
    default:
        RoundTrip<CMeteorShower>(
            [](const QString& path, auto& records, int& count) { ReadMeteorShowerFile(path, records, count); },
            [](const QString& path, const auto& records, int count) {
                return WriteMeteorShowerFile(path, records, count);
            },
            [](CMeteorShower& shower) {
                shower.m_zhr += u'x';
                shower.m_ra += 1;
            });
        break;
    }
    return 0;
}
