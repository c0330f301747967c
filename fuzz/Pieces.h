#pragma once

#include <cstddef>
#include <cstdint>

// Splits an input into the pieces a reader is fed, as a file comes from disk in reads: the
// first byte seeds the sizes (0: the whole input at once), so that a record or a line is cut
// between two reads at every place.
class Pieces
{
public:
    Pieces(const uint8_t* data, size_t size) : m_seed(size > 0 ? data[0] : 0u)
    {
        m_data = size > 0 ? data + 1 : data;
        m_size = size > 0 ? size - 1 : 0;
        m_state = m_seed * 2654435761u + 1;
    }

    // The next piece; false once the input is used up.
    bool next(const char** piece, size_t* length)
    {
        if (m_at >= m_size)
            return false;
        size_t n = m_size - m_at;
        if (m_seed != 0) {
            m_state ^= m_state << 13;
            m_state ^= m_state >> 17;
            m_state ^= m_state << 5;
            // Mostly short pieces, now and then a long one.
            const size_t most = (m_state & 7) == 0 ? 512 : 1 + m_seed % 64;
            const size_t want = 1 + (m_state >> 8) % most;
            n = want < n ? want : n;
        }
        *piece = reinterpret_cast<const char*>(m_data + m_at);
        *length = n;
        m_at += n;
        return true;
    }

    // The input after the first byte, whole.
    const char* text() const { return reinterpret_cast<const char*>(m_data); }
    size_t size() const { return m_size; }

private:
    uint32_t m_seed;
    uint32_t m_state;
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};
