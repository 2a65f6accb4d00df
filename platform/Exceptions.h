#pragma once

#include <cstdint>
#include <exception>
#include <string>

// The error family every layer throws and the handlers catch; Message is the
// text a person sees, ErrorCode the operating system's code for the failure
// (GetLastError's, errno's) where one is known, else 0.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::uint32_t errorCode = 0)
        : Message(std::move(message)), ErrorCode(errorCode)
    {
    }
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
    std::uint32_t ErrorCode = 0;
};

// A file could not be created or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// The profile layer refused to store a value.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};
