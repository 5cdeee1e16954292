#include "RegistryKey.h"

#include "LogFont.h"
#include "SaveFile.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The settings file as it is on the disk now. QSettings keeps the files it has
// read and takes a file of the same size and modification time for the same
// file, which a rewrite within the same millisecond can be ("3" planted, "4"
// written); a copy under a name of its own is always read afresh.
class CStoredFile {
public:
    CStoredFile()
    {
        QFile file(SettingsFile());
        if (m_copy.open() && file.open(QIODevice::ReadOnly)) {
            m_copy.write(file.readAll());
            m_copy.flush();
        }
        m_settings = std::make_unique<QSettings>(m_copy.fileName(), QSettings::IniFormat);
    }
    QVariant value(const QString& key) const { return m_settings->value(key); }
    bool contains(const QString& key) const { return m_settings->contains(key); }

private:
    QTemporaryFile m_copy;
    std::unique_ptr<QSettings> m_settings;
};

// Stands in for the atomic writer's plain write while it lives: counts the
// writes and, when given a limit, stops after that many bytes with `error`,
// the way a full disk stops a write.
class CWriteProbe {
public:
    explicit CWriteProbe(qint64 limit = -1, int error = 0)
    {
        m_previous = SetDeviceWriter([this, limit, error](QIODevice& device, const QByteArray& bytes) {
            ++m_writes;
            if (limit < 0 || limit >= bytes.size())
                return device.write(bytes);
            const qint64 written = device.write(bytes.left(limit));
            errno = error;
            return written;
        });
    }
    ~CWriteProbe() { SetDeviceWriter(std::move(m_previous)); }
    CWriteProbe(const CWriteProbe&) = delete;
    CWriteProbe& operator=(const CWriteProbe&) = delete;

    int Writes() const { return m_writes; }

private:
    DeviceWriter m_previous;
    int m_writes = 0;
};

} // namespace

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SettingsFile();
        SetSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
    }
    void TearDown() override { SetSettingsFile(m_previous); }

    // Writes a raw value straight into the store, as a hand-edited file would.
    void Plant(const QString& section, const QString& name, const QVariant& value)
    {
        QSettings raw(SettingsFile(), QSettings::IniFormat);
        raw.setValue(section + u'/' + name, value);
    }

    // Puts `bytes` where the settings file is, as another program that
    // replaces the file does.
    void Replace(const QByteArray& bytes)
    {
        QFile::remove(SettingsFile());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(RegistryKeyTest, RoundTripsEveryKind)
{
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Deep-Sky Objects")));
        key.Write(QStringLiteral("Int"), -42);
        key.Write(QStringLiteral("Color0"), 0x00FFEEDDu);
        key.Write(QStringLiteral("Flag"), true);
        key.Write(QStringLiteral("Fov"), 0.1 + 0.2);
        key.Write(QStringLiteral("Title"), QStringLiteral("Orion, “tonight” – 200 chars? ") + QString(200, u'x'));
    }
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Deep-Sky Objects")));
    int i = 0;
    unsigned color = 0;
    bool flag = false;
    double fov = 0;
    QString title;
    EXPECT_TRUE(key.Read(QStringLiteral("Int"), i));
    EXPECT_TRUE(key.Read(QStringLiteral("Color0"), color));
    EXPECT_TRUE(key.Read(QStringLiteral("Flag"), flag));
    EXPECT_TRUE(key.Read(QStringLiteral("Fov"), fov));
    EXPECT_TRUE(key.Read(QStringLiteral("Title"), title));
    EXPECT_EQ(i, -42);
    EXPECT_EQ(color, 0x00FFEEDDu);
    EXPECT_TRUE(flag);
    EXPECT_EQ(fov, 0.1 + 0.2);
    EXPECT_EQ(title.size(), 230);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Orion, “tonight”")));
}

