#include "PrinterProbe.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <optional>
#include <utility>

namespace {

SDefaultPrinter AskPrintService()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {};
    QPrinter printer(info, QPrinter::HighResolution);
    return {true, printer.logicalDpiY()};
}

// The probe and its last answer; the user-interface thread alone uses them.
struct SProbeState {
    DefaultPrinterProbe probe;
    std::optional<SDefaultPrinter> answer;
    int count = 0;
};

SProbeState& State()
{
    static SProbeState state;
    return state;
}

} // namespace

const SDefaultPrinter& DefaultPrinter()
{
    SProbeState& state = State();
    if (!state.answer)
        return ProbeDefaultPrinterAgain();
    return *state.answer;
}

const SDefaultPrinter& ProbeDefaultPrinterAgain()
{
    SProbeState& state = State();
    ++state.count;
    state.answer = state.probe ? state.probe() : AskPrintService();
    return *state.answer;
}

DefaultPrinterProbe SetDefaultPrinterProbe(DefaultPrinterProbe probe)
{
    SProbeState& state = State();
    state.answer.reset();
    return std::exchange(state.probe, std::move(probe));
}

int DefaultPrinterProbeCount()
{
    return State().count;
}
