#pragma once

#include <QString>

#include <stdexcept>

namespace linkvale {

// Raised when a file cannot be opened or read. The message is written for the
// user: it names the file and gives the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace linkvale
