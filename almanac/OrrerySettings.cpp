/*
 * Loads and saves the orrery window's options and placement in the section kSection through
 * CRegistryKey. Loading starts from the struct's built-in values and reads each stored value over
 * them, keeping the built-in value where the stored one is missing or out of range. Saving writes
 * each switch and index as an integer, and writes the rectangle only when it is valid. FitsAScreen
 * lets the caller check a restored rectangle against the screens before using it.
 */
#include "OrrerySettings.h"

#include "RegistryKey.h"

namespace {

const QString kSection = QStringLiteral("Orrery");
// Names in row order 0 to 9, matching the include array.
const char* const kIncludeNames[10] = {
    "Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto",
};

// Each value is read over its built-in one, the one the window writes back
// at its close when the user left it: written back, it is then no change of
// this instance's own (see CRegistryKey::ReadOrDefault), and what another
// instance of the program saved meanwhile stays. A stored value out of range
// is not taken; the built-in one stays.
void ReadSwitch(const CRegistryKey& key, const char* name, bool& value)
{
    // Starts from the current value so a missing entry keeps it; only 0 or 1 is taken, so a stored
    // 2 leaves the built-in value.
    int stored = value ? 1 : 0;
    if (key.ReadOrDefault(QString::fromLatin1(name), stored) && (stored == 0 || stored == 1))
        value = stored == 1;
}

void ReadIndex(const CRegistryKey& key, const char* name, int& value)
{
    int stored = value;
    // -1 stands for no choice, so anything below it is refused.
    if (key.ReadOrDefault(QString::fromLatin1(name), stored) && stored >= -1)
        value = stored;
}

} // namespace

SOrrerySettings LoadOrrerySettings()
{
    SOrrerySettings settings;
    CRegistryKey key;
    // Without a key, the built-in settings are returned unchanged.
    if (!CreateRegistryKey(key, kSection))
        return settings;
    for (std::size_t i = 0; i < settings.include.size(); ++i)
        ReadSwitch(key, kIncludeNames[i], settings.include[i]);
    ReadSwitch(key, "Asteroid", settings.asteroid);
    ReadSwitch(key, "Comet", settings.comet);
    ReadSwitch(key, "Axes", settings.axes);
    ReadSwitch(key, "Orbits", settings.orbits);
    ReadSwitch(key, "Labels", settings.labels);
    ReadIndex(key, "AsteroidIndex", settings.asteroidIndex);
    ReadIndex(key, "CometIndex", settings.cometIndex);
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // The rectangle is taken only when all four edges read and span a positive width and height;
    // otherwise it stays as built in.
    if (key.Read(QStringLiteral("Left"), left) && key.Read(QStringLiteral("Top"), top)
        && key.Read(QStringLiteral("Right"), right) && key.Read(QStringLiteral("Bottom"), bottom)
        && right > left && bottom > top)
        settings.rect = QRect(QPoint(left, top), QSize(right - left, bottom - top));
    return settings;
}

void SaveOrrerySettings(const SOrrerySettings& settings)
{
    CRegistryKey key;
    if (!CreateRegistryKey(key, kSection))
        return;
    for (std::size_t i = 0; i < settings.include.size(); ++i)
        key.Write(QString::fromLatin1(kIncludeNames[i]), settings.include[i] ? 1 : 0);
    key.Write(QStringLiteral("Asteroid"), settings.asteroid ? 1 : 0);
    key.Write(QStringLiteral("Comet"), settings.comet ? 1 : 0);
    key.Write(QStringLiteral("Axes"), settings.axes ? 1 : 0);
    key.Write(QStringLiteral("Orbits"), settings.orbits ? 1 : 0);
    key.Write(QStringLiteral("Labels"), settings.labels ? 1 : 0);
    key.Write(QStringLiteral("AsteroidIndex"), settings.asteroidIndex);
    key.Write(QStringLiteral("CometIndex"), settings.cometIndex);
    if (settings.rect.isValid()) {
        key.Write(QStringLiteral("Left"), settings.rect.left());
        key.Write(QStringLiteral("Top"), settings.rect.top());
        // Right and bottom are written as left + width and top + height, not QRect::right(), which
        // is one less; this matches the load's right − left width, so the rectangle loads back the
        // same size.
        key.Write(QStringLiteral("Right"), settings.rect.left() + settings.rect.width());
        key.Write(QStringLiteral("Bottom"), settings.rect.top() + settings.rect.height());
    }
}

bool FitsAScreen(const QRect& rect, const QList<QRect>& screens, const QSize& minimum)
{
    // An invalid rectangle, or one smaller than the minimum in either direction, never fits.
    if (!rect.isValid() || rect.width() < minimum.width() || rect.height() < minimum.height())
        return false;
    // The rectangle must lie wholly within a single screen; one straddling two screens returns
    // false.
    for (const QRect& screen : screens)
        if (screen.contains(rect))
            return true;
    return false;
}
