#pragma once

#include <functional>

// Whether the system has a default printer, and its vertical resolution.
//
// Asking the print service can take long, or hang where its port drops
// packets, so nothing asks while the program starts or makes a new chart:
// the first command that needs the answer (printing, print preview, print
// setup, page setup, a settings sheet with printer fonts) asks, and the
// answer is kept. The printing commands ask again each time they start, so a
// printer installed or removed meanwhile is noticed there.
struct SDefaultPrinter {
    bool exists = false;
    int dotsPerInchY = 0; // 0 without a printer
};

using DefaultPrinterProbe = std::function<SDefaultPrinter()>;

// The answer kept, asked for the first time when there is none yet.
const SDefaultPrinter& DefaultPrinter();
// Asks again and keeps the new answer.
const SDefaultPrinter& ProbeDefaultPrinterAgain();

// How the print service is asked (by default through Qt's printer
// information); tests put in their own. Forgets the kept answer and returns
// the probe that was in place; an empty function restores the default.
DefaultPrinterProbe SetDefaultPrinterProbe(DefaultPrinterProbe probe);
// How many times the print service was asked in this run.
int DefaultPrinterProbeCount();
