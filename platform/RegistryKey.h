#pragma once

#include <QString>

#include <memory>

class CSettingsSession;
struct SLogFont;

// The settings store. Every setting of the program lives in one section
// (a group of the settings file) and is read and written through a
// CRegistryKey opened on that section. A value that is missing, or that holds
// something other than the kind asked for, is not taken: the caller's
// variable keeps the built-in default it held before the read.
//
// The file is read once per run and kept in memory; it is read again only
// when something else (another instance of the program, the user) has
// changed it since. Keys open at the same time make one session; when the
// last of them closes and anything changed, the whole file is written back
// through the atomic writer. Each instance writes only the values it changed
// itself, merged under a lock into the file as it stands at that moment, so
// that two instances running at once keep each other's changes (see
// CSettingsStore in RegistryKey.cpp). A write that fails (a full disk, no
// permission) leaves the old file as it was and says so (16390, 16389 or
// 16388 with the file's path); the changes are then given up. A failure of
// the program's own writes is reported once; later ones stay quiet until a
// write succeeds again, so that closing the program, which writes more than
// once, shows one message. A write the user asked for (a CSettingsBatch made
// with ESettingsWrite::AskedByUser) reports its failure every time.
// A CSettingsBatch keeps one session open across many keys, so that a save
// of many sections writes the file once.
//
// The file is text in UTF-8, or in UTF-16 when a byte-order mark says so (as
// Windows editors save it); it is always written back in UTF-8, the layout's
// own encoding. A settings file that exists but cannot be read (no
// permission, or not a regular file: a named pipe in its place would hang
// the start) or holds no settings text (NUL bytes: UTF-16 without a mark, a
// binary file) is reported once (16397), and again whenever the user asks
// for a write, and left alone: no key opens, the program runs on its
// built-in settings and writes none, so that whatever is there is never
// replaced behind the user's back.
class CRegistryKey {
public:
    CRegistryKey();
    ~CRegistryKey();
    CRegistryKey(CRegistryKey&& other) noexcept;
    CRegistryKey& operator=(CRegistryKey&& other) noexcept;
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    bool IsOpen() const { return m_store != nullptr; }
    const QString& Section() const { return m_section; }

    // Each read returns true and replaces `value` only when the stored value
    // exists and is of the right kind; otherwise `value` is left untouched.
    bool Read(const QString& name, int& value) const;
    bool Read(const QString& name, unsigned& value) const;
    bool Read(const QString& name, bool& value) const;
    bool Read(const QString& name, double& value) const;
    bool Read(const QString& name, QString& value) const;
    // A font is one text: points, weight, italic, underline, strike-out and
    // the face name, separated by commas (the face last, so that it may hold
    // commas itself). A record whose size or weight is out of range is not
    // taken.
    bool Read(const QString& name, SLogFont& value) const;

    // The same for a variable that holds the program's built-in value, the
    // one it takes when nothing is stored. When nothing is, the store keeps
    // that value as what this process read, so that writing it back later
    // is no change of its own: a value another instance saved meanwhile
    // stays, and a file without the value stays without it. (After a plain
    // Read of a missing value, whatever is written counts as a change.)
    // For the kinds Read takes: int, unsigned, bool, double, QString and
    // SLogFont.
    template <typename T>
    bool ReadOrDefault(const QString& name, T& value) const;

    void Write(const QString& name, int value);
    void Write(const QString& name, unsigned value);
    void Write(const QString& name, bool value);
    void Write(const QString& name, double value);
    void Write(const QString& name, const QString& value);
    void Write(const QString& name, const SLogFont& value);

    bool Contains(const QString& name) const;
    void Remove(const QString& name);

    // Writes the file now when anything changed; false when that failed.
    bool Flush();

private:
    friend bool CreateRegistryKey(CRegistryKey& key, const QString& section);
    QString Raw(const QString& name, bool& found) const;
    // Tells the store the text of the built-in value of `name`, after a read
    // that found nothing there.
    void NoteDefault(const QString& name, const QString& text) const;

    std::shared_ptr<CSettingsSession> m_store;
    QString m_section;
};

// Who wants the settings written: the program itself (at close, after a
// dialog), or the user (Preferences > Save settings now), who is told of
// every failure.
enum class ESettingsWrite { Automatic, AskedByUser };

// Keeps one session open while it lives: every key opened meanwhile joins
// it, and the file is written once, when the batch and the last key are
// gone. Batches may nest; a batch asked for by the user makes the whole
// session's write one the user asked for.
class CSettingsBatch {
public:
    explicit CSettingsBatch(ESettingsWrite write = ESettingsWrite::Automatic);
    ~CSettingsBatch();
    CSettingsBatch(const CSettingsBatch&) = delete;
    CSettingsBatch& operator=(const CSettingsBatch&) = delete;

private:
    std::shared_ptr<CSettingsSession> m_store;
};

// Opens the key of one section, creating the section when it is missing.
// Returns false (and leaves `key` closed) when the settings file exists but
// cannot be read.
bool CreateRegistryKey(CRegistryKey& key, const QString& section);

// The file that holds the settings. By default the user's configuration
// folder, organisation "Vantrell", application "Orbelune 5"; tests point it at
// a temporary file. An empty path restores the default.
void SetSettingsFile(const QString& path);
QString SettingsFile();

// How many times this process has read the settings file (for the tests).
int SettingsFileReads();
