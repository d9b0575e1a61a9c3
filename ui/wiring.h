// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

#include "ui/catcher.h"

class Dialogs;

// How the window and its controllers connect a control's signal to a handler: it runs through
// the one catcher, so no failure escapes into the event loop, and then `after` runs, also when
// the handler failed half-way, so that the plot shows what the handler drew.
class Wiring {
  public:
    Wiring(Dialogs& dialogs, std::function<void()> after)
        : dialogs_(dialogs), after_(std::move(after)) {}

    // The connection ends with `receiver`, whose handler it is.
    template <typename Sender, typename Signal, typename Handler>
    void operator()(Sender* sender, Signal signal, const QObject* receiver, Handler handler) const {
        QObject::connect(sender, signal, receiver,
                         [dialogs = &dialogs_, after = after_, handler](auto... args) {
                             RunCaught(*dialogs, [&] {
                                 if constexpr (std::is_invocable_v<Handler, decltype(args)...>) {
                                     handler(args...);
                                 } else {
                                     handler();
                                 }
                             });
                             after();
                         });
    }

  private:
    Dialogs& dialogs_;
    std::function<void()> after_;
};
