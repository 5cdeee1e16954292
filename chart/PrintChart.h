#pragma once

class COrbeluneView;
class QPrinter;

// Prints the chart on one page of `printer` (a printer, a PDF file or the
// preview's page): the page layout with its panels around a chart drawn at
// the printer's own resolution, in the printer colours and fonts. Afterwards
// the screen chart is rendered again, so that the hit tests and the pointer
// answer for the window and not for the page. False when the printer cannot
// be started (a PDF file that cannot be written, a printer that refuses).
bool PrintChart(COrbeluneView& view, QPrinter& printer);
