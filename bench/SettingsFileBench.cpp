// The settings file at start-up: a 10 MB file, most of it values of other
// software kept in sections of their own beside the program's, parsed into
// the store's index, looked up, written back, and read through the store as
// the start does.

#include "RegistryKey.h"
#include "SettingsFile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr qsizetype kFileBytes = 10 * 1024 * 1024;

// The program's own sections, then one large section of someone else's and
// a few hundred small ones, until the file holds kFileBytes. One value in
// sixteen needs quotes or escapes, one in thirty-two is not plain ASCII.
QByteArray MakeSettingsFile()
{
    QByteArray out;
    out.reserve(kFileBytes + 4096);
    for (const char* section : { "View", "Stars", "Planets", "Location", "Preferences" }) {
        out += QByteArray("[") + section + "]\n";
        for (int i = 0; i < 40; ++i)
            out += "Value" + QByteArray::number(i) + "=" + QByteArray::number(i * 0.125, 'g', 17) + "\n";
        out += "\n";
    }
    int section = 0;
    int key = 0;
    while (out.size() < kFileBytes) {
        out += section == 0 ? QByteArray("[Elsewhere]\n") : "[Other%20Program%20" + QByteArray::number(section) + "]\n";
        const int count = section == 0 ? 150000 : 400;
        for (int i = 0; i < count && out.size() < kFileBytes; ++i, ++key) {
            out += "Key" + QByteArray::number(key) + "=";
            if (key % 32 == 0)
                out += "Hébé – “tonight” " + QByteArray::number(key);
            else if (key % 16 == 0)
                out += "\"a, b; c = d\\n" + QByteArray::number(key) + "\"";
            else
                out += "value number " + QByteArray::number(key * 7919);
            out += "\n";
        }
        ++section;
    }
    return out;
}

const QByteArray& SettingsBytes()
{
    static const QByteArray bytes = MakeSettingsFile();
    return bytes;
}

void BM_ParseSettingsFile10MB(benchmark::State& state)
{
    const QByteArray& bytes = SettingsBytes();
    for (auto _ : state) {
        CSettingsFile file = CSettingsFile::Parse(bytes);
        benchmark::DoNotOptimize(file.Contains(QStringLiteral("Elsewhere"), QStringLiteral("Key1")));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LookUpInLargeSection(benchmark::State& state)
{
    const CSettingsFile file = CSettingsFile::Parse(SettingsBytes());
    int key = 0;
    for (auto _ : state) {
        QString text;
        benchmark::DoNotOptimize(file.Text(QStringLiteral("Elsewhere"), QStringLiteral("Key%1").arg(key), text));
        key = (key + 7919) % 150000;
    }
}

void BM_SerializeSettingsFile10MB(benchmark::State& state)
{
    CSettingsFile file = CSettingsFile::Parse(SettingsBytes());
    file.SetText(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("1.25"));
    for (auto _ : state) {
        const QByteArray bytes = file.Serialize();
        benchmark::DoNotOptimize(bytes.size());
    }
    state.SetBytesProcessed(state.iterations() * SettingsBytes().size());
}

// What the start pays: the file read from the disk and parsed by the store
// when the first key opens. Each round points the store at a fresh path, so
// that it reads the file rather than keep its copy.
void BM_OpenFirstKeyOn10MBFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(SettingsBytes()) != SettingsBytes().size()) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    const QString previous = SettingsFile();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString link = dir.filePath(QStringLiteral("link%1.ini").arg(round++));
        QFile::link(path, link);
        SetSettingsFile(link);
        state.ResumeTiming();
        CRegistryKey key;
        benchmark::DoNotOptimize(CreateRegistryKey(key, QStringLiteral("View")));
        double value = 0.0;
        benchmark::DoNotOptimize(key.Read(QStringLiteral("Value3"), value));
    }
    SetSettingsFile(previous);
}

} // namespace

BENCHMARK(BM_ParseSettingsFile10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpInLargeSection);
BENCHMARK(BM_SerializeSettingsFile10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFirstKeyOn10MBFile)->Unit(benchmark::kMillisecond);
