#include "SettingsFile.h"

#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Texts that need every kind of care in the file: quoting, escapes, the
// '@' of typed values, characters beyond ASCII and beyond the BMP.
const QString kAwkwardTexts[] = {
    QString(),
    QStringLiteral("plain"),
    QStringLiteral(" leading and trailing "),
    QStringLiteral("a, b; c = d"),
    QStringLiteral("\"quoted\" and back\\slash"),
    QStringLiteral("@ByteArray(looks typed)"),
    QStringLiteral("@@two"),
    QStringLiteral("line\nbreak\ttab\r\a\b\f\v"),
    QString::fromUtf16(u"nul \0 1 \x1f" u"A then 0"),
    QStringLiteral("\x7f delete"),
    QStringLiteral("Sky “tonight” – Hébé, 日本 😀"),
    QStringLiteral("trailing tab\t"),
    QStringLiteral("#not a comment ;nor this"),
    QStringLiteral("[not a section]"),
    QString::fromUtf16(u"\n\uFEFF byte-order mark after an escape"),
};

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// The file must stay readable by QSettings, which wrote it in earlier runs,
// and what QSettings wrote must read back the same through ours.
TEST(SettingsFile, TextsReadTheSameByQSettingsAndBack)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.ini"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.ini"));

    CSettingsFile file;
    {
        QSettings settings(theirs, QSettings::IniFormat);
        int i = 0;
        for (const QString& text : kAwkwardTexts) {
            const QString name = QStringLiteral("Value%1").arg(i++);
            file.SetText(QStringLiteral("Deep-Sky Objects"), name, text);
            settings.setValue(QStringLiteral("Deep-Sky Objects/") + name, text);
        }
    }
    WriteAll(ours, file.Serialize());

    QSettings readByQt(ours, QSettings::IniFormat);
    const CSettingsFile readByUs = CSettingsFile::Parse(ReadFileBytes(theirs));
    int i = 0;
    for (const QString& text : kAwkwardTexts) {
        const QString name = QStringLiteral("Value%1").arg(i++);
        const QVariant qt = readByQt.value(QStringLiteral("Deep-Sky Objects/") + name);
        EXPECT_EQ(qt.typeId(), QMetaType::QString) << name.toStdString();
        EXPECT_EQ(qt.toString(), text) << name.toStdString();
        QString back;
        EXPECT_TRUE(readByUs.Text(QStringLiteral("Deep-Sky Objects"), name, back)) << name.toStdString();
        EXPECT_EQ(back, text) << name.toStdString();
    }
}

// Values of other software (lists, typed values) and the values outside any
// section are not texts, but a rewrite keeps them for QSettings to read.
TEST(SettingsFile, ValuesItDoesNotUnderstandSurviveARewrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Top"), QStringLiteral("level"));
        settings.setValue(QStringLiteral("View/List"), QStringList { QStringLiteral("a"), QStringLiteral("b, c") });
        settings.setValue(QStringLiteral("View/Bytes"), QByteArray("\x01\xff raw", 6));
        settings.setValue(QStringLiteral("View/Rect"), QRect(1, 2, 3, 4));
        settings.setValue(QStringLiteral("General/Named"), QStringLiteral("general"));
    }
    CSettingsFile file = CSettingsFile::Parse(ReadFileBytes(path));
    QString text;
    EXPECT_FALSE(file.Text(QStringLiteral("View"), QStringLiteral("List"), text));
    EXPECT_FALSE(file.Text(QStringLiteral("View"), QStringLiteral("Bytes"), text));
    EXPECT_FALSE(file.Text(QStringLiteral("View"), QStringLiteral("Rect"), text));
    EXPECT_TRUE(file.Contains(QStringLiteral("View"), QStringLiteral("Rect")));
    EXPECT_TRUE(file.Text(QString(), QStringLiteral("Top"), text));
    EXPECT_EQ(text, QStringLiteral("level"));
    EXPECT_TRUE(file.Text(QStringLiteral("General"), QStringLiteral("Named"), text));
    EXPECT_EQ(text, QStringLiteral("general"));

    file.SetText(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("1.5"));
    WriteAll(path, file.Serialize());
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Top")).toString(), QStringLiteral("level"));
    EXPECT_EQ(settings.value(QStringLiteral("View/List")).toStringList(),
              (QStringList { QStringLiteral("a"), QStringLiteral("b, c") }));
    EXPECT_EQ(settings.value(QStringLiteral("View/Bytes")).toByteArray(), QByteArray("\x01\xff raw", 6));
    EXPECT_EQ(settings.value(QStringLiteral("View/Rect")).toRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(settings.value(QStringLiteral("General/Named")).toString(), QStringLiteral("general"));
    EXPECT_EQ(settings.value(QStringLiteral("View/Fov")).toString(), QStringLiteral("1.5"));
}

