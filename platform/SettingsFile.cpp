#include "SettingsFile.h"

#include "ByteOrderMark.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// The section header of the values outside any section, and the escaped form
// a section really named so takes instead.
constexpr char kRootSection[] = "General";
constexpr char kEscapedRootName[] = "%General";

// Typed values that other software may have stored: "@Type(...)", or the
// empty value "@Invalid()". A text that starts with '@' is stored with the
// '@' doubled, so that it cannot be taken for one of these.
constexpr std::array kTypedPrefixes = { "@ByteArray(", "@Variant(", "@DateTime(",
                                        "@Rect(",      "@Size(",    "@Point(" };
constexpr char kInvalidValue[] = "@Invalid()";

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The byte-order mark, which a UTF-8 decoder would drop at the start of a
// run of text; inside a value it is a character like any other.
constexpr char16_t kByteOrderMark = 0xFEFF;

QString FromUtf8(const char* bytes, qsizetype size)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes, size));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsPlainNameChar(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
        || c == '-' || c == '.';
}

// Section and value names: letters, digits and "_-." as they are, every
// other character as %XX (up to 0xFF) or %UXXXX. A '/' (a subsection for
// QSettings, which writes it as '\') is escaped too: a '\' at the end of a
// name would take the '=' after it.
QByteArray EscapeName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (IsPlainNameChar(c)) {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

// Whether a name as the file writes it is the way EscapeName writes it too:
// nothing but the characters that stand for themselves.
bool IsPlainName(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return IsPlainNameChar(static_cast<unsigned char>(c)); });
}

QString UnescapeName(QByteArrayView bytes)
{
    // Most names are plain: they read as they stand.
    if (IsPlainName(bytes))
        return QString::fromLatin1(bytes);
    const QString text = FromUtf8(bytes.data(), bytes.size());
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i + 1 >= text.size()) {
            out += c;
            ++i;
            continue;
        }
        const bool wide = text.at(i + 1) == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= text.size();
        const uint code = ok ? text.mid(first, digits).toUInt(&ok, 16) : 0;
        if (!ok) {
            // Not an escape after all: the '%' stands for itself.
            out += c;
            ++i;
            continue;
        }
        out += QChar(static_cast<char16_t>(code));
        i = first + digits;
    }
    return out;
}

