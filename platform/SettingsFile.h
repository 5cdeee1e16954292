#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The settings file held in memory: sections of name=value lines in the INI
// layout that Qt's QSettings reads and writes (the program's settings were
// always kept in that layout, and files of earlier runs must keep loading).
// Parsing the whole file once and writing it back once as one block is what
// lets the store replace the file atomically, which QSettings cannot.
//
// Values are kept as they stand in the file; only texts are ever decoded or
// encoded. A value this program does not understand (a list, a typed value
// written by other software) is written back as it was read.
//
// Sections and values are found through hash indexes, so that parsing a file
// and every look-up or change cost the same however many values a section
// holds (a file of other software's values may hold hundreds of thousands).
// The parse keeps the file's bytes and points into them rather than copying
// each name and value, so that a large file costs little more than its size.
class CSettingsFile {
public:
    // A value's place: its section and its name.
    using SKey = std::pair<QString, QString>;

    // Reads the file's bytes. Nothing in them is an error: lines that are
    // neither a section header nor a name=value pair are dropped, as
    // comments are.
    static CSettingsFile Parse(const QByteArray& bytes);
    // Reads a settings file's bytes as the store takes them: UTF-8 text, or
    // text of any encoding a byte-order mark names (UTF-16 as Windows
    // editors save it), parsed as Parse does. Nothing when they are no
    // settings text: a NUL byte, once decoded, which no text of the file
    // holds (UTF-16 without a mark, a binary file). The bytes Serialize
    // gives are UTF-8 whatever the file was.
    static std::optional<CSettingsFile> ParseText(const QByteArray& bytes);

    // The file's bytes: each section that holds values, in the order they
    // first appeared (new ones at the end), its values in the same manner.
    QByteArray Serialize() const;

    // The value as a text, when it holds one: false for a missing value and
    // for one that is a list or a typed value.
    bool Text(const QString& section, const QString& name, QString& text) const;
    bool Contains(const QString& section, const QString& name) const;
    void SetText(const QString& section, const QString& name, const QString& text);
    void Remove(const QString& section, const QString& name);

    // A value's bytes as they stand in the file (after the '='), or nothing
    // when there is no such value. The view is valid until the file changes.
    std::optional<QByteArrayView> Raw(const QString& section, const QString& name) const;
    // Every value, section by section in file order.
    void ForEachValue(const std::function<void(const QString& section, const QString& name,
                                               QByteArrayView raw)>& visit) const;

    // Whether anything was set or removed since the parse (or the last
    // MarkSaved); setting a value to what it already holds is no change.
    bool IsModified() const { return !m_changes.empty(); }
    void MarkSaved();
    // The values set or removed since then, each once, in the order of their
    // first change.
    const std::vector<SKey>& Changes() const { return m_changes; }
    bool IsChanged(const QString& section, const QString& name) const;

    // Puts each value this file changed since the parse (or MarkSaved) over
    // `base`, which is the file as someone else has written it since: the
    // value as set here, or its removal. `base` then counts those values as
    // its own changes.
    void CopyChangesTo(CSettingsFile& base) const;

    // The text a value holds, from its bytes in the file (after the '=').
    // False when the bytes hold a list or a typed value.
    static bool DecodeText(QByteArrayView raw, QString& text);
    // The bytes that hold `text` as a value.
    static QByteArray EncodeText(const QString& text);

private:
    // One value. Its name (escaped as EscapeName writes it, which is what the
    // index compares) and its bytes lie in the parsed file's bytes, or in
    // m_own once the file wrote the name some other way or the program set
    // the value.
    struct SEntry {
        qsizetype keyStart = 0;
        qsizetype keyLength = 0;
        qsizetype rawStart = 0;
        qsizetype rawLength = 0;
        std::int32_t ownKey = -1; // index in m_own, or -1
        std::int32_t ownRaw = -1;
        bool removed = false; // left in place so that the indexes stay valid
    };
    // One slot of a section's index: the key's hash and its entry + 1 (0 for
    // an empty slot). The hash saves a look at the entry, and its bytes, for
    // every slot a look-up passes over.
    struct SSlot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0;
    };
    struct SSection {
        QString name; // empty for the values outside any section
        std::vector<std::uint32_t> entries; // in m_entries, in file order
        // Open addressing over the keys, a power of two in size and at most
        // half full. A key keeps its slot when its value is removed and set
        // again, so that each key has one slot.
        std::vector<SSlot> table;
        std::size_t used = 0; // slots that hold a key
    };

    QByteArrayView KeyOf(const SEntry& entry) const;
    QByteArrayView RawOf(const SEntry& entry) const;
    void SetOwnRaw(SEntry& entry, QByteArrayView raw);
    static std::uint32_t HashOf(QByteArrayView key);
    // The slot of `key`: the one that holds it, or the empty one where it
    // goes.
    std::size_t SlotOf(const SSection& section, QByteArrayView key, std::uint32_t hash) const;
    // Adds `entry` at the end of a section and makes it the entry of its key
    // in `slot` (found by SlotOf), growing the index when it is half full.
    void Append(SSection& section, std::size_t slot, std::uint32_t hash, const SEntry& entry);
    // The entry of `key` (escaped) in a section, or null; also when removed.
    const SEntry* FindEntry(const SSection& section, QByteArrayView key) const;
    const SEntry* Find(const QString& section, const QString& name) const;
    // The place of a section in m_sections, made when it is missing.
    std::size_t SectionIndexFor(const QString& section);
    // Sets a value; true when that changed it.
    bool Store(const QString& section, const QString& name, QByteArrayView raw);
    void RecordChange(const QString& section, const QString& name);

    QByteArray m_source; // the parsed file's bytes
    std::vector<SEntry> m_entries;
    std::vector<QByteArray> m_own;
    std::vector<SSection> m_sections;
    QHash<QString, std::size_t> m_sectionIndex;
    std::vector<SKey> m_changes;
    QHash<SKey, bool> m_changed; // the keys of m_changes
};
