#pragma once

#include <QString>

#include <memory>

class CSettingsStore;
struct SLogFont;

// The settings store. Every setting of the program lives in one section
// (a group of the settings file) and is read and written through a
// CRegistryKey opened on that section. A value that is missing, or that holds
// something other than the kind asked for, is not taken: the caller's
// variable keeps the built-in default it held before the read.
//
// Keys open at the same time share one copy of the file in memory. The file
// is read when the first of them opens and, when anything changed, written
// back as a whole when the last one closes, through the atomic writer: a
// write that fails (a full disk, no permission) leaves the old file as it
// was and says so (16390, 16389 or 16388 with the file's path). Such a
// failure is reported once; later ones stay quiet until a write succeeds
// again, so that closing the program, which writes more than once, shows
// one message. A CSettingsBatch keeps the copy open across many keys, so
// that a load reads the file once and a save writes it once.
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

    std::shared_ptr<CSettingsStore> m_store;
    QString m_section;
};

// Keeps the settings file open in memory while it lives: every key opened
// meanwhile shares one copy, read once, and the file is written once, when
// the batch and the last key are gone. Batches may nest.
class CSettingsBatch {
public:
    CSettingsBatch();
    ~CSettingsBatch();
    CSettingsBatch(const CSettingsBatch&) = delete;
    CSettingsBatch& operator=(const CSettingsBatch&) = delete;

private:
    std::shared_ptr<CSettingsStore> m_store;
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