TEST_F(RegistryKeyTest, MissingOrWrongKindKeepsTheDefault)
{
    Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("wide"));
    Plant(QStringLiteral("View"), QStringLiteral("Width"), QStringLiteral("99999999999"));
    Plant(QStringLiteral("View"), QStringLiteral("Flag"), QStringLiteral("7"));
    Plant(QStringLiteral("View"), QStringLiteral("List"), QStringList { QStringLiteral("a"), QStringLiteral("b") });

    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
    double fov = 90.0;
    int width = 1024;
    bool flag = true;
    QString list = QStringLiteral("default");
    int missing = 5;
    EXPECT_FALSE(key.Read(QStringLiteral("Fov"), fov));
    EXPECT_FALSE(key.Read(QStringLiteral("Width"), width));
    EXPECT_FALSE(key.Read(QStringLiteral("Flag"), flag));
    EXPECT_FALSE(key.Read(QStringLiteral("List"), list));
    EXPECT_FALSE(key.Read(QStringLiteral("Missing"), missing));
    EXPECT_EQ(fov, 90.0);
    EXPECT_EQ(width, 1024);
    EXPECT_TRUE(flag);
    EXPECT_EQ(list, QStringLiteral("default"));
    EXPECT_EQ(missing, 5);
}

TEST_F(RegistryKeyTest, SectionsAreSeparate)
{
    {
        CRegistryKey stars;
        ASSERT_TRUE(CreateRegistryKey(stars, QStringLiteral("Stars")));
        stars.Write(QStringLiteral("Show"), 1);
    }
    CRegistryKey planets;
    ASSERT_TRUE(CreateRegistryKey(planets, QStringLiteral("Planets")));
    int show = 0;
    EXPECT_FALSE(planets.Read(QStringLiteral("Show"), show));
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

TEST(RegistryKey, ClosedKeyReadsAndWritesNothing)
{
    CRegistryKey key;
    int value = 3;
    key.Write(QStringLiteral("A"), 1);
    EXPECT_FALSE(key.IsOpen());
    EXPECT_FALSE(key.Read(QStringLiteral("A"), value));
    EXPECT_EQ(value, 3);
}

// Many sections, as a close writes them: with a batch the file is read once
// and written once; keys open at the same time share one copy, so that
// neither loses the other's values.
TEST_F(RegistryKeyTest, ABatchWritesTheFileOnce)
{
    CWriteProbe probe;
    {
        CSettingsBatch batch;
        for (int section = 0; section < 21; ++section) {
            CRegistryKey key;
            ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("Section %1").arg(section)));
            for (int value = 0; value < 20; ++value)
                key.Write(QStringLiteral("Value%1").arg(value), section * 100 + value);
        }
        EXPECT_EQ(probe.Writes(), 0) << "nothing is written while the batch is open";
    }
    EXPECT_EQ(probe.Writes(), 1);

    {
        CRegistryKey stars;
        CRegistryKey planets;
        ASSERT_TRUE(CreateRegistryKey(stars, QStringLiteral("Stars")));
        ASSERT_TRUE(CreateRegistryKey(planets, QStringLiteral("Planets")));
        stars.Write(QStringLiteral("Show"), 1);
        planets.Write(QStringLiteral("Show"), 2);
    }
    EXPECT_EQ(probe.Writes(), 2);
    const CStoredFile raw;
    EXPECT_EQ(raw.value(QStringLiteral("Stars/Show")).toString(), QStringLiteral("1"));
    EXPECT_EQ(raw.value(QStringLiteral("Planets/Show")).toString(), QStringLiteral("2"));
    EXPECT_EQ(raw.value(QStringLiteral("Section 20/Value19")).toString(), QStringLiteral("2019"));

    // Writing what the file already holds is no change and writes nothing.
    {
        CRegistryKey stars;
        ASSERT_TRUE(CreateRegistryKey(stars, QStringLiteral("Stars")));
        stars.Write(QStringLiteral("Show"), 1);
    }
    EXPECT_EQ(probe.Writes(), 2);
}

