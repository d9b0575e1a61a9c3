#pragma once

#include "calc/number_text.h"

// Sets the decimal separator for one test and puts the old one back afterwards.
class SeparatorGuard {
  public:
    explicit SeparatorGuard(char separator) : saved_(DecimalSeparator()) {
        SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { SetDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

  private:
    char saved_;
};
