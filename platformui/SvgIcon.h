#pragma once

#include <QIcon>
#include <QStringList>

// Icons drawn from the program's SVG pictures. Each picture is read once per
// run and shared by every icon of it; reading it is what costs, not drawing
// it. (Qt's own SVG icon engine reads a file once to check it when the icon
// is made and again for its first picture.)

// An icon of the SVG file at `path` (a resource such as ":/icons/open.svg").
// Nothing is read until a picture of it is asked for; a file that cannot be
// read gives a null icon.
QIcon SvgIcon(const QString& path);

// Reads the SVG files of `paths` for the icons, on any thread: the start
// reads the command icons on a thread of its own while the window is built.
void PrepareSvgIcons(const QStringList& paths);