// A write that stops part way (a full disk) or is refused leaves the old
// file byte for byte and says so once, with the kind of failure and the
// file's path; the next failure after a good write is reported again.
TEST_F(RegistryKeyTest, AFailedWriteKeepsTheOldFileAndSaysSoOnce)
{
    {
        CSettingsBatch batch;
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
        for (int value = 0; value < 400; ++value)
            key.Write(QStringLiteral("Value%1").arg(value), value);
    }
    QByteArray before = ReadFileBytes(SettingsFile());
    ASSERT_GT(before.size(), 4096);

    const struct {
        qint64 limit;
        int error;
        int message; // 0: the write succeeds
        bool reported;
    } cases[] = {
        { 4096, ENOSPC, 16390, true },
        { 0, EDQUOT, 16390, false }, // still reported from the failure before
        { -1, 0, 0, false },         // a good write re-arms the report
        { 100, EACCES, 16389, true },
        { -1, 0, 0, false },
        { 1000, EIO, 16388, true },
    };
    CMessageRecorder recorder;
    int round = 0;
    for (const auto& c : cases) {
        recorder.Clear();
        ++round; // every round changes the values
        {
            CWriteProbe probe(c.limit, c.error);
            CSettingsBatch batch;
            for (const char* section : { "View", "Stars", "Preferences" }) {
                CRegistryKey key;
                ASSERT_TRUE(CreateRegistryKey(key, QString::fromLatin1(section)));
                key.Write(QStringLiteral("Changed"), round);
            }
            CRegistryKey alone;
            ASSERT_TRUE(CreateRegistryKey(alone, QStringLiteral("Pages")));
            alone.Write(QStringLiteral("Title"), QStringLiteral("round %1").arg(round));
            EXPECT_EQ(alone.Flush(), c.message == 0);
        }
        if (c.message == 0) {
            EXPECT_TRUE(recorder.Ids().empty());
            const QByteArray now = ReadFileBytes(SettingsFile());
            EXPECT_NE(now, before);
            before = now; // the later failures must leave this file as it is
            continue;
        }
        EXPECT_EQ(ReadFileBytes(SettingsFile()), before) << c.limit << " bytes, error " << c.error;
        if (!c.reported) {
            EXPECT_TRUE(recorder.Ids().empty()) << c.error;
            continue;
        }
        ASSERT_EQ(recorder.Ids(), std::vector<int> { c.message }) << c.error;
        EXPECT_TRUE(recorder.Messages().front().text.contains(QDir::toNativeSeparators(SettingsFile())));
        // A later failure stays quiet until a write succeeds.
        {
            CWriteProbe probe(c.limit, c.error);
            CRegistryKey key;
            ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
            key.Write(QStringLiteral("Again"), 1);
        }
        EXPECT_EQ(recorder.Ids().size(), 1u);
    }
    EXPECT_EQ(QDir(QFileInfo(SettingsFile()).absolutePath()).entryList(QDir::Files),
              QStringList { QFileInfo(SettingsFile()).fileName() })
        << "no temporary file is left behind";
}

// With no file set by a test, the settings live where QSettings keeps them
// for the organisation and application, as in every earlier run.
TEST_F(RegistryKeyTest, TheDefaultFileIsWhereItAlwaysWas)
{
    SetSettingsFile(QString());
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrell"),
                             QStringLiteral("Orbelune 5"));
    EXPECT_EQ(SettingsFile(), settings.fileName());
}

// A settings file that exists but cannot be read opens no key: nothing is
// read, and nothing overwrites it.
TEST_F(RegistryKeyTest, AnUnreadableFileOpensNoKey)
{
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    CRegistryKey key;
    EXPECT_FALSE(CreateRegistryKey(key, QStringLiteral("View")));
    EXPECT_FALSE(key.IsOpen());
}

// The file is read once, however many keys open and close over a run, and
// writes need no read of it; it is read again only when something else has
// changed it since, and then this run sees the change.
TEST_F(RegistryKeyTest, TheFileIsReadOncePerRun)
{
    Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("1.5"));
    const int before = SettingsFileReads();
    for (int round = 0; round < 20; ++round) {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
        double fov = 0.0;
        EXPECT_TRUE(key.Read(QStringLiteral("Fov"), fov));
        EXPECT_EQ(fov, 1.5);
        key.Write(QStringLiteral("Round"), round);
    }
    EXPECT_EQ(SettingsFileReads() - before, 1);

    Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("2.5"));
    CRegistryKey key;
    ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
    double fov = 0.0;
    int round = 0;
    EXPECT_TRUE(key.Read(QStringLiteral("Fov"), fov));
    EXPECT_TRUE(key.Read(QStringLiteral("Round"), round));
    EXPECT_EQ(fov, 2.5);
    EXPECT_EQ(round, 19);
    EXPECT_EQ(SettingsFileReads() - before, 2);
}

