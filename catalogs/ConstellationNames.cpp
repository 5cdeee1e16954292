/*
 * Maps each ConstellationIndex to its Latin name, IAU abbreviation and Latin genitive through one
 * table of 89 rows in index order, and marks the twelve zodiac constellations. The three getters
 * check the index against the table size before reading a row and return an empty QString
 * otherwise. IsZodiacConstellation searches a short list of indices instead of the table, so it
 * needs no range check.
 */
#include "ConstellationNames.h"

#include <algorithm>
#include <array>

namespace {

// One row of the table. All three pointers refer to string literals, which live for the whole
// program.
struct SConstellationText {
    // The full Latin name, which can be two or three words, as in "Canes Venatici" or "Triangulum
    // Australe".
    const char* name;
    // The IAU abbreviation is three letters, mixed case where the IAU uses capitals. Serpens Caput
    // and Serpens Cauda both carry "Ser".
    const char* abbreviation;
    // The Latin genitive, as used in star names. It can match the name, as with "Camelopardalis"
    // and "Puppis".
    const char* genitive;
};

// The IAU abbreviations and genitives, spelled without the diaeresis of
// "Bootes" and with the IAU's capitals ("CVn", "UMa").
constexpr std::array<SConstellationText, kConstellationCount> kConstellations = {{
    {"Andromeda", "And", "Andromedae"}, // 0
    {"Antlia", "Ant", "Antliae"}, // 1
    {"Apus", "Aps", "Apodis"}, // 2
    {"Aquarius", "Aqr", "Aquarii"}, // 3
    {"Aquila", "Aql", "Aquilae"}, // 4
    {"Ara", "Ara", "Arae"}, // 5
    {"Aries", "Ari", "Arietis"}, // 6
    {"Auriga", "Aur", "Aurigae"}, // 7
    {"Bootes", "Boo", "Bootis"}, // 8
    {"Caelum", "Cae", "Caeli"}, // 9
    {"Camelopardalis", "Cam", "Camelopardalis"}, // 10
    {"Cancer", "Cnc", "Cancri"}, // 11
    {"Canes Venatici", "CVn", "Canum Venaticorum"}, // 12
    {"Canis Major", "CMa", "Canis Majoris"}, // 13
    {"Canis Minor", "CMi", "Canis Minoris"}, // 14
    {"Capricornus", "Cap", "Capricorni"}, // 15
    {"Carina", "Car", "Carinae"}, // 16
    {"Cassiopeia", "Cas", "Cassiopeiae"}, // 17
    {"Centaurus", "Cen", "Centauri"}, // 18
    {"Cepheus", "Cep", "Cephei"}, // 19
    {"Cetus", "Cet", "Ceti"}, // 20
    {"Chamaeleon", "Cha", "Chamaeleontis"}, // 21
    {"Circinus", "Cir", "Circini"}, // 22
    {"Columba", "Col", "Columbae"}, // 23
    {"Coma Berenices", "Com", "Comae Berenices"}, // 24
    {"Corona Australis", "CrA", "Coronae Australis"}, // 25
    {"Corona Borealis", "CrB", "Coronae Borealis"}, // 26
    {"Corvus", "Crv", "Corvi"}, // 27
    {"Crater", "Crt", "Crateris"}, // 28
    {"Crux", "Cru", "Crucis"}, // 29
    {"Cygnus", "Cyg", "Cygni"}, // 30
    {"Delphinus", "Del", "Delphini"}, // 31
    {"Dorado", "Dor", "Doradus"}, // 32
    {"Draco", "Dra", "Draconis"}, // 33
    {"Equuleus", "Equ", "Equulei"}, // 34
    {"Eridanus", "Eri", "Eridani"}, // 35
    {"Fornax", "For", "Fornacis"}, // 36
    {"Gemini", "Gem", "Geminorum"}, // 37
    {"Grus", "Gru", "Gruis"}, // 38
    {"Hercules", "Her", "Herculis"}, // 39
    {"Horologium", "Hor", "Horologii"}, // 40
    {"Hydra", "Hya", "Hydrae"}, // 41
    {"Hydrus", "Hyi", "Hydri"}, // 42
    {"Indus", "Ind", "Indi"}, // 43
    {"Lacerta", "Lac", "Lacertae"}, // 44
    {"Leo", "Leo", "Leonis"}, // 45
    {"Leo Minor", "LMi", "Leonis Minoris"}, // 46
    {"Lepus", "Lep", "Leporis"}, // 47
    {"Libra", "Lib", "Librae"}, // 48
    {"Lupus", "Lup", "Lupi"}, // 49
    {"Lynx", "Lyn", "Lyncis"}, // 50
    {"Lyra", "Lyr", "Lyrae"}, // 51
    {"Mensa", "Men", "Mensae"}, // 52
    {"Microscopium", "Mic", "Microscopii"}, // 53
    {"Monoceros", "Mon", "Monocerotis"}, // 54
    {"Musca", "Mus", "Muscae"}, // 55
    {"Norma", "Nor", "Normae"}, // 56
    {"Octans", "Oct", "Octantis"}, // 57
    {"Ophiuchus", "Oph", "Ophiuchi"}, // 58
    {"Orion", "Ori", "Orionis"}, // 59
    {"Pavo", "Pav", "Pavonis"}, // 60
    {"Pegasus", "Peg", "Pegasi"}, // 61
    {"Perseus", "Per", "Persei"}, // 62
    {"Phoenix", "Phe", "Phoenicis"}, // 63
    {"Pictor", "Pic", "Pictoris"}, // 64
    {"Pisces", "Psc", "Piscium"}, // 65
    {"Piscis Austrinus", "PsA", "Piscis Austrini"}, // 66
    {"Puppis", "Pup", "Puppis"}, // 67
    {"Pyxis", "Pyx", "Pyxidis"}, // 68
    {"Reticulum", "Ret", "Reticuli"}, // 69
    {"Sagitta", "Sge", "Sagittae"}, // 70
    {"Sagittarius", "Sgr", "Sagittarii"}, // 71
    {"Scorpius", "Sco", "Scorpii"}, // 72
    {"Sculptor", "Scl", "Sculptoris"}, // 73
    {"Scutum", "Sct", "Scuti"}, // 74
    {"Serpens Caput", "Ser", "Serpentis"}, // 75
    {"Serpens Cauda", "Ser", "Serpentis"}, // 76
    {"Sextans", "Sex", "Sextantis"}, // 77
    {"Taurus", "Tau", "Tauri"}, // 78
    {"Telescopium", "Tel", "Telescopii"}, // 79
    {"Triangulum", "Tri", "Trianguli"}, // 80
    {"Triangulum Australe", "TrA", "Trianguli Australis"}, // 81
    {"Tucana", "Tuc", "Tucanae"}, // 82
    {"Ursa Major", "UMa", "Ursae Majoris"}, // 83
    {"Ursa Minor", "UMi", "Ursae Minoris"}, // 84
    {"Vela", "Vel", "Velorum"}, // 85
    {"Virgo", "Vir", "Virginis"}, // 86
    {"Volans", "Vol", "Volantis"}, // 87
    {"Vulpecula", "Vul", "Vulpeculae"}, // 88
}};

// Indices into kConstellations in ascending order: Aquarius, Aries, Cancer, Capricornus, Gemini,
// Leo, Libra, Pisces, Sagittarius, Scorpius, Taurus and Virgo. Ophiuchus (58) and both parts of
// Serpens are absent.
constexpr std::array<int, 12> kZodiac = {3, 6, 11, 15, 37, 45, 48, 65, 71, 72, 78, 86};

// Accepts 0 to 88. For example, -1 and 89 are both rejected, so no getter reads past the table.
bool IsValid(int index)
{
    return index >= 0 && index < kConstellationCount;
}

} // namespace

QString GetConstellationName(int index)
{
    // The table text is plain ASCII, "Bootes" included, so the Latin-1 conversion gives exactly
    // the stored letters.
    return IsValid(index) ? QString::fromLatin1(kConstellations[static_cast<std::size_t>(index)].name) : QString();
}

QString GetConstellationAbbrev(int index)
{
    // Indices 75 and 76 both give "Ser"; only the name tells the two parts of Serpens apart.
    return IsValid(index) ? QString::fromLatin1(kConstellations[static_cast<std::size_t>(index)].abbreviation) : QString();
}

QString GetConstellationGenitive(int index)
{
    return IsValid(index) ? QString::fromLatin1(kConstellations[static_cast<std::size_t>(index)].genitive) : QString();
}

bool IsZodiacConstellation(int index)
{
    // Any index, in range or not, just fails to match. A linear search over 12 entries is enough.
    return std::find(kZodiac.begin(), kZodiac.end(), index) != kZodiac.end();
}
