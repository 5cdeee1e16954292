#include "CommandLine.h"

namespace {

// The option's name without its "/" or "-", lower-cased; empty when the word
// is not one of the options.
QString OptionName(const QString& word)
{
    if (word.size() < 2 || (word[0] != u'/' && word[0] != u'-'))
        return QString();
    const QString name = word.mid(1).toLower();
    static const QStringList kOptions = {
        QStringLiteral("p"), QStringLiteral("pt"), QStringLiteral("-print"), QStringLiteral("-print-to"),
        QStringLiteral("dde"),
        QStringLiteral("register"), QStringLiteral("regserver"),
        QStringLiteral("unregister"), QStringLiteral("unregserver"),
        QStringLiteral("embedding"), QStringLiteral("automation"),
    };
    return kOptions.contains(name) ? name : QString();
}

} // namespace

SCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    using Command = SCommandLineInfo::Command;
    SCommandLineInfo info;
    bool print = false;
    bool printTo = false;
    // The printer, driver and port that follow the map's name after "pt".
    int printToFields = 0;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        const bool optionShaped = !optionsEnded && word.size() > 1 && word[0] == u'-';
        const QString option = optionsEnded ? QString() : OptionName(word);
        if (optionShaped && word == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (optionShaped && option.isEmpty()) {
            info.m_unknownOptions.append(word);
        } else if (option == QStringLiteral("p") || option == QStringLiteral("-print")) {
            print = true;
        } else if (option == QStringLiteral("pt") || option == QStringLiteral("-print-to")) {
            printTo = true;
        } else if (option == QStringLiteral("register") || option == QStringLiteral("regserver")) {
            info.m_shellCommand = Command::AppRegister;
        } else if (option == QStringLiteral("unregister") || option == QStringLiteral("unregserver")) {
            info.m_shellCommand = Command::AppUnregister;
        } else if (!option.isEmpty()) {
            // The shell's DDE and automation starts need nothing beyond a normal start.
        } else if (info.m_fileName.isEmpty()) {
            info.m_fileName = word;
        } else if (printTo && printToFields < 3) {
            QString* fields[] = {&info.m_printerName, &info.m_driverName, &info.m_portName};
            *fields[printToFields++] = word;
        }
    }
    if (info.m_shellCommand == Command::AppRegister || info.m_shellCommand == Command::AppUnregister)
        return info;
    if (info.m_fileName.isEmpty())
        info.m_shellCommand = Command::FileNew;
    else if (printTo)
        info.m_shellCommand = Command::FilePrintTo;
    else if (print)
        info.m_shellCommand = Command::FilePrint;
    else
        info.m_shellCommand = Command::FileOpen;
    return info;
}