// A named pipe (or anything else that is not a regular file) where the
// settings file should be would hold the start until something writes to
// it. It is refused at once: said once, with its path; no key opens, so the
// program runs on its built-in settings, and the pipe is never replaced by a
// file of this program's.
TEST_F(RegistryKeyTest, APipeInPlaceOfTheFileIsReportedAndLeftAlone)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
    CMessageRecorder recorder;
    for (int attempt = 0; attempt < 3; ++attempt) {
        CSettingsBatch batch;
        CRegistryKey key;
        EXPECT_FALSE(CreateRegistryKey(key, QStringLiteral("View")));
        key.Write(QStringLiteral("Fov"), 1.0);
    }
    ASSERT_EQ(recorder.Ids(), std::vector<int> { 16397 });
    EXPECT_TRUE(recorder.Messages().front().text.contains(QDir::toNativeSeparators(SettingsFile())));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(SettingsFile()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // Once a readable file is back, it is read and written as usual.
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("3"));
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
        double fov = 0.0;
        EXPECT_TRUE(key.Read(QStringLiteral("Fov"), fov));
        EXPECT_EQ(fov, 3.0);
        key.Write(QStringLiteral("Fov"), 4.0);
    }
    EXPECT_EQ(recorder.Ids().size(), 1u);
    const CStoredFile raw;
    EXPECT_EQ(raw.value(QStringLiteral("View/Fov")).toString(), QStringLiteral("4"));
}

// Settings files as editors save them. After a byte-order mark the text is
// UTF-8 or UTF-16, little- or big-endian (what a Windows editor writes): its
// values read, and a write keeps every one of them besides its own, in
// UTF-8. Bytes that are no settings text (UTF-16 without a mark, a NUL byte
// in a name) would read as keys made of their bytes, written back in place
// of the user's values: they are said once, with the file's path, and left
// byte for byte, whether they are there at the start or replace the file
// between the program's read and its write (which reads the file again to
// put its change over it); a write the user asked for says so again.
TEST_F(RegistryKeyTest, UnicodeTextIsReadAndOtherBytesAreLeftAlone)
{
    const QString title = QStringLiteral(u"Orion \u00E9t\u00E9 \u8C37");
    const QString text = QStringLiteral("[Milky%20Way]\r\nMilkyWay=1\r\n[Pages]\r\nTitle=") + title + u'\n';
    const auto encoded = [&text](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder.encode(text));
    };
    const struct {
        const char* what;
        QByteArray bytes;
        bool text;
    } cases[] = {
        {"UTF-8 with a mark", encoded(QStringConverter::Utf8, true), true},
        {"UTF-16LE with a mark", encoded(QStringConverter::Utf16LE, true), true},
        {"UTF-16BE with a mark", encoded(QStringConverter::Utf16BE, true), true},
        {"UTF-16LE without a mark", encoded(QStringConverter::Utf16LE, false), false},
        {"UTF-16BE without a mark", encoded(QStringConverter::Utf16BE, false), false},
        {"a NUL byte in a name", QByteArray("[View]\nFo\0v=2\n", 14) + text.toUtf8(), false},
    };
    ASSERT_TRUE(cases[1].bytes.startsWith(QByteArray("\xFF\xFE[\0M\0", 6)));
    ASSERT_TRUE(cases[2].bytes.startsWith(QByteArray("\xFE\xFF\0[\0M", 6)));
    int round = 0;
    for (const auto& c : cases) {
        for (const bool meanwhile : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (meanwhile ? ", replacing the file read" : ", at the start"));
            SetSettingsFile(m_dir.filePath(QStringLiteral("settings %1.ini").arg(++round)));
            if (meanwhile)
                Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("2"));
            else
                Replace(c.bytes);
            CMessageRecorder recorder;
            {
                CRegistryKey key;
                ASSERT_EQ(CreateRegistryKey(key, QStringLiteral("View")), c.text || meanwhile);
                if (meanwhile)
                    Replace(c.bytes);
                key.Write(QStringLiteral("Fov"), 3);
            }
            // Later writes, the last one asked for by the user.
            for (const ESettingsWrite write :
                 { ESettingsWrite::Automatic, ESettingsWrite::Automatic, ESettingsWrite::AskedByUser }) {
                CSettingsBatch batch(write);
                CRegistryKey key;
                EXPECT_EQ(CreateRegistryKey(key, QStringLiteral("Milky Way")), c.text);
                bool shown = false;
                EXPECT_EQ(key.Read(QStringLiteral("MilkyWay"), shown), c.text);
                EXPECT_EQ(shown, c.text);
                key.Write(QStringLiteral("Level1"), true);
            }
            const QByteArray after = ReadFileBytes(SettingsFile());
            if (!c.text) {
                EXPECT_EQ(recorder.Ids(), (std::vector<int> { 16397, 16397 }));
                for (const SMessage& message : recorder.Messages())
                    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(SettingsFile())));
                EXPECT_EQ(after, c.bytes);
                continue;
            }
            EXPECT_TRUE(recorder.Ids().empty());
            EXPECT_TRUE(after.contains(title.toUtf8())) << "written as UTF-8";
            EXPECT_FALSE(after.contains('\0'));
            const CStoredFile raw;
            EXPECT_EQ(raw.value(QStringLiteral("Milky Way/MilkyWay")).toString(), QStringLiteral("1"));
            EXPECT_EQ(raw.value(QStringLiteral("Milky Way/Level1")).toString(), QStringLiteral("1"));
            EXPECT_EQ(raw.value(QStringLiteral("Pages/Title")).toString(), title);
            EXPECT_EQ(raw.value(QStringLiteral("View/Fov")).toString(), QStringLiteral("3"));
        }
    }
}

