/*
 * Points descriptor 2 at a temporary file and collects Qt's messages in a list shared by the whole
 * process, so only one capture may live at a time; the destructor puts both back.
 */
#include "stderr_capture.h"

#include <QByteArray>
#include <QString>

#include <unistd.h>

namespace {

QStringList qtMessages;

void collectQtMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    qtMessages << QString("%1: %2").arg(context.category, message);
}

} // namespace

StderrCapture::StderrCapture()
    : file_(std::tmpfile()), saved_(::dup(2)), handler_(qInstallMessageHandler(collectQtMessage))
{
    qtMessages.clear();
    std::fflush(stderr);
    ::dup2(::fileno(file_), 2);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    std::fclose(file_);
    qInstallMessageHandler(handler_);
}

QStringList StderrCapture::lines() const
{
    std::fflush(stderr);
    // The file and descriptor 2 share one offset; reading to the end leaves later writes
    // appending.
    std::fseek(file_, 0, SEEK_SET);
    QByteArray text;
    char buffer[256];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file_))
        text.append(buffer, static_cast<qsizetype>(n));
    return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts) + qtMessages;
}
