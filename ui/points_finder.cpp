// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/points_finder.h"

#include <algorithm>

// Finds the points within the call, or on a thread that posts them back to this object's thread.
// Each Find first ends the search before it, and searches_ is read and changed only outside the
// worker, which carries its number as a copy.
PointsFinder::~PointsFinder() {
    Stop();
}

std::shared_ptr<const PlotPoints> PointsFinder::Find(const std::vector<Curve>& curves,
                                                     char separator, bool aside) {
    Stop();
    const auto visible = std::size_t(std::count_if(curves.begin(), curves.end(),
                                                   [](const Curve& c) { return c.style.visible; }));
    if (visible <= kAtOnce && !aside) {
        return std::make_shared<const PlotPoints>(PlotPoints::Written(
            std::make_shared<const FoundPoints>(search_points_(curves, {})), separator));
    }
    const std::uint64_t search = searches_;
    // Curves and search function are copied, so later changes don't reach the running thread.
    search_ = std::jthread([this, curves, separator, search,
                            find = search_points_](std::stop_token stop) {
        auto found = std::make_shared<const FoundPoints>(find(curves, stop));
        if (stop.stop_requested()) {
            return;
        }
        auto points =
            std::make_shared<const PlotPoints>(PlotPoints::Written(std::move(found), separator));
        // Handed over on the window's thread, unless a later search or the end came first.
        QMetaObject::invokeMethod(
            this,
            [this, points, search] {
                // A result already queued outlives the join in Stop; its older number is what
                // drops it here.
                if (search == searches_) {
                    emit Found(points);
                }
            },
            Qt::QueuedConnection);
    });
    return nullptr;
}

void PointsFinder::Stop() {
    ++searches_;
    search_ = std::jthread();  // asks the thread to stop, and waits for it
}