namespace {

// A second instance of the program, in a process of its own: this test
// program run again for SettingsInstance.WritesWhatItIsTold, which opens the
// settings file named in kChildFile and writes the values of kChildValues
// ("Section/Name=Value;..."), as an instance that changed them would.
constexpr char kChildFile[] = "ORBELUNE_TEST_SETTINGS_FILE";
constexpr char kChildValues[] = "ORBELUNE_TEST_SETTINGS_VALUES";

int RunSecondInstance(const QString& file, const QString& values)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildFile), file);
    environment.insert(QString::fromLatin1(kChildValues), values);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--gtest_filter=SettingsInstance.WritesWhatItIsTold") });
    if (!child.waitForStarted(-1) || !child.waitForFinished(-1))
        return -1;
    const int code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    if (code != 0)
        ADD_FAILURE() << "the second instance failed:\n" << child.readAll().constData();
    return code;
}

} // namespace

TEST(SettingsInstance, WritesWhatItIsTold)
{
    if (!qEnvironmentVariableIsSet(kChildFile))
        GTEST_SKIP() << "the second instance of the two-instance tests";
    SetSettingsFile(qEnvironmentVariable(kChildFile));
    for (const QString& assignment : qEnvironmentVariable(kChildValues).split(u';', Qt::SkipEmptyParts)) {
        const QString path = assignment.section(u'=', 0, 0);
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, path.section(u'/', 0, 0)));
        key.Write(path.section(u'/', 1), assignment.section(u'=', 1));
    }
}

// Two instances of the program at once. Each reads the settings at its start
// and writes back whole sections later; the second instance saves in
// between. What each changed survives the other's save: a value counts as
// changed only when an instance sets something other than what it read, and
// a save merges its changes into the file as it is at that moment. Where both
// changed one value, the later save wins.
TEST_F(RegistryKeyTest, TwoInstancesKeepEachOthersChanges)
{
    Plant(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("1"));
    Plant(QStringLiteral("View"), QStringLiteral("FlipX"), QStringLiteral("0"));
    Plant(QStringLiteral("Stars"), QStringLiteral("Show"), QStringLiteral("1"));
    Plant(QStringLiteral("Stars"), QStringLiteral("Both"), QStringLiteral("start"));

    // This instance starts: it reads its values.
    std::map<QString, QString> read;
    for (const char* path : { "View/Fov", "View/FlipX", "Stars/Show", "Stars/Both" }) {
        const QString name = QString::fromLatin1(path);
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, name.section(u'/', 0, 0)));
        ASSERT_TRUE(key.Read(name.section(u'/', 1), read[name]));
    }

    // The other instance changes two values and a third of its own.
    ASSERT_EQ(RunSecondInstance(SettingsFile(), QStringLiteral("View/FlipX=1;Stars/Both=theirs;Pages/Title=Orion")), 0);

    // This instance saves every value it holds: one changed, the rest as read.
    read[QStringLiteral("Stars/Show")] = QStringLiteral("0");
    read[QStringLiteral("Stars/Both")] = QStringLiteral("ours");
    {
        CSettingsBatch batch;
        for (const auto& [path, value] : read) {
            CRegistryKey key;
            ASSERT_TRUE(CreateRegistryKey(key, path.section(u'/', 0, 0)));
            key.Write(path.section(u'/', 1), value);
        }
    }
    {
        const CStoredFile raw;
        EXPECT_EQ(raw.value(QStringLiteral("View/Fov")).toString(), QStringLiteral("1"));
        EXPECT_EQ(raw.value(QStringLiteral("View/FlipX")).toString(), QStringLiteral("1")) << "the other's change";
        EXPECT_EQ(raw.value(QStringLiteral("Stars/Show")).toString(), QStringLiteral("0")) << "this one's change";
        EXPECT_EQ(raw.value(QStringLiteral("Stars/Both")).toString(), QStringLiteral("ours")) << "the later save";
        EXPECT_EQ(raw.value(QStringLiteral("Pages/Title")).toString(), QStringLiteral("Orion"));
    }

    // This instance now reads what the other one wrote; writing it back (or
    // changing it) is then its own doing again.
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, QStringLiteral("View")));
        QString flip;
        ASSERT_TRUE(key.Read(QStringLiteral("FlipX"), flip));
        EXPECT_EQ(flip, QStringLiteral("1"));
        key.Write(QStringLiteral("FlipX"), QStringLiteral("0"));
    }
    const CStoredFile raw;
    EXPECT_EQ(raw.value(QStringLiteral("View/FlipX")).toString(), QStringLiteral("0"));
}

