#include "MinorBodyResults.h"

namespace {

template <typename T>
void Fill(std::vector<T>& values, int count)
{
    if (count > 0) {
        values.assign(static_cast<std::size_t>(count), T(0));
    } else {
        values.clear();
        values.shrink_to_fit();
    }
}

} // namespace

void SMinorBodyResults::Resize(int count)
{
    Fill(m_raTopocentric, count);
    Fill(m_decTopocentric, count);
    Fill(m_magnitude, count);
    Fill(m_distance, count);
}