// Hand-edited files: comments, blanks around '=', continued lines, line ends
// of every kind, a byte-order mark, a value given twice.
TEST(SettingsFile, ReadsHandEditedFiles)
{
    const QByteArray bytes = "\xEF\xBB\xBF; a comment\r\n[View]\rFov = 1.5 ; why\n"
                             "Title=\"a; b\"\r\n  Notes=one \\\ntwo\n\n[Deep-Sky%20Objects]\n"
                             "Fov=2\nFov=3\nno equals sign\n=empty name\n";
    const CSettingsFile file = CSettingsFile::Parse(bytes);
    const struct {
        const char* section;
        const char* name;
        const char* text;
    } cases[] = {
        { "View", "Fov", "1.5" },
        { "View", "Title", "a; b" },
        { "View", "Notes", "one two" },
        { "Deep-Sky Objects", "Fov", "3" },
    };
    for (const auto& c : cases) {
        QString text;
        EXPECT_TRUE(file.Text(QString::fromLatin1(c.section), QString::fromLatin1(c.name), text)) << c.name;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.name;
    }
    EXPECT_FALSE(file.IsModified());
}

// Setting a value to what it holds changes nothing, so that a save with no
// change writes no file.
TEST(SettingsFile, OnlyRealChangesCount)
{
    CSettingsFile file = CSettingsFile::Parse("[View]\nFov=1.5\n");
    file.SetText(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("1.5"));
    EXPECT_FALSE(file.IsModified());
    file.SetText(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("2"));
    EXPECT_TRUE(file.IsModified());
    file.MarkSaved();
    file.Remove(QStringLiteral("View"), QStringLiteral("Missing"));
    EXPECT_FALSE(file.IsModified());
    file.Remove(QStringLiteral("View"), QStringLiteral("Fov"));
    EXPECT_TRUE(file.IsModified());
    EXPECT_EQ(file.Serialize(), QByteArray());
}

// Garbage reads as whatever it holds, and what it gives is stable: writing
// it and reading it back gives the same file again.
TEST(SettingsFile, GarbageParsesAndRewritesStably)
{
    std::mt19937 random(15);
    for (int run = 0; run < 200; ++run) {
        QByteArray bytes(static_cast<qsizetype>(random() % 400), '\0');
        for (char& c : bytes) {
            // Mostly the characters that matter to the layout.
            static const char kAlphabet[] = "[]=;\"\\,@% \t\r\nab%U0041\xC3\xA9";
            c = random() % 4 == 0 ? static_cast<char>(random())
                                  : kAlphabet[random() % (sizeof kAlphabet - 1)];
        }
        const QByteArray once = CSettingsFile::Parse(bytes).Serialize();
        EXPECT_EQ(CSettingsFile::Parse(once).Serialize(), once) << bytes.toHex().constData();
    }
}

