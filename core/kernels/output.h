#pragma once
// Standard output through one buffer, written whenever it fills: a tool's
// million short lines cost a few large writes.

#include "core/kernels/codons.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace yarwick::kernels {

class Output {
public:
    explicit Output(std::FILE *to = stdout)
        : m_to(to)
        , m_buffer(new char[kSize])
    {
    }
    ~Output() { flush(); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void put(const char *p, Index n)
    {
        if (m_used + n > kSize)
            flush();
        if (n > kSize) {
            std::fwrite(p, 1, std::size_t(n), m_to);
            return;
        }
        std::memcpy(m_buffer.get() + m_used, p, std::size_t(n));
        m_used += n;
    }
    void put(std::string_view s) { put(s.data(), Index(s.size())); }
    void put(char c) { put(&c, 1); }
    void number(long long v)
    {
        char *d = room(24);
        used(std::to_chars(d, d + 24, v).ptr - d);
    }
    /// Room for n bytes (at most the buffer's size) to fill, then used().
    char *room(Index n)
    {
        if (m_used + n > kSize)
            flush();
        return m_buffer.get() + m_used;
    }
    void used(Index n) { m_used += n; }
    void flush()
    {
        std::fwrite(m_buffer.get(), 1, std::size_t(m_used), m_to);
        std::fflush(m_to);
        m_used = 0;
    }

private:
    static constexpr Index kSize = Index(1) << 17;
    std::FILE *m_to;
    std::unique_ptr<char[]> m_buffer;
    Index m_used = 0;
};

} // namespace yarwick::kernels
