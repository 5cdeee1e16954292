/*
 * Checks that IsRegularFile and OpenRegularFile accept only regular files. One temporary folder
 * holds a plain file, a symlink to it, a FIFO, a symlink to that FIFO and a bound Unix socket. Two
 * device nodes, the folder itself, a missing path and an empty path are also tried. For each case,
 * both functions must match the expected flag, and the QFile must be open exactly when the path is
 * regular. A regular file must read back its four bytes.
 */
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Only a regular file opens; a named pipe with no writer, a device, a socket
// and a folder are refused at once rather than waited on.
TEST(RegularFile, OnlyARegularFileOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    {
        // The inner scope closes the QFile, so "text" is written out before any case reads it
        // back.
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
    }
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    // A symlink to a regular file is expected to count as regular, so the check must follow links.
    ASSERT_TRUE(QFile::link(plain, link));
    const QString pipe = dir.filePath(QStringLiteral("pipe.orbelunemap"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeLink = dir.filePath(QStringLiteral("pipe link.orbelunemap"));
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    const QString socketPath = dir.filePath(QStringLiteral("socket"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(socketPath);
    // sun_path needs room for the name plus a terminating NUL, which the zero-initialised address
    // supplies, so the length must be strictly less than the buffer.
    ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    // A successful bind creates the socket file at socketPath, giving the cases a real socket
    // entry to refuse.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        QString path;
        bool regular;
    } cases[] = {
        { plain, true },
        { link, true },
        { pipe, false },
        { pipeLink, false },
        { socketPath, false },
        { QStringLiteral("/dev/null"), false },
        { QStringLiteral("/dev/zero"), false },
        { dir.path(), false },
        { dir.filePath(QStringLiteral("missing.txt")), false },
        { QString(), false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRegularFile(c.path), c.regular) << qPrintable(c.path);
        QFile file;
        // A fresh QFile per case keeps an open left by an earlier case from passing the isOpen
        // check.
        EXPECT_EQ(OpenRegularFile(file, c.path), c.regular) << qPrintable(c.path);
        EXPECT_EQ(file.isOpen(), c.regular) << qPrintable(c.path);
        if (c.regular) {
            EXPECT_EQ(file.readAll(), QByteArray("text"));
        }
    }
    ::close(sock);
}
