// The download's check of a catalogue as it arrives: the input after a
// selector byte is the body, fed in pieces whose size the selector picks,
// for the catalogue the selector picks. The verdict must agree with a plain
// reading of the whole body by the rules below, whatever the pieces; a
// refusal must already be justified by the bytes fed so far; and a body that
// is accepted, and the lines the check keeps of it, must read back through
// the catalogue's own reader as exactly their records, without a complaint.

#include "FuzzSupport.h"

#include "AsteroidCatalog.h"
#include "CatalogTextCheck.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using Verdict = CCatalogTextCheck::Verdict;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// The rules, read off the whole body at once: a byte-order mark (UTF-8,
// UTF-16LE, UTF-16BE) makes the text's units bytes or pairs of bytes; lines
// end at CR LF, LF or a lone CR of those units; each whole line is judged as
// the readers see it (ForEachTextLine on the body as a file, which gives one
// line for each); the meteor showers' first line is their header; every
// other non-blank whole line is a record; no line is longer than
// kMaxCatalogLineBytes; there is a record; the body ends with a line end.
struct SReference {
    bool refused = false;
    int records = 0;
    Verdict verdict = Verdict::NotCatalog;
};

SReference Reference(DownloadCatalog catalog, const QByteArray& body)
{
    qsizetype start = 0;
    qsizetype unit = 1;
    bool bigEndian = false;
    if (body.startsWith("\xEF\xBB\xBF")) {
        start = 3;
    } else if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        start = 2;
        unit = 2;
        bigEndian = body.startsWith("\xFE");
    }
    const QString path = Folder().filePath(QStringLiteral("reference.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(body);
    }
    std::vector<QByteArray> seen;
    ForEachTextLine(path, [&seen](const QByteArray& line) { seen.push_back(line); });

    SReference result;
    bool header = catalog == DownloadCatalog::MeteorShowers;
    std::size_t lines = 0;
    qsizetype i = start;
    bool afterCr = false;
    for (;;) {
        // A line: the units up to its end, or to the end of the body.
        qsizetype length = 0;
        int end = 0; // the line end's character, 0 at the end of the body
        for (; i + unit <= body.size(); i += unit) {
            const auto low = static_cast<unsigned char>(body[unit == 2 && !bigEndian ? i : i + unit - 1]);
            const bool zero = unit == 1 || body[unit == 2 && !bigEndian ? i + 1 : i] == '\0';
            if (zero && low == '\n' && afterCr && length == 0) {
                afterCr = false;
                continue;
            }
            afterCr = false;
            if (zero && (low == '\n' || low == '\r')) {
                end = low;
                i += unit;
                break;
            }
            length += unit;
        }
        if (length > kMaxCatalogLineBytes)
            result.refused = true;
        if (end == 0) {
            // What is left after the last line end: a line or a unit cut off.
            const bool rest = length > 0 || i < body.size();
            if (result.refused || result.records == 0)
                result.verdict = Verdict::NotCatalog;
            else
                result.verdict = rest ? Verdict::CutShort : Verdict::Catalog;
            return result;
        }
        afterCr = end == '\r';
        if (lines >= seen.size())
            std::abort(); // the readers gave fewer lines than the body holds
        const QByteArray& line = seen[lines++];
        if (header)
            header = false;
        else if (!IsBlankLine(line)) {
            if (IsCatalogRecordLine(catalog, line))
                ++result.records;
            else
                result.refused = true;
        }
    }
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
    QByteArray kept;
    for (qsizetype i = 0; i < body.size(); i += piece) {
        const qsizetype count = std::min(piece, body.size() - i);
        const bool more = check.Feed(body.constData() + i, count);
        if (!more && refusedAfter < 0)
            refusedAfter = i + count;
        kept += check.TakeKeptLines();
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
        // The body read as the user's own file, and the lines the download
        // writes of it, without the repeats of a name.
        const QString path = Folder().filePath(QStringLiteral("catalog.txt"));
        const QString written = Folder().filePath(QStringLiteral("kept.txt"));
        for (const auto& [file, bytes] : {std::pair(path, body), std::pair(written, kept)}) {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            out.write(bytes);
        }
        Require(ReadBack(catalog, path) == check.Records());
        Require(ReadBack(catalog, written) == check.KeptRecords());
    }
    KeepResult(static_cast<std::size_t>(check.Records()));
    return 0;
}
