#pragma once
// A tiny file system of its own that really fills up, for the tests of what
// a full disk does to a save. It needs the right to mount; a test skips
// when it cannot have one.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

/// A tiny file system of its own that really fills up; unmounted at the end.
class SmallDisk {
public:
    explicit SmallDisk(const char *size)
    {
        if (!m_dir.isValid())
            return;
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
        if (!m_mounted)
            m_reason = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    std::string reason() const { return m_reason; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    /// Fills the disk until at most `leave` bytes are free.
    void fill(qsizetype leave)
    {
        const QByteArray filler = filePath("filler").toLocal8Bit();
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        // Writing until the disk refuses, then giving back what should stay free.
        while (::write(fd, block.constData(), block.size()) > 0) { }
        struct stat st;
        ::fstat(fd, &st);
        if (leave > 0) {
            ASSERT_EQ(::ftruncate(fd, st.st_size - leave), 0);
        }
        ::close(fd);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_reason;
};