void ChopTrailingBlanks(QString& text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

void SkipBlanks(QByteArrayView raw, qsizetype& i)
{
    while (i < raw.size() && IsBlank(raw[i]))
        ++i;
}

// One logical line of the file: [start, end), and where its first '=' that
// is not inside quotes lies (-1 for none). A backslash takes the character
// after it (a line end too, continuing the line), quotes may hold line ends,
// and an unquoted ';' starts a comment that runs to the end of the line.
struct SLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

bool NextLine(const QByteArray& data, qsizetype& pos, SLine& line)
{
    const qsizetype size = data.size();
    for (;;) {
        while (pos < size && (IsBlank(data[pos]) || IsLineEnd(data[pos])))
            ++pos;
        if (pos >= size)
            return false;
        if (data[pos] != ';')
            break;
        while (pos < size && !IsLineEnd(data[pos]))
            ++pos;
    }

    line = SLine { pos, pos, -1 };
    bool inQuotes = false;
    while (pos < size) {
        const char c = data[pos];
        if (c == '\\') {
            ++pos;
            if (pos < size) {
                // A CR LF or LF CR after the backslash is one line end.
                const char escaped = data[pos++];
                if (IsLineEnd(escaped) && pos < size && IsLineEnd(data[pos]) && data[pos] != escaped)
                    ++pos;
            }
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (IsLineEnd(c) || c == ';')) {
            break;
        } else if (c == '=' && !inQuotes && line.equals < 0) {
            line.equals = pos;
        }
        ++pos;
    }
    line.end = pos;
    // The rest of a line after an unquoted ';' is a comment.
    if (pos < size && data[pos] == ';') {
        while (pos < size && !IsLineEnd(data[pos]))
            ++pos;
    }
    return true;
}

QString SectionName(const QByteArray& header)
{
    const QByteArray name = header.trimmed();
    if (name.compare(kRootSection, Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare(kEscapedRootName, Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1));
    return UnescapeName(name);
}

// The text of one value and whether it was a list of texts (an unquoted
// comma separates items). Escapes as in C, \xHH... and octal included;
// blanks around an unquoted text are dropped.
QString UnescapeValue(QByteArrayView raw, bool& isList)
{
    isList = false;
    QString current;
    bool quoted = false;
    bool inQuotes = false;
    qsizetype protectedLength = 0; // trailing blanks before this are kept
    qsizetype i = 0;
    SkipBlanks(raw, i);

    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= raw.size())
                break;
            const char e = raw[i++];
            switch (e) {
            case 'a': current += u'\a'; break;
            case 'b': current += u'\b'; break;
            case 'f': current += u'\f'; break;
            case 'n': current += u'\n'; break;
            case 'r': current += u'\r'; break;
            case 't': current += u'\t'; break;
            case 'v': current += u'\v'; break;
            case '"': case '?': case '\'': case '\\': current += QLatin1Char(e); break;
            case 'x': {
                uint value = 0;
                bool any = false;
                while (i < raw.size() && HexValue(raw[i]) >= 0) {
                    value = (value << 4) + static_cast<uint>(HexValue(raw[i++]));
                    any = true;
                }
                if (any)
                    current += QChar(static_cast<char16_t>(value & 0xFFFF));
                break;
            }
            case '\n': case '\r':
                // A continued line: a CR LF or LF CR pair is one line end.
                if (i < raw.size() && IsLineEnd(raw[i]) && raw[i] != e)
                    ++i;
                break;
            default:
                if (e >= '0' && e <= '7') {
                    uint value = static_cast<uint>(e - '0');
                    while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7')
                        value = (value << 3) + static_cast<uint>(raw[i++] - '0');
                    current += QChar(static_cast<char16_t>(value & 0xFFFF));
                }
                // Any other escaped character is dropped.
                break;
            }
            protectedLength = current.size();
            continue;
        }
        if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                SkipBlanks(raw, i);
                protectedLength = current.size();
            }
            continue;
        }
        if (c == ',' && !inQuotes) {
            // One item of a list ends here; the caller wants texts only, so
            // the items are not kept.
            isList = true;
            current.clear();
            quoted = false;
            ++i;
            SkipBlanks(raw, i);
            protectedLength = 0;
            continue;
        }
        qsizetype j = i + 1;
        while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
            ++j;
        current += FromUtf8(raw.constData() + i, j - i);
        i = j;
    }
    if (!quoted)
        ChopTrailingBlanks(current, protectedLength);
    return current;
}

// Whether a value's bytes can go back to the file as they are: on one line,
// with its quotes closed and no backslash left waiting for a character. A
// value at the very end of a damaged file may be neither, and written back
// in the middle of the file it would swallow the lines after it.
bool StaysOnItsLine(QByteArrayView raw)
{
    bool inQuotes = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (IsLineEnd(c))
            return false;
        if (c == '\\') {
            if (++i >= raw.size() || IsLineEnd(raw[i]))
                return false;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        }
    }
    return !inQuotes;
}

} // namespace

namespace {

// The slots of a new section's index.
constexpr std::size_t kInitialIndexSize = 16;

} // namespace

