#pragma once

#include <stdexcept>
#include <string_view>

#include "study/trace.h"

// Keys as a test writes them: L and R one column, l and r a unit (Shift), H Home, E End, U Up,
// D Down.
inline TracePoint PressKeys(const PlotPoints& plot, TracePoint point, std::string_view keys) {
    for (const char key : keys) {
        switch (key) {
            case 'L':
                point = MoveTrace(plot, point, TraceKey::Left);
                break;
            case 'R':
                point = MoveTrace(plot, point, TraceKey::Right);
                break;
            case 'l':
                point = MoveTrace(plot, point, TraceKey::ShiftLeft);
                break;
            case 'r':
                point = MoveTrace(plot, point, TraceKey::ShiftRight);
                break;
            case 'H':
                point = MoveTrace(plot, point, TraceKey::Home);
                break;
            case 'E':
                point = MoveTrace(plot, point, TraceKey::End);
                break;
            case 'U':
                point = MoveTrace(plot, point, TraceKey::Up);
                break;
            case 'D':
                point = MoveTrace(plot, point, TraceKey::Down);
                break;
            default:
                throw std::invalid_argument("no such key");
        }
    }
    return point;
}
