#pragma once

#include "MessageBox.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

#include <vector>

// Gives the test process a private home folder (and with it a private
// Documents folder and settings file) before any Qt object exists. Call first
// thing in a test main.
void PrepareTestEnvironment();

// The private home folder made by PrepareTestEnvironment.
QString TestHomeFolder();

// Path of a file below tests/fixtures, and of one of the user's catalogue
// fixtures below tests/fixtures/user.
QString FixturePath(const QString& relative);
QString UserFixturePath(const char* name);

// The bytes of a file, empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
// Writes `bytes` to `name` in `folder` and returns the file's path.
QString WriteTestFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes);

// Records the messages shown while it lives instead of showing boxes, and
// answers them with `answer`.
class CMessageRecorder {
public:
    explicit CMessageRecorder(int answer = IDOK);
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    const std::vector<SMessage>& Messages() const { return m_messages; }
    std::vector<int> Ids() const;
    void Clear() { m_messages.clear(); }

private:
    std::vector<SMessage> m_messages;
    MessageSink m_previous;
};
