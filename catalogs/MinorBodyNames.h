#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The names of a catalogue's records, as UTF-8 one after the other in one
// block: a record's name costs its bytes and one offset, and becomes a
// QString only when asked for.
class CMinorBodyNames {
public:
    void Clear();
    void Add(const QString& name);
    // Name i; an index outside the list gives an empty name.
    QString At(std::size_t i) const;
    std::size_t Size() const { return m_ends.size(); }
    // Keeps, in order, the names whose flag is set (one flag per name).
    void Keep(const std::vector<bool>& held);
    // Gives back the spare room of the block.
    void Shrink();
    // Bytes held.
    std::size_t Bytes() const { return m_bytes.capacity() + m_ends.capacity() * sizeof(std::uint32_t); }

private:
    std::string m_bytes;
    // The end of each name in m_bytes.
    std::vector<std::uint32_t> m_ends;
};
