#include "AsteroidCatalog.h"

#include "Constants.h"
#include "DateTime.h"
#include "ApparentPlace.h"
#include "Orbit.h"
#include "TextFile.h"
#include "CatalogFile.h"
#include "UserFolder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// An orbit needs 0 <= e < 1 and a > 0 here; these are the nearest values
// the file's columns can hold ("%9.7f" for e, "%11.7f" for a).
constexpr double kMaxEccentricity = 0.9999999;
constexpr double kMinSemiMajorAxis = 0.0000001;

// Largest value a packed digit can carry ("Z").
constexpr int kMaxPackedDigit = 35;
static_assert(kMaxPackedEpochYear == 100 * kMaxPackedDigit + 99, "the century is one packed digit");

// Name columns: the published layout's readable designation.
constexpr int kNameFirst = 167;
constexpr int kNameLast = 194;

// The columns the reader takes, in the order of the line.
constexpr SColumnRange kAbsoluteMagnitude { 9, 13 };
constexpr SColumnRange kSlope { 15, 19 };
constexpr SColumnRange kEpoch { 21, 25 };
constexpr SColumnRange kMeanAnomaly { 27, 35 };
constexpr SColumnRange kPerihelionArg { 38, 46 };
constexpr SColumnRange kNode { 49, 57 };
constexpr SColumnRange kInclination { 60, 68 };
constexpr SColumnRange kEccentricity { 71, 79 };
constexpr SColumnRange kSemiMajorAxis { 93, 103 };
constexpr SColumnRange kName { kNameFirst, kNameLast };
constexpr SColumnRange kReadColumns[] = {
    kAbsoluteMagnitude, kSlope,       kEpoch,        kMeanAnomaly,   kPerihelionArg,
    kNode,              kInclination, kEccentricity, kSemiMajorAxis, kName,
};
// The orbital elements, which a line must hold as numbers.
constexpr SColumnRange kElements[] = {
    kMeanAnomaly, kPerihelionArg, kNode, kInclination, kEccentricity, kSemiMajorAxis,
};
// The blank columns between the fields the reader takes, as the published
// layout and the writer leave them.
constexpr SColumnRange kGaps[] = {
    { 8, 8 },   { 14, 14 }, { 20, 20 }, { 26, 26 }, { 36, 37 },
    { 47, 48 }, { 58, 59 }, { 69, 70 }, { 80, 80 }, { 92, 92 },
};

// The phase angle up to which the H, G law holds, degrees.
constexpr double kMaxHgPhaseAngle = 120.0;

int DecodePackedDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 0;
}

char EncodePackedDigit(int value)
{
    value = std::clamp(value, 0, kMaxPackedDigit);
    return static_cast<char>(value <= 9 ? '0' + value : 'A' + value - 10);
}

QByteArray ColumnsOf(const QByteArray& line, SColumnRange range)
{
    return Columns(line, range.first, range.last);
}

double Number(const QByteArray& line, SColumnRange range)
{
    return ToDouble(ColumnsOf(line, range));
}

bool IsPackedDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

} // namespace

void UnpackEpoch(const QByteArray& packed, int& year, int& month, int& day)
{
    const QByteArray epoch = packed.leftJustified(5, ' ');
    year = 100 * DecodePackedDigit(epoch[0]) + ToInt(epoch.mid(1, 2));
    month = DecodePackedDigit(epoch[3]);
    day = DecodePackedDigit(epoch[4]);
}

bool CanPackEpoch(int year, int month, int day)
{
    return year >= 0 && year <= kMaxPackedEpochYear && month >= 0 && month <= kMaxPackedDigit && day >= 0
        && day <= kMaxPackedDigit;
}

QByteArray PackEpoch(int year, int month, int day)
{
    if (!CanPackEpoch(year, month, day))
        return QByteArray();
    return EncodePackedDigit(year / 100) + FormatC("%02d", year % 100) + EncodePackedDigit(month)
        + EncodePackedDigit(day);
}

CAsteroidElems ParseAsteroidLine(const QByteArray& fileLine)
{
    const QByteArray line = NulsAsBlanks(fileLine);
    CAsteroidElems record;
    record.m_absoluteMagnitude = Number(line, kAbsoluteMagnitude);
    record.m_slope = Number(line, kSlope);
    UnpackEpoch(ColumnsOf(line, kEpoch), record.m_epochYear, record.m_epochMonth, record.m_epochDay);
    record.m_meanAnomaly = Number(line, kMeanAnomaly);
    record.m_perihelionArg = Number(line, kPerihelionArg);
    record.m_node = Number(line, kNode);
    record.m_inclination = Number(line, kInclination);
    record.m_eccentricity = std::clamp(Number(line, kEccentricity), 0.0, kMaxEccentricity);
    record.m_semiMajorAxis = std::max(Number(line, kSemiMajorAxis), kMinSemiMajorAxis);
    record.m_name = DecodeAnsi(ColumnsOf(line, kName)).trimmed();
    record.m_epoch = CDateTime{ CDateTime::kUniversal, record.m_epochYear, record.m_epochMonth,
                                record.m_epochDay, 0, 0, 0 }
                         .GetJulianDate();
    record.m_fileLine = fileLine;
    return record;
}