CSettingsFile CSettingsFile::Parse(const QByteArray& bytes)
{
    CSettingsFile file;
    file.m_source = bytes;
    const char* data = bytes.constData();
    // No more values than lines: one allocation for them all.
    file.m_entries.reserve(static_cast<std::size_t>(bytes.count('\n')) + 1);
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The section the lines belong to: none until a header or a value
    // outside any section asks for one, so that sections keep the order in
    // which they first appear.
    constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
    std::size_t current = kNoSection;
    QString currentName;
    SLine line;
    while (NextLine(bytes, pos, line)) {
        const QByteArrayView text(data + line.start, line.end - line.start);
        if (text.startsWith('[')) {
            const qsizetype close = text.indexOf(']');
            const QByteArrayView header = close < 0 ? text.sliced(1) : text.sliced(1, close - 1);
            currentName = SectionName(header.toByteArray());
            current = kNoSection;
            continue;
        }
        if (line.equals < 0)
            continue;
        qsizetype nameEnd = line.equals;
        while (nameEnd > line.start && IsBlank(bytes[nameEnd - 1]))
            --nameEnd;
        const QByteArrayView name(data + line.start, nameEnd - line.start);
        if (name.isEmpty())
            continue;
        SEntry entry;
        entry.keyStart = line.start;
        entry.keyLength = name.size();
        entry.rawStart = line.equals + 1;
        entry.rawLength = line.end - line.equals - 1;
        std::optional<QByteArray> ownRaw;
        const QByteArrayView raw(data + entry.rawStart, entry.rawLength);
        if (!StaysOnItsLine(raw)) {
            // Written again in the usual form; what is not even a text is
            // dropped rather than allowed to break the lines after it.
            QString value;
            if (!DecodeText(raw, value))
                continue;
            ownRaw = EncodeText(value);
        }
        QByteArrayView key = name;
        if (!IsPlainName(name)) {
            // Kept the way EscapeName writes it, which is how look-ups ask.
            entry.ownKey = static_cast<std::int32_t>(file.m_own.size());
            file.m_own.push_back(EscapeName(UnescapeName(name)));
            key = file.m_own.back();
        }
        if (current == kNoSection)
            current = file.SectionIndexFor(currentName);
        SSection& section = file.m_sections[current];
        const std::uint32_t hash = HashOf(key);
        const std::size_t slot = file.SlotOf(section, key, hash);
        if (section.table[slot].entry != 0) {
            // A value given twice: the later one counts, as it does for
            // QSettings.
            SEntry& earlier = file.m_entries[section.table[slot].entry - 1];
            earlier.rawStart = entry.rawStart;
            earlier.rawLength = entry.rawLength;
            if (ownRaw) {
                file.SetOwnRaw(earlier, *ownRaw);
            } else if (earlier.ownRaw >= 0) {
                file.m_own[static_cast<std::size_t>(earlier.ownRaw)].clear();
                earlier.ownRaw = -1;
            }
            continue;
        }
        if (ownRaw)
            file.SetOwnRaw(entry, *ownRaw);
        file.Append(section, slot, hash, entry);
    }
    return file;
}

std::optional<CSettingsFile> CSettingsFile::ParseText(const QByteArray& bytes)
{
    const std::optional<SByteOrderMark> mark = ByteOrderMarkOf(bytes);
    if (!mark || mark->encoding == QStringConverter::Utf8) {
        if (bytes.contains('\0'))
            return std::nullopt;
        return Parse(bytes);
    }
    // The mark goes, and no other: a second one would be a character.
    QStringDecoder decoder(mark->encoding,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(mark->size));
    if (text.contains(QChar(0)))
        return std::nullopt;
    return Parse(text.toUtf8());
}

QByteArray CSettingsFile::Serialize() const
{
    qsizetype size = 0;
    for (const SSection& section : m_sections) {
        size += section.name.size() * 6 + 4;
        for (const std::uint32_t id : section.entries) {
            const SEntry& entry = m_entries[id];
            if (!entry.removed)
                size += KeyOf(entry).size() + RawOf(entry).size() + 2;
        }
    }
    QByteArray out;
    out.reserve(size);
    bool first = true;
    for (const SSection& section : m_sections) {
        if (std::all_of(section.entries.begin(), section.entries.end(),
                        [this](std::uint32_t id) { return m_entries[id].removed; }))
            continue;
        if (!first)
            out += '\n';
        first = false;
        QByteArray header = EscapeName(section.name);
        if (header.isEmpty())
            header = kRootSection;
        else if (header.compare(kRootSection, Qt::CaseInsensitive) == 0)
            header = kEscapedRootName;
        out += '[';
        out += header;
        out += "]\n";
        for (const std::uint32_t id : section.entries) {
            const SEntry& entry = m_entries[id];
            if (entry.removed)
                continue;
            out += KeyOf(entry);
            out += '=';
            out += RawOf(entry);
            out += '\n';
        }
    }
    return out;
}