namespace {

// One value of each kind the store keeps, with its built-in value and
// another one, as text ("View/Theme") for the second instance to write.
struct SKindCase {
    const char* path;
    const char* theirs;
    const char* ours; // this instance's own value, as the file holds it
    // Reads the value over its built-in one, the way the program does.
    void (*read)(const CRegistryKey& key, const QString& name);
    // Writes the built-in value, or another one of this instance's own.
    void (*write)(CRegistryKey& key, const QString& name, bool builtIn);
};

const SKindCase kKindCases[] = {
    { "Preferences/Theme", "0", "2",
      [](const CRegistryKey& key, const QString& name) { int v = 4; key.ReadOrDefault(name, v); },
      [](CRegistryKey& key, const QString& name, bool builtIn) { key.Write(name, builtIn ? 4 : 2); } },
    { "Colors/Color0", "255", "7",
      [](const CRegistryKey& key, const QString& name) { unsigned v = 0xFFFFFFu; key.ReadOrDefault(name, v); },
      [](CRegistryKey& key, const QString& name, bool builtIn) { key.Write(name, builtIn ? 0xFFFFFFu : 7u); } },
    { "Milky Way/MilkyWay", "1", "1",
      [](const CRegistryKey& key, const QString& name) { bool v = false; key.ReadOrDefault(name, v); },
      [](CRegistryKey& key, const QString& name, bool builtIn) { key.Write(name, !builtIn); } },
    { "View/Fov", "0.5", "0.25",
      [](const CRegistryKey& key, const QString& name) { double v = 1.7453292519943295; key.ReadOrDefault(name, v); },
      [](CRegistryKey& key, const QString& name, bool builtIn) { key.Write(name, builtIn ? 1.7453292519943295 : 0.25); } },
    { "Pages/Title", "Orion", "Mine",
      [](const CRegistryKey& key, const QString& name) { QString v; key.ReadOrDefault(name, v); },
      [](CRegistryKey& key, const QString& name, bool builtIn) { key.Write(name, builtIn ? QString() : QStringLiteral("Mine")); } },
    { "Stars/LabelFont0", "9,700,0,0,0,Serif", "12,400,0,0,0,Tahoma",
      [](const CRegistryKey& key, const QString& name) {
          SLogFont v { 8, 400, false, false, false, QStringLiteral("Tahoma") };
          key.ReadOrDefault(name, v);
      },
      [](CRegistryKey& key, const QString& name, bool builtIn) {
          key.Write(name, SLogFont { builtIn ? 8 : 12, 400, false, false, false, QStringLiteral("Tahoma") });
      } },
};

QString Section(const char* path)
{
    return QString::fromLatin1(path).section(u'/', 0, 0);
}

QString Name(const char* path)
{
    return QString::fromLatin1(path).section(u'/', 1);
}

// Every case's value as the file holds it now, the missing ones left out.
std::map<QString, QString> StoredValues()
{
    const CStoredFile raw;
    std::map<QString, QString> values;
    for (const SKindCase& c : kKindCases) {
        const QString path = QString::fromLatin1(c.path);
        if (raw.contains(path))
            values[path] = raw.value(path).toStringList().join(u',');
    }
    return values;
}

} // namespace

