#include "StarCompanions.h"

#include "Angles.h"
#include "Constants.h"
#include "StarCatalog.h"

#include <algorithm>

std::vector<SMergedCompanion> FindMergedCompanions(const std::vector<SStar>& stars, double separationArcsec,
                                                   int faintestV)
{
    // The stars down to the magnitude asked, by declination, so that each
    // one's neighbours lie in a short run around it.
    struct SByDec {
        double dec;
        std::int32_t star;
    };
    std::vector<SByDec> byDec;
    for (std::size_t i = 0; i < stars.size() && stars[i].v <= faintestV; ++i)
        byDec.push_back({stars[i].dec, static_cast<std::int32_t>(i)});
    std::sort(byDec.begin(), byDec.end(), [](const SByDec& a, const SByDec& b) {
        return a.dec < b.dec || (a.dec == b.dec && a.star < b.star);
    });

    const double limit = separationArcsec * kArcsecToRad;
    std::vector<SMergedCompanion> companions;
    for (std::size_t k = 0; k < byDec.size(); ++k) {
        for (std::size_t j = k + 1; j < byDec.size() && byDec[j].dec - byDec[k].dec <= limit; ++j) {
            const SStar& star = stars[static_cast<std::size_t>(byDec[k].star)];
            const SStar& other = stars[static_cast<std::size_t>(byDec[j].star)];
            const double separation = AngularDistance(star.ra, star.dec, other.ra, other.dec);
            if (separation > limit)
                continue;
            // The later record of the pair is the fainter one (or the second
            // of two equally bright).
            companions.push_back({std::max(byDec[k].star, byDec[j].star), std::min(byDec[k].star, byDec[j].star),
                                  static_cast<float>(separation)});
        }
    }
    // One entry a companion: the nearest brighter record.
    std::sort(companions.begin(), companions.end(), [](const SMergedCompanion& a, const SMergedCompanion& b) {
        return a.star < b.star || (a.star == b.star && a.separation < b.separation);
    });
    companions.erase(std::unique(companions.begin(), companions.end(),
                                 [](const SMergedCompanion& a, const SMergedCompanion& b) { return a.star == b.star; }),
                     companions.end());
    return companions;
}
