#pragma once

inline constexpr int kMaxPoints = 10000;

// A fixed-capacity series of points (x[i], y[i]) for 0 <= i < count. Elements from count on keep
// whatever was stored there last and are not part of the series.
struct DataSeries {
    double x[kMaxPoints];
    double y[kMaxPoints];
    int count;
};
