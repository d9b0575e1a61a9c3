#pragma once

#include <functional>

// Runs one event handler as the event loop's dispatcher would: a failure goes to the default
// error report and the program carries on. Nothing thrown leaves through Qt's event loop.
void RunCaught(const std::function<void()>& handler);
