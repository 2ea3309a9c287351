#pragma once

#include <QStringList>
#include <QtGlobal>

#include <cstdio>

// What the program would write to standard error while the capture lives: its own lines and
// those of the libraries below it, and Qt's messages, which Qt's default handler writes there.
class StderrCapture {
  public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QStringList lines() const;

  private:
    std::FILE* file_;
    int saved_;
    QtMessageHandler handler_;
};