// A file of other programs' values, hundreds of thousands of them in one
// section and hundreds of small sections: every value reads as QSettings
// reads it, a value given twice counts with its later line, and the file is
// written back line for line, new values at the end of their section.
TEST(SettingsFile, LargeSectionsReadAndWriteBackAsTheyStand)
{
    constexpr int kLargeSection = 100000;
    constexpr int kSmallSections = 300;
    QByteArray bytes = "[Elsewhere]\n";
    QByteArray expected = bytes;
    for (int i = 0; i < kLargeSection; ++i) {
        const QByteArray line = "Key" + QByteArray::number(i) + "=value " + QByteArray::number(i * 7) + "\n";
        bytes += line;
        expected += i == 5 ? QByteArray("Key5=given again\n") : line;
    }
    bytes += "Key5=given again\n";
    for (int s = 0; s < kSmallSections; ++s) {
        const QByteArray section = "[Other%20" + QByteArray::number(s) + "]\nName%E9=\"a, b\"\nPlain=" +
            QByteArray::number(s) + "\n";
        bytes += section;
        expected += "\n" + section;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.ini"));
    WriteAll(path, bytes);
    QSettings reference(path, QSettings::IniFormat);

    CSettingsFile file = CSettingsFile::Parse(bytes);
    for (const int i : { 0, 5, 77777, kLargeSection - 1 }) {
        const QString name = QStringLiteral("Key%1").arg(i);
        QString text;
        ASSERT_TRUE(file.Text(QStringLiteral("Elsewhere"), name, text)) << i;
        EXPECT_EQ(text, reference.value(QStringLiteral("Elsewhere/") + name).toString()) << i;
    }
    for (const int s : { 0, kSmallSections - 1 }) {
        const QString section = QStringLiteral("Other %1").arg(s);
        QString text;
        ASSERT_TRUE(file.Text(section, QStringLiteral("Name\u00E9"), text));
        EXPECT_EQ(text, reference.value(section + QStringLiteral("/Name\u00E9")).toString());
    }
    EXPECT_FALSE(file.Contains(QStringLiteral("Elsewhere"), QStringLiteral("Key100000")));
    EXPECT_EQ(file.Serialize(), expected);

    file.SetText(QStringLiteral("Elsewhere"), QStringLiteral("Key7"), QStringLiteral("changed"));
    file.Remove(QStringLiteral("Elsewhere"), QStringLiteral("Key8"));
    file.SetText(QStringLiteral("Elsewhere"), QStringLiteral("New"), QStringLiteral("added"));
    QByteArray changed = expected;
    changed.replace("\nKey7=value 49\nKey8=value 56\n", "\nKey7=changed\n");
    changed.replace("\nKey99999=value 699993\n", "\nKey99999=value 699993\nNew=added\n");
    EXPECT_EQ(file.Serialize(), changed);
}

// A value removed and set again goes to the end of its section; a section
// whose values are all removed is left out.
TEST(SettingsFile, RemovedValuesSetAgainGoLast)
{
    CSettingsFile file = CSettingsFile::Parse("[A]\nx=1\ny=2\nz=3\n[B]\nw=4\n");
    file.Remove(QStringLiteral("A"), QStringLiteral("x"));
    file.SetText(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("5"));
    file.Remove(QStringLiteral("B"), QStringLiteral("w"));
    EXPECT_EQ(file.Serialize(), QByteArray("[A]\ny=2\nz=3\nx=5\n"));
    file.Remove(QStringLiteral("A"), QStringLiteral("x"));
    EXPECT_FALSE(file.Contains(QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_EQ(file.Serialize(), QByteArray("[A]\ny=2\nz=3\n"));
}

// The changes since the parse go over another writer's newer file: set
// values as set, removed ones removed, everything else as the other writer
// left it.
TEST(SettingsFile, ChangesGoOverAnotherWritersFile)
{
    CSettingsFile ours = CSettingsFile::Parse("[View]\nFov=1\nFlipX=0\nOld=1\n[Stars]\nShow=1\n");
    ours.SetText(QStringLiteral("View"), QStringLiteral("Fov"), QStringLiteral("2"));
    ours.Remove(QStringLiteral("View"), QStringLiteral("Old"));
    ours.SetText(QStringLiteral("Planets"), QStringLiteral("Show"), QStringLiteral("0"));
    ASSERT_EQ(ours.Changes().size(), 3u);
    EXPECT_TRUE(ours.IsChanged(QStringLiteral("View"), QStringLiteral("Old")));
    EXPECT_FALSE(ours.IsChanged(QStringLiteral("View"), QStringLiteral("FlipX")));

    CSettingsFile theirs = CSettingsFile::Parse("[View]\nFov=3\nFlipX=1\nOld=1\n[Stars]\nShow=0\n");
    ours.CopyChangesTo(theirs);
    EXPECT_EQ(theirs.Serialize(), QByteArray("[View]\nFov=2\nFlipX=1\n\n[Stars]\nShow=0\n\n[Planets]\nShow=0\n"));
    EXPECT_EQ(theirs.Changes().size(), 3u);
}
