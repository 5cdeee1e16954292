#pragma once

#include "MessageBox.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the input as an opened device, and message
// boxes swallowed (a reader that reports a file must not block the run).

class CFuzzInput {
public:
    CFuzzInput(const std::uint8_t* data, std::size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
    {
    }

    // The first byte picks which reader a target drives; 0 for empty input.
    int Selector() const { return m_bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(m_bytes[0]); }

    // The input after `skip` bytes, opened for reading.
    QBuffer& Device(int skip = 0)
    {
        m_buffer.close();
        m_buffer.setData(m_bytes.mid(skip));
        m_buffer.open(QIODevice::ReadOnly);
        return m_buffer;
    }

    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
};

// Keeps the compiler from dropping the work whose result a target only
// looks at.
inline volatile std::size_t g_fuzzResult = 0;
inline void KeepResult(std::size_t value)
{
    g_fuzzResult = value;
}

inline void SilenceMessages()
{
    SetMessageSink([](const SMessage&) { return static_cast<int>(IDOK); });
}
