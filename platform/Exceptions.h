#pragma once
// The conversion and file exceptions that callers catch by name.
#include <stdexcept>
#include <string>

namespace vexel {

// Base of every error the program raises on purpose; the application's handler reports its message.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text field that does not convert to a number, or a format that does not fit its argument.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// An INI file write that was refused or failed.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace vexel
