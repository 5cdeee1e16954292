#include "CommandResources.h"

#include "StringTable.h"

#include <QStringList>

#include <set>

namespace {

constexpr int kCommandFields = 6;
const QString kNone = QStringLiteral("-");

bool Fail(QString* error, int line, const QString& reason)
{
    if (error)
        *error = QStringLiteral("line %1: %2").arg(line).arg(reason);
    return false;
}

bool IsSkipped(const QString& line)
{
    return line.isEmpty() || line.startsWith(u'#');
}

bool ParseKind(const QString& field, SCommandInfo& info)
{
    if (field == kNone)
        info.kind = CommandKind::Plain;
    else if (field == QStringLiteral("check"))
        info.kind = CommandKind::Check;
    else if (field.startsWith(QStringLiteral("radio:")) && field.size() > 6) {
        info.kind = CommandKind::Radio;
        info.group = field.mid(6);
    } else
        return false;
    return true;
}

bool ParseKeys(const QString& field, QList<QKeySequence>& keys)
{
    keys.clear();
    if (field == kNone)
        return true;
    for (const QString& part : field.split(QStringLiteral("; "))) {
        const QKeySequence key = QKeySequence::fromString(part.trimmed(), QKeySequence::PortableText);
        if (key.isEmpty() || key[0].key() == Qt::Key_unknown)
            return false;
        keys.append(key);
    }
    return true;
}

// One line of the menu file, as a word and the rest.
struct SMenuLine {
    QString word;
    QString rest;
};

SMenuLine SplitMenuLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank < 0)
        return { trimmed, QString() };
    return { trimmed.left(blank), trimmed.mid(blank + 1).trimmed() };
}

bool ParseCommands(const QString& text, std::vector<SCommandInfo>& commands, QString* error, bool withKeys)
{
    std::vector<SCommandInfo> parsed;
    std::set<int> seen;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        const QString line = lines[n];
        if (IsSkipped(line))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != kCommandFields)
            return Fail(error, lineNumber, QStringLiteral("%1 fields, not %2").arg(fields.size()).arg(kCommandFields));
        SCommandInfo info;
        bool ok = false;
        info.id = fields[0].toInt(&ok);
        if (!ok || info.id <= 0)
            return Fail(error, lineNumber, QStringLiteral("bad command id"));
        if (!seen.insert(info.id).second)
            return Fail(error, lineNumber, QStringLiteral("command %1 given twice").arg(info.id));
        if (!ParseKind(fields[1], info))
            return Fail(error, lineNumber, QStringLiteral("bad kind \"%1\"").arg(fields[1]));
        if (withKeys && !ParseKeys(fields[2], info.keys))
            return Fail(error, lineNumber, QStringLiteral("bad keys \"%1\"").arg(fields[2]));
        info.icon = fields[3] == kNone ? QString() : fields[3];
        info.text = UnescapeResourceText(fields[4]);
        if (info.text.isEmpty())
            return Fail(error, lineNumber, QStringLiteral("no text"));
        if (fields[5] != kNone) {
            const QString prompt = UnescapeResourceText(fields[5]);
            info.prompt = prompt.section(u'\n', 0, 0);
            info.tip = prompt.section(u'\n', 1);
        }
        if (info.tip.isEmpty())
            info.tip = PlainMenuText(info.text);
        parsed.push_back(std::move(info));
    }
    commands = std::move(parsed);
    return true;
}

} // namespace

bool ParseCommandTable(const QString& text, std::vector<SCommandInfo>& commands, QString* error)
{
    return ParseCommands(text, commands, error, true);
}

bool ParseCommandTableWithoutKeys(const QString& text, std::vector<SCommandInfo>& commands, QString* error)
{
    return ParseCommands(text, commands, error, false);
}

bool ParseMenuResources(const QString& text, std::vector<SMenuResource>& menus, QString* error)
{
    std::vector<SMenuResource> parsed;
    // The entry lists being filled: the resource's, then each open popup's.
    std::vector<std::vector<SMenuItem>*> open;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n) + 1;
        const QString trimmed = lines[n].trimmed();
        if (IsSkipped(trimmed))
            continue;
        const SMenuLine line = SplitMenuLine(trimmed);
        if (line.word == QStringLiteral("menu") || line.word == QStringLiteral("toolbar")) {
            if (!open.empty())
                return Fail(error, lineNumber, QStringLiteral("\"%1\" inside another menu").arg(line.word));
            SMenuResource resource;
            resource.kind = line.word == QStringLiteral("menu") ? SMenuResource::Kind::Menu
                                                               : SMenuResource::Kind::ToolBar;
            const SMenuLine idAndTitle = SplitMenuLine(line.rest);
            bool ok = false;
            resource.id = idAndTitle.word.toInt(&ok);
            if (!ok || resource.id <= 0)
                return Fail(error, lineNumber, QStringLiteral("bad menu id"));
            resource.title = idAndTitle.rest;
            parsed.push_back(std::move(resource));
            open.push_back(&parsed.back().items);
        } else if (line.word == QStringLiteral("end")) {
            if (open.empty())
                return Fail(error, lineNumber, QStringLiteral("\"end\" without a menu"));
            open.pop_back();
        } else if (open.empty()) {
            return Fail(error, lineNumber, QStringLiteral("entry outside a menu"));
        } else if (line.word == QStringLiteral("popup")) {
            if (parsed.back().kind == SMenuResource::Kind::ToolBar)
                return Fail(error, lineNumber, QStringLiteral("a toolbar holds no popup"));
            SMenuItem popup;
            popup.kind = SMenuItem::Kind::Popup;
            popup.title = line.rest;
            open.back()->push_back(std::move(popup));
            open.push_back(&open.back()->back().items);
        } else if (line.word == QStringLiteral("-") && line.rest.isEmpty()) {
            SMenuItem separator;
            separator.kind = SMenuItem::Kind::Separator;
            open.back()->push_back(separator);
        } else {
            SMenuItem item;
            bool ok = false;
            item.id = line.word.toInt(&ok);
            if (!ok || item.id <= 0 || !line.rest.isEmpty())
                return Fail(error, lineNumber, QStringLiteral("bad entry \"%1\"").arg(trimmed));
            open.back()->push_back(item);
        }
    }
    if (!open.empty())
        return Fail(error, static_cast<int>(lines.size()), QStringLiteral("missing \"end\""));
    menus = std::move(parsed);
    return true;
}

QString PlainMenuText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&')
                plain += text[++i];
            continue;
        }
        plain += text[i];
    }
    while (plain.endsWith(u'.'))
        plain.chop(1);
    return plain;
}
