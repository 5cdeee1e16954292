#pragma once

#include <QString>

// Where the program's shipped data and the user's own files live. Both paths
// end with a '/'.

// The data root that holds "Data/" and "Sample Maps/": $ORBELUNE_DATA when set,
// else the folder of the executable when it holds "Data/", else the installed
// share folder.
QString GetProgramFolder();

// The user's folder, Documents + "Orbelune 5/", holding the user's catalogues,
// locations and sample charts.
QString GetUserFolder();
