// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

// The program's failures. what() is the exact text the error report shows; a failure may also
// have a notice, the program's own message shown in the message dialog before that report.
class ProgramError : public std::exception {
  public:
    explicit ProgramError(std::string message, std::string notice = {})
        : message_(std::move(message)), notice_(std::move(notice)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Notice() const noexcept { return notice_; }

  private:
    std::string message_;
    std::string notice_;
};

// A text that is not a number; the message names the whole text.
class EConvertError : public ProgramError {
  public:
    explicit EConvertError(const std::string& text, std::string notice = {})
        : ProgramError("'" + text + "' is not a valid floating point value", std::move(notice)) {}
};

// Shown in the message dialog when the brackets of an expression do not pair.
inline constexpr char kBracketMessage[] = "Неверное количество скобок.";

// An expression whose brackets do not pair: its text, x put in, is no number, and the bracket
// message comes first.
class BracketError : public EConvertError {
  public:
    explicit BracketError(const std::string& text) : EConvertError(text, kBracketMessage) {}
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
