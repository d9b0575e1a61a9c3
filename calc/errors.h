#pragma once

#include <exception>
#include <string>

// The program's failures. what() is the exact text the error report shows.
class ProgramError : public std::exception {
  public:
    explicit ProgramError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// A text that is not a number; the message names the whole text.
class EConvertError : public ProgramError {
  public:
    explicit EConvertError(const std::string& text)
        : ProgramError("'" + text + "' is not a valid floating point value") {}
};

class EInvalidOp : public ProgramError {
  public:
    EInvalidOp() : ProgramError("Invalid floating point operation") {}
};

class EZeroDivide : public ProgramError {
  public:
    EZeroDivide() : ProgramError("Floating point division by zero") {}
};

class EOverflow : public ProgramError {
  public:
    EOverflow() : ProgramError("Floating point overflow") {}
};
