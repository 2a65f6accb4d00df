#pragma once

#include <exception>
#include <string>

// The error family every layer throws and the handlers catch; Message is the
// text a person sees.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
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