bool IsAsteroidLine(const QByteArray& fileLine)
{
    const QByteArray line = NulsAsBlanks(fileLine);
    if (line.size() < kSemiMajorAxis.last || !AreBlankColumns(line, kGaps))
        return false;
    const QByteArray epoch = ColumnsOf(line, kEpoch);
    return std::all_of(std::begin(kElements), std::end(kElements),
                       [&line](SColumnRange range) { return IsNumberField(ColumnsOf(line, range)); })
        && IsNumberOrBlankField(ColumnsOf(line, kAbsoluteMagnitude))
        && IsNumberOrBlankField(ColumnsOf(line, kSlope)) && IsPackedDigit(epoch[0])
        && IsIntegerField(epoch.mid(1, 2)) && IsPackedDigit(epoch[3]) && IsPackedDigit(epoch[4]);
}

QByteArray FormatAsteroidLine(const CAsteroidElems& record)
{
    const QByteArray epoch = PackEpoch(record.m_epochYear, record.m_epochMonth, record.m_epochDay);
    if (epoch.isEmpty())
        return QByteArray();
    return FormatC("        %5.2f %5.2f %c%02d%c%c %9.5f  %9.5f  %9.5f  %9.5f  %9.7f             "
                   "%11.7f                                                               %s",
                   FitFixed(record.m_absoluteMagnitude, 5, 2), FitFixed(record.m_slope, 5, 2),
                   epoch[0], ToInt(epoch.mid(1, 2)), epoch[3], epoch[4],
                   FitFixed(record.m_meanAnomaly, 9, 5), FitFixed(record.m_perihelionArg, 9, 5),
                   FitFixed(record.m_node, 9, 5), FitFixed(record.m_inclination, 9, 5),
                   FitFixed(record.m_eccentricity, 9, 7), FitFixed(record.m_semiMajorAxis, 11, 7),
                   EncodeAnsi(record.m_name, kNameLast - kNameFirst + 1).constData());
}

QByteArray AsteroidLineToWrite(const CAsteroidElems& record)
{
    if (!record.m_fileLine.isEmpty() && ParseAsteroidLine(record.m_fileLine) == record)
        return record.m_fileLine;
    const QByteArray formatted = FormatAsteroidLine(record);
    if (formatted.isEmpty())
        return QByteArray();
    return KeepUnreadColumns(formatted, record.m_fileLine, kReadColumns);
}

double AsteroidMagnitude(double h, double g, double r, double delta, double phaseAngle)
{
    r = std::max(r, kNearZero);
    delta = std::max(delta, kNearZero);
    if (phaseAngle > kMaxHgPhaseAngle)
        return h + 5.0 * std::log10(delta) + 2.5 * g * std::log10(r);

    // The powers of t through one logarithm (t = 0 gives exp(-inf) = 0), and
    // the two logarithms of the law as one: the update takes this for every
    // asteroid.
    const double logT = std::log(std::tan(0.5 * std::abs(phaseAngle) * kDegToRad));
    const double phi1 = std::exp(-3.33 * std::exp(0.63 * logT));
    const double phi2 = std::exp(-1.87 * std::exp(1.22 * logT));
    // A slope far outside [0, 1] can make the sum vanish or turn negative.
    const double phase = std::max((1.0 - g) * phi1 + g * phi2, kNearZero);
    const double distances = r * delta;
    return h + 2.5 * std::log10(distances * distances / phase);
}

CAsteroidCatalog::CAsteroidCatalog()
{
    Reload();
}

CAsteroidCatalog::CAsteroidCatalog(const QString& path)
{
    Reload(path);
}

CAsteroidCatalog::~CAsteroidCatalog() = default;

QString CAsteroidCatalog::DefaultPath() const
{
    return GetPath(false);
}

bool CAsteroidCatalog::ReadRecords(const QString& path)
{
    // The editors read the file themselves, lines and all; the chart's
    // records keep what it computes with, and the names.
    m_records.clear();
    std::vector<bool> keep;
    const bool read = ReadUserCatalogueLines(path, 0, [this](const QByteArray& line) {
        const CAsteroidElems record = ParseAsteroidLine(line);
        // The packed epoch's digits reach 35 at most, and its year 3599.
        m_records.push_back({ record.m_epoch, record.m_meanAnomaly, record.m_perihelionArg, record.m_node,
                              record.m_inclination, record.m_eccentricity, record.m_semiMajorAxis,
                              record.m_absoluteMagnitude, record.m_slope,
                              static_cast<std::int16_t>(record.m_epochYear),
                              static_cast<std::uint8_t>(record.m_epochMonth),
                              static_cast<std::uint8_t>(record.m_epochDay) });
        m_names.Add(record.m_name);
        return IsAsteroidLine(line);
    }, keep);
    if (!keep.empty()) {
        KeepHeldRecords(m_records, keep);
        m_names.Keep(keep);
    }
    m_records.shrink_to_fit();
    return read;
}

