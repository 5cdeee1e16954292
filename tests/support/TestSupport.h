#pragma once

#include "MessageBox.h"

#include <QString>

#include <vector>

// Gives the test process a private home folder (and with it a private
// Documents folder and settings file) before any Qt object exists. Call first
// thing in a test main.
void PrepareTestEnvironment();

// The private home folder made by PrepareTestEnvironment.
QString TestHomeFolder();

// Path of a file below tests/fixtures.
QString FixturePath(const QString& relative);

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