QByteArrayView CSettingsFile::KeyOf(const SEntry& entry) const
{
    if (entry.ownKey >= 0)
        return m_own[static_cast<std::size_t>(entry.ownKey)];
    return QByteArrayView(m_source.constData() + entry.keyStart, entry.keyLength);
}

QByteArrayView CSettingsFile::RawOf(const SEntry& entry) const
{
    if (entry.ownRaw >= 0)
        return m_own[static_cast<std::size_t>(entry.ownRaw)];
    return QByteArrayView(m_source.constData() + entry.rawStart, entry.rawLength);
}

void CSettingsFile::SetOwnRaw(SEntry& entry, QByteArrayView raw)
{
    if (entry.ownRaw < 0) {
        entry.ownRaw = static_cast<std::int32_t>(m_own.size());
        m_own.emplace_back();
    }
    m_own[static_cast<std::size_t>(entry.ownRaw)] = raw.toByteArray();
}

std::uint32_t CSettingsFile::HashOf(QByteArrayView key)
{
    return static_cast<std::uint32_t>(qHash(key));
}

std::size_t CSettingsFile::SlotOf(const SSection& section, QByteArrayView key, std::uint32_t hash) const
{
    const std::size_t mask = section.table.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const SSlot& held = section.table[slot];
        if (held.entry == 0 || (held.hash == hash && KeyOf(m_entries[held.entry - 1]) == key))
            return slot;
    }
}

void CSettingsFile::Append(SSection& section, std::size_t slot, std::uint32_t hash, const SEntry& entry)
{
    const auto id = static_cast<std::uint32_t>(m_entries.size());
    m_entries.push_back(entry);
    section.entries.push_back(id);
    SSlot& held = section.table[slot];
    if (held.entry == 0)
        ++section.used;
    held = SSlot { hash, id + 1 };
    if (2 * section.used <= section.table.size())
        return;
    // Twice as large, each key moved by its hash alone: keys are unique.
    std::vector<SSlot> grown(2 * section.table.size());
    const std::size_t mask = grown.size() - 1;
    for (const SSlot& moved : section.table) {
        if (moved.entry == 0)
            continue;
        std::size_t to = moved.hash & mask;
        while (grown[to].entry != 0)
            to = (to + 1) & mask;
        grown[to] = moved;
    }
    section.table = std::move(grown);
}

const CSettingsFile::SEntry* CSettingsFile::FindEntry(const SSection& section, QByteArrayView key) const
{
    const std::uint32_t held = section.table[SlotOf(section, key, HashOf(key))].entry;
    if (held == 0)
        return nullptr;
    const SEntry& entry = m_entries[held - 1];
    return entry.removed ? nullptr : &entry;
}

const CSettingsFile::SEntry* CSettingsFile::Find(const QString& section, const QString& name) const
{
    const auto found = m_sectionIndex.constFind(section);
    if (found == m_sectionIndex.cend())
        return nullptr;
    return FindEntry(m_sections[found.value()], EscapeName(name));
}

std::size_t CSettingsFile::SectionIndexFor(const QString& section)
{
    const auto found = m_sectionIndex.constFind(section);
    if (found != m_sectionIndex.cend())
        return found.value();
    m_sectionIndex.insert(section, m_sections.size());
    m_sections.push_back(SSection { section, {}, std::vector<SSlot>(kInitialIndexSize), 0 });
    return m_sections.size() - 1;
}

bool CSettingsFile::Store(const QString& section, const QString& name, QByteArrayView raw)
{
    SSection& s = m_sections[SectionIndexFor(section)];
    const QByteArray key = EscapeName(name);
    const std::uint32_t hash = HashOf(key);
    const std::size_t slot = SlotOf(s, key, hash);
    if (s.table[slot].entry != 0) {
        SEntry& entry = m_entries[s.table[slot].entry - 1];
        if (!entry.removed) {
            if (RawOf(entry) == raw)
                return false;
            SetOwnRaw(entry, raw);
            return true;
        }
    }
    // A new value, or one set again after its removal, goes at the end.
    SEntry entry;
    entry.ownKey = static_cast<std::int32_t>(m_own.size());
    m_own.push_back(key);
    SetOwnRaw(entry, raw);
    Append(s, slot, hash, entry);
    return true;
}