void CAsteroidCatalog::ClearRecords()
{
    m_records.clear();
    m_records.shrink_to_fit();
}

double CAsteroidCatalog::SemiMajorAxis(int index) const
{
    return index < 0 || index >= Count() ? 0.0 : m_records[static_cast<std::size_t>(index)].m_semiMajorAxis;
}

double CAsteroidCatalog::Eccentricity(int index) const
{
    return index < 0 || index >= Count() ? 0.0 : m_records[static_cast<std::size_t>(index)].m_eccentricity;
}

CAsteroidElems CAsteroidCatalog::Elements(int index) const
{
    CAsteroidElems elements;
    if (index < 0 || index >= Count())
        return elements;
    const SRecord& record = m_records[static_cast<std::size_t>(index)];
    elements.m_name = Name(index);
    elements.m_epochYear = record.m_epochYear;
    elements.m_epochMonth = record.m_epochMonth;
    elements.m_epochDay = record.m_epochDay;
    elements.m_epoch = record.m_epoch;
    elements.m_meanAnomaly = record.m_meanAnomaly;
    elements.m_perihelionArg = record.m_perihelionArg;
    elements.m_node = record.m_node;
    elements.m_inclination = record.m_inclination;
    elements.m_eccentricity = record.m_eccentricity;
    elements.m_semiMajorAxis = record.m_semiMajorAxis;
    elements.m_absoluteMagnitude = record.m_absoluteMagnitude;
    elements.m_slope = record.m_slope;
    return elements;
}

SOrbit CAsteroidCatalog::RecordOrbit(std::size_t i) const
{
    const SRecord& record = m_records[i];
    SOrbit orbit{};
    orbit.epoch = record.m_epoch;
    orbit.inclination = record.m_inclination;
    orbit.node = record.m_node;
    orbit.perihelion = record.m_perihelionArg;
    orbit.axis = record.m_semiMajorAxis;
    orbit.eccentricity = record.m_eccentricity;
    orbit.meanAnomaly = record.m_meanAnomaly;
    orbit.equinox = kJ2000;
    orbit.magnitude = record.m_absoluteMagnitude;
    return orbit;
}

double CAsteroidCatalog::RecordMagnitude(std::size_t i, double r, double delta, double phaseAngle) const
{
    const SRecord& record = m_records[i];
    return AsteroidMagnitude(record.m_absoluteMagnitude, record.m_slope, r, delta, phaseAngle * kRadToDeg);
}

bool CAsteroidCatalog::ReadFile(const QString& path, std::vector<CAsteroidElems>& records, int& count, int spare,
                                bool keepLines, int* unreadLines)
{
    records.clear();
    std::vector<bool> keep;
    const bool read = ReadUserCatalogueLines(path, 0, [&records, keepLines](const QByteArray& line) {
        records.push_back(ParseAsteroidLine(line));
        if (!keepLines)
            records.back().m_fileLine = QByteArray();
        return IsAsteroidLine(line);
    }, keep);
    if (!keep.empty())
        KeepHeldRecords(records, keep);
    if (unreadLines != nullptr)
        *unreadLines = UnreadLineCount(keep);
    count = static_cast<int>(records.size());
    if (read)
        records.resize(records.size() + static_cast<std::size_t>(std::max(spare, 0)));
    if (!keepLines)
        records.shrink_to_fit();
    return read;
}

bool CAsteroidCatalog::IsRecordLine(const QByteArray& line) const
{
    return IsAsteroidLine(line);
}

QString CAsteroidCatalog::GetPath(bool forWriting)
{
    return UserDataPath(QStringLiteral("Asteroids/Asteroids.txt"), forWriting);
}

bool CAsteroidCatalog::Read(const QString& path, std::vector<CAsteroidElems>& records, int& count,
                            int spare, int* unreadLines)
{
    return ReadFile(path, records, count, spare, true, unreadLines);
}

bool CAsteroidCatalog::Read(std::vector<CAsteroidElems>& records, int& count, int spare, int* unreadLines)
{
    return Read(GetPath(false), records, count, spare, unreadLines);
}

bool CAsteroidCatalog::Write(const QString& path, const std::vector<CAsteroidElems>& records,
                             int count)
{
    const std::size_t n = std::min(records.size(), static_cast<std::size_t>(std::max(count, 0)));
    // A record the file cannot hold would come back another record: the
    // write is refused and the old file stays.
    const auto unpackable = std::find_if(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n),
                                         [](const CAsteroidElems& record) {
                                             return !CanPackEpoch(record.m_epochYear, record.m_epochMonth,
                                                                  record.m_epochDay);
                                         });
    if (unpackable != records.begin() + static_cast<std::ptrdiff_t>(n)) {
        ReportUnwritableFile(path);
        return false;
    }
    return WriteUserCatalogueLines(path, {}, n,
                                   [&records](std::size_t i) { return AsteroidLineToWrite(records[i]); });
}

bool CAsteroidCatalog::Write(const std::vector<CAsteroidElems>& records, int count)
{
    return Write(GetPath(true), records, count);
}
