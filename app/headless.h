// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line.h"

// The modes that open no window: --export, --eval, --steps, --study and --solve. They create no
// widget and need no display. Each returns the process's exit code: 0 on success, 1 when the file,
// the expression or the argument fails (with the window's messages on standard error).
int RunHeadless(const CommandLine& command, int argc, char* argv[]);
