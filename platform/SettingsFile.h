#pragma once

#include <QByteArray>
#include <QString>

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
class CSettingsFile {
public:
    // Reads the file's bytes. Nothing in them is an error: lines that are
    // neither a section header nor a name=value pair are dropped, as
    // comments are.
    static CSettingsFile Parse(const QByteArray& bytes);

    // The file's bytes: each section that holds values, in the order they
    // first appeared (new ones at the end), its values in the same manner.
    QByteArray Serialize() const;

    // The value as a text, when it holds one: false for a missing value and
    // for one that is a list or a typed value.
    bool Text(const QString& section, const QString& name, QString& text) const;
    bool Contains(const QString& section, const QString& name) const;
    void SetText(const QString& section, const QString& name, const QString& text);
    void Remove(const QString& section, const QString& name);

    // Whether anything was set or removed since the parse (or the last
    // MarkSaved); setting a value to what it already holds is no change.
    bool IsModified() const { return m_modified; }
    void MarkSaved() { m_modified = false; }

    // The text a value holds, from its bytes in the file (after the '=').
    // False when the bytes hold a list or a typed value.
    static bool DecodeText(const QByteArray& raw, QString& text);
    // The bytes that hold `text` as a value.
    static QByteArray EncodeText(const QString& text);

private:
    struct SEntry {
        QString name;
        QByteArray raw; // the value's bytes as they stand in the file
    };
    struct SSection {
        QString name; // empty for the values outside any section
        std::vector<SEntry> entries;
    };

    const SEntry* Find(const QString& section, const QString& name) const;
    SSection& SectionFor(const QString& section);
    void Store(const QString& section, const QString& name, const QByteArray& raw);

    std::vector<SSection> m_sections;
    bool m_modified = false;
};