void CSettingsFile::RecordChange(const QString& section, const QString& name)
{
    SKey key { section, name };
    if (m_changed.contains(key))
        return;
    m_changed.insert(key, true);
    m_changes.push_back(std::move(key));
}

void CSettingsFile::MarkSaved()
{
    m_changes.clear();
    m_changed.clear();
}

bool CSettingsFile::IsChanged(const QString& section, const QString& name) const
{
    return !m_changed.isEmpty() && m_changed.contains(SKey { section, name });
}

std::optional<QByteArrayView> CSettingsFile::Raw(const QString& section, const QString& name) const
{
    const SEntry* entry = Find(section, name);
    if (!entry)
        return std::nullopt;
    return RawOf(*entry);
}

void CSettingsFile::ForEachValue(
    const std::function<void(const QString& section, const QString& name, QByteArrayView raw)>& visit) const
{
    for (const SSection& section : m_sections) {
        for (const std::uint32_t id : section.entries) {
            const SEntry& entry = m_entries[id];
            if (!entry.removed)
                visit(section.name, UnescapeName(KeyOf(entry)), RawOf(entry));
        }
    }
}

void CSettingsFile::CopyChangesTo(CSettingsFile& base) const
{
    for (const SKey& key : m_changes) {
        if (const SEntry* entry = Find(key.first, key.second)) {
            if (base.Store(key.first, key.second, RawOf(*entry)))
                base.RecordChange(key.first, key.second);
        } else {
            base.Remove(key.first, key.second);
        }
    }
}

bool CSettingsFile::Text(const QString& section, const QString& name, QString& text) const
{
    const SEntry* entry = Find(section, name);
    return entry && DecodeText(RawOf(*entry), text);
}

bool CSettingsFile::Contains(const QString& section, const QString& name) const
{
    return Find(section, name) != nullptr;
}

void CSettingsFile::SetText(const QString& section, const QString& name, const QString& text)
{
    if (!name.isEmpty() && Store(section, name, EncodeText(text)))
        RecordChange(section, name);
}

void CSettingsFile::Remove(const QString& section, const QString& name)
{
    const SEntry* found = Find(section, name);
    if (!found)
        return;
    SEntry& entry = m_entries[static_cast<std::size_t>(found - m_entries.data())];
    entry.removed = true;
    if (entry.ownRaw >= 0)
        m_own[static_cast<std::size_t>(entry.ownRaw)].clear();
    RecordChange(section, name);
}

bool CSettingsFile::DecodeText(QByteArrayView raw, QString& text)
{
    bool isList = false;
    QString value = UnescapeValue(raw, isList);
    if (isList)
        return false;
    if (value.startsWith(u'@')) {
        if (value.startsWith(QStringLiteral("@@"))) {
            value.remove(0, 1);
        } else if (value == QLatin1String(kInvalidValue)
                   || (value.endsWith(u')')
                       && std::any_of(kTypedPrefixes.begin(), kTypedPrefixes.end(),
                                      [&value](const char* prefix) {
                                          return value.startsWith(QLatin1String(prefix));
                                      }))) {
            return false;
        }
    }
    text = value;
    return true;
}

QByteArray CSettingsFile::EncodeText(const QString& text)
{
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    QByteArray out;
    out.reserve(value.size() + 2);
    bool needsQuotes = false;
    // After \xHH or \0 a hex digit would be read as part of the escape, so
    // it is escaped too.
    bool escapeHexDigit = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeHexDigit && c < 0x80 && HexValue(static_cast<char>(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0': out += "\\0"; escapeHexDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c <= 0x1F || c == kByteOrderMark) {
                // (QSettings would drop a byte-order mark written as such.)
                out += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                // Beyond ASCII nothing needs an escape: the whole run goes
                // as UTF-8 at once (surrogate pairs stay within it).
                qsizetype end = i + 1;
                while (end < value.size() && value.at(end).unicode() >= 0x80)
                    ++end;
                out += QStringView(value).mid(i, end - i).toUtf8();
                i = end - 1;
            }
            break;
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}
