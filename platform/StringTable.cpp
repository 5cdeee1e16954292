#include "StringTable.h"

#include <QFile>
#include <QHash>

namespace {

// Loaded on first use; the table never changes while the program runs.
const QHash<int, QString>& Table()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> entries;
        QFile file(QStringLiteral(":/strings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return entries;
        const QString all = QString::fromUtf8(file.readAll());
        for (const QString& line : all.split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype tab = line.indexOf(u'\t');
            if (tab <= 0)
                continue;
            bool ok = false;
            const int id = line.left(tab).toInt(&ok);
            if (ok)
                entries.insert(id, UnescapeResourceText(line.mid(tab + 1)));
        }
        return entries;
    }();
    return table;
}

} // namespace

QString UnescapeResourceText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else
            out += next;
    }
    return out;
}

QString LoadString(int id)
{
    return Table().value(id);
}

QString FormatString(int id, const QStringList& args)
{
    const QString pattern = LoadString(id);
    QString out;
    out.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size()
            && (pattern[i + 1] == u's' || pattern[i + 1] == u'd') && next < args.size()) {
            out += args[next++];
            ++i;
        } else if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9'
                   && pattern[i + 1].unicode() - u'1' < args.size()) {
            // The framework's numbered placeholders ("between %1 and %2").
            out += args[pattern[i + 1].unicode() - u'1'];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
