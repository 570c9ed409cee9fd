#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// Runs the registered benchmarks in an application on the offscreen platform.
inline int runOffscreenBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
