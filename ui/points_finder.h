// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "plot/curve.h"
#include "study/plot_points.h"
#include "study/points_cache.h"

// Finds the special points of the plot's curves for the window: at once for a few curves, and on
// a thread of its own for more, whose intersections take longer than a change of the list may
// wait (a hundred curves, a fifth of a second; a thousand, many seconds).
class PointsFinder final : public QObject {
    Q_OBJECT

  public:
    // Up to this many visible curves the points are found at once, within a few milliseconds.
    static constexpr std::size_t kAtOnce = 30;

    explicit PointsFinder(QObject* parent = nullptr) : QObject(parent) {}
    // Stops a search under way and waits for its thread.
    ~PointsFinder() override;

    // The points of the curves at once, or nothing now and Found later: always later `aside`,
    // for a change that must not wait even a few milliseconds, such as a step of a slider. Any
    // search under way is dropped: only the points of the latest curves ever arrive.
    std::shared_ptr<const PlotPoints> Find(const std::vector<Curve>& curves, char separator,
                                           bool aside = false);
    // Drops any search under way.
    void Stop();
    // What finds the points; a test counts the finds so.
    using Search = std::function<FoundPoints(const std::vector<Curve>&, std::stop_token)>;
    void SetSearch(Search search) { search_points_ = std::move(search); }

  signals:
    void Found(std::shared_ptr<const PlotPoints> points);

  private:
    // What the finds worked out for the curves and pairs that a change left as they were; a
    // search on the thread holds it while it works.
    std::shared_ptr<PointsCache> cache_ = std::make_shared<PointsCache>();
    Search search_points_ = [cache = cache_](const std::vector<Curve>& curves,
                                             std::stop_token stop) {
        return FoundPoints(curves, *cache, std::move(stop));
    };
    std::jthread search_;
    std::uint64_t searches_ = 0;  // the latest search's number; an older one's points are dropped
};
