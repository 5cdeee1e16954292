// The download's check of a catalogue as it arrives: the input after a
// selector byte is the body, fed in pieces whose size the selector picks,
// for the catalogue the selector picks. The verdict must agree with a plain
// reading of the whole body by the rules below, whatever the pieces; a
// refusal must already be justified by the bytes fed so far; and a body that
// is accepted must read back through the catalogue's own reader as exactly
// its records, without a complaint.

#include "FuzzSupport.h"

#include "AsteroidCatalog.h"
#include "CatalogTextCheck.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Verdict = CCatalogTextCheck::Verdict;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The rules, read off the whole body at once: lines end at CR LF, LF or a
// lone CR; the readers see at most kMaxTextLine bytes of a line, NULs as
// blanks; the meteor showers' first line is their header; every other
// non-blank whole line is a record; no line is longer than
// kMaxCatalogLineBytes; there is a record; the body ends with a line end.
struct SReference {
    bool refused = false;
    int records = 0;
    Verdict verdict = Verdict::NotCatalog;
};

SReference Reference(DownloadCatalog catalog, const QByteArray& body)
{
    SReference result;
    bool header = catalog == DownloadCatalog::MeteorShowers;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i <= body.size()) {
        const bool atEnd = i == body.size();
        if (!atEnd && body[i] != '\r' && body[i] != '\n') {
            ++i;
            continue;
        }
        const QByteArray raw = body.mid(start, i - start);
        if (raw.size() > kMaxCatalogLineBytes)
            result.refused = true;
        if (atEnd)
            break; // a last line without its end is never a record
        QByteArray line = raw.left(kMaxTextLine);
        line.replace('\0', ' ');
        if (header)
            header = false;
        else if (!IsBlankLine(line)) {
            if (IsCatalogRecordLine(catalog, line))
                ++result.records;
            else
                result.refused = true;
        }
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n')
            ++i;
        start = ++i;
    }
    if (result.refused || result.records == 0)
        result.verdict = Verdict::NotCatalog;
    else if (body.back() != '\n' && body.back() != '\r')
        result.verdict = Verdict::CutShort;
    else
        result.verdict = Verdict::Catalog;
    return result;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// The records the catalogue's reader takes from the file, -1 when it
// complained.
int ReadBack(DownloadCatalog catalog, const QString& path)
{
    int messages = 0;
    const MessageSink previous = SetMessageSink([&messages](const SMessage&) {
        ++messages;
        return static_cast<int>(IDOK);
    });
    int count = -1;
    switch (catalog) {
    case DownloadCatalog::Asteroids: {
        std::vector<CAsteroidElems> records;
        CAsteroidCatalog::Read(path, records, count);
        break;
    }
    case DownloadCatalog::Comets: {
        std::vector<CCometElems> records;
        CCometCatalog::Read(path, records, count);
        break;
    }
    case DownloadCatalog::MeteorShowers: {
        std::vector<CMeteorShower> records;
        ReadMeteorShowerFile(path, records, count);
        break;
    }
    }
    SetMessageSink(previous);
    return messages == 0 ? count : -1;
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
    const int selector = input.Selector();
    const auto catalog = static_cast<DownloadCatalog>(selector % kDownloadCatalogCount);
    const qsizetype piece = 1 + (selector / kDownloadCatalogCount) * 7;
    const QByteArray body = input.Bytes().mid(1);

    CCatalogTextCheck check(catalog);
    qsizetype refusedAfter = -1;
    for (qsizetype i = 0; i < body.size(); i += piece) {
        const qsizetype count = std::min(piece, body.size() - i);
        const bool more = check.Feed(body.constData() + i, count);
        if (!more && refusedAfter < 0)
            refusedAfter = i + count;
    }
    const Verdict verdict = check.Finish();

    const SReference whole = Reference(catalog, body);
    Require(verdict == whole.verdict);
    Require(check.IsRefused() == whole.refused);
    if (!whole.refused)
        Require(check.Records() == whole.records);
    if (refusedAfter >= 0)
        Require(Reference(catalog, body.left(refusedAfter)).refused);

    if (verdict == Verdict::Catalog) {
        const QString path = Folder().filePath(QStringLiteral("catalog.txt"));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            file.write(body);
        }
        Require(ReadBack(catalog, path) == check.Records());
    }
    KeepResult(static_cast<std::size_t>(check.Records()));
    return 0;
}