// A value that was missing when this instance read it, its built-in value
// taken in its place, and that it writes back unchanged at its close: that
// is no change of its own. What the other instance saved meanwhile stays,
// whether it saved before this one opened the file to write or while this
// one held it open; and with nobody else the file stays without the value.
// A value this instance did change is written, and wins as the later save.
TEST_F(RegistryKeyTest, ABuiltInValueWrittenBackIsNoChange)
{
    std::map<QString, QString> theirs;
    std::map<QString, QString> ours;
    QStringList assignments;
    for (const SKindCase& c : kKindCases) {
        theirs[QString::fromLatin1(c.path)] = QString::fromLatin1(c.theirs);
        ours[QString::fromLatin1(c.path)] = QString::fromLatin1(c.ours);
        assignments << QString::fromLatin1(c.path) + u'=' + QString::fromLatin1(c.theirs);
    }
    const auto readAll = [] {
        for (const SKindCase& c : kKindCases) {
            CRegistryKey key;
            ASSERT_TRUE(CreateRegistryKey(key, Section(c.path)));
            c.read(key, Name(c.path));
        }
    };
    const auto writeAll = [](bool builtIn) {
        for (const SKindCase& c : kKindCases) {
            CRegistryKey key;
            ASSERT_TRUE(CreateRegistryKey(key, Section(c.path)));
            c.write(key, Name(c.path), builtIn);
        }
    };

    // Nobody else: the built-in values are not written at all.
    readAll();
    {
        CSettingsBatch batch;
        writeAll(true);
    }
    EXPECT_TRUE(StoredValues().empty());

    // The other instance saves before this one writes.
    ASSERT_EQ(RunSecondInstance(SettingsFile(), assignments.join(u';')), 0);
    {
        CSettingsBatch batch;
        writeAll(true);
    }
    EXPECT_EQ(StoredValues(), theirs) << "saved before this instance's close";

    // The other instance saves while this one holds the file open to write.
    QFile::remove(SettingsFile());
    readAll();
    {
        CSettingsBatch batch;
        writeAll(true);
        ASSERT_EQ(RunSecondInstance(SettingsFile(), assignments.join(u';')), 0);
    }
    EXPECT_EQ(StoredValues(), theirs) << "saved during this instance's close";

    // This instance's own changes are written over theirs.
    QFile::remove(SettingsFile());
    readAll();
    ASSERT_EQ(RunSecondInstance(SettingsFile(), assignments.join(u';')), 0);
    {
        CSettingsBatch batch;
        writeAll(false);
    }
    EXPECT_EQ(StoredValues(), ours);
}

// Once this instance has changed a value, setting it back to its built-in
// value is a change too; a value read with a plain Read knows no built-in
// value, so whatever is written over it counts; and removing a value found
// missing is no change.
TEST_F(RegistryKeyTest, WhatCountsAsAChangeAfterAMissingValueWasRead)
{
    const QString section = QStringLiteral("Preferences");
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, section));
        int theme = 4;
        EXPECT_FALSE(key.ReadOrDefault(QStringLiteral("Theme"), theme));
        EXPECT_EQ(theme, 4);
        int plain = 4;
        EXPECT_FALSE(key.Read(QStringLiteral("Plain"), plain));
        bool gone = true;
        EXPECT_FALSE(key.ReadOrDefault(QStringLiteral("Gone"), gone));
    }
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, section));
        key.Write(QStringLiteral("Theme"), 0); // the user picks another look
    }
    ASSERT_EQ(RunSecondInstance(SettingsFile(), QStringLiteral("Preferences/Plain=1;Preferences/Gone=1")), 0);
    {
        CRegistryKey key;
        ASSERT_TRUE(CreateRegistryKey(key, section));
        key.Write(QStringLiteral("Theme"), 4); // and back to the built-in look
        key.Write(QStringLiteral("Plain"), 4);
        key.Remove(QStringLiteral("Gone"));
    }
    const CStoredFile raw;
    EXPECT_EQ(raw.value(QStringLiteral("Preferences/Theme")).toString(), QStringLiteral("4"));
    EXPECT_EQ(raw.value(QStringLiteral("Preferences/Plain")).toString(), QStringLiteral("4"));
    EXPECT_EQ(raw.value(QStringLiteral("Preferences/Gone")).toString(), QStringLiteral("1"));
}
