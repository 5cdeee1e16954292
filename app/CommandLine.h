#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line: open a map, print one,
// or register or remove the map file type. The map's path is the first word
// that is not an option. Options begin with "/" or "-" and are recognised by
// name without regard to case ("/p", "-pt", "/Register" ...), so that a path
// beginning with "/" stays a path. Printing is also asked for the usual way
// on this system: "--print MAP" (the default printer, or where the print
// dialog says when there is none) and "--print-to MAP PRINTER".
//
// A word that begins with "-" and names none of the options ("--help",
// "-x") is set aside, not taken for a map, and the program starts as without
// it; a map whose name begins with "-" is named as "./-x", or after "--",
// which ends the options: every word after it is a map's path or a printer.
struct SCommandLineInfo {
    enum class Command {
        FileNew,       // no map named: start with a new map
        FileOpen,      // open m_fileName
        FilePrint,     // "p", "--print": print m_fileName on the default printer, then end
        FilePrintTo,   // "pt", "--print-to": print m_fileName on m_printerName, then end
        AppRegister,   // "register", "regserver": register the file type, then end
        AppUnregister, // "unregister", "unregserver": remove it, then end
    };
    Command m_shellCommand = Command::FileNew;
    QString m_fileName;
    QString m_printerName;
    QString m_driverName;
    QString m_portName;
    // The words taken for options that the program does not know, in their
    // order on the command line.
    QStringList m_unknownOptions;
};

// Reads the arguments after the program's name (`arguments` includes it, as
// QCoreApplication::arguments() gives them).
SCommandLineInfo ParseCommandLine(const QStringList& arguments);
