// The heaviest battle load (HeavyLoad: 200 enemies, 30 heroes firing) in a browser page, drawn by
// the real renderer into a 540 x 1170 canvas, one frame per display refresh. The page measures
// 600 frames after 30 to settle: the time between frames as the browser calls them, and the
// game's own work in each (a step of the battle, drawing, presenting). Module.orvelState() gives
// the figures once they are in (scripts/bench-web reads them).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "HeavyLoad.h"
#include "platform/Renderer.h"
#include "platform/web/Page.h"

namespace {

constexpr int kSettle = 30;
constexpr int kMeasured = 600;

struct Figures {
    double p50 = 0.0, p95 = 0.0, max = 0.0, mean = 0.0;
};

Figures figures(std::vector<double> ms) {
    Figures f;
    if (ms.empty()) return f;
    double sum = 0.0;
    for (double v : ms) sum += v;
    std::sort(ms.begin(), ms.end());
    auto at = [&ms](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    f.p50 = at(0.5);
    f.p95 = at(0.95);
    f.max = ms.back();
    f.mean = sum / static_cast<double>(ms.size());
    return f;
}

std::string json(const char* name, const Figures& f) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "\"%s\":{\"p50\":%.3f,\"p95\":%.3f,\"max\":%.3f,\"mean\":%.3f}", name, f.p50, f.p95,
                  f.max, f.mean);
    return buf;
}

}  // namespace

int main() {
    const double buildStart = bench::wallSeconds();
    bench::HeavyLoad& load = bench::HeavyLoad::shared();
    const double buildSeconds = bench::wallSeconds() - buildStart;
    std::unique_ptr<Renderer> renderer = Renderer::openWindow("Orvel: the heaviest wave", 540, 1170, WindowPlacement{});
    if (!renderer) return 1;
    Scene& scene = *load.session().scene();

    std::vector<double> interval, work, step, draw;
    std::string result = "{\"done\":false}";
    page::setStateReport([&result] { return result; });
    int frame = 0;
    double last = 0.0;
    page::runFrames([&] {
        const double t0 = bench::wallSeconds();
        load.step();
        const double t1 = bench::wallSeconds();
        renderer->draw(scene);
        renderer->present();
        const double t2 = bench::wallSeconds();
        if (frame >= kSettle) {
            interval.push_back((t0 - last) * 1e3);
            work.push_back((t2 - t0) * 1e3);
            step.push_back((t1 - t0) * 1e3);
            draw.push_back((t2 - t1) * 1e3);
        }
        last = t0;
        if (++frame < kSettle + kMeasured + 1) return true;
        char head[200];
        std::snprintf(head, sizeof head,
                      "{\"done\":true,\"frames\":%d,\"enemies\":%d,\"heroes\":%d,\"buildSeconds\":%.2f,", kMeasured,
                      load.enemiesAlive(), load.heroes(), buildSeconds);
        result = head + json("intervalMs", figures(interval)) + "," + json("workMs", figures(work)) + "," +
                 json("stepMs", figures(step)) + "," + json("drawMs", figures(draw)) + "}";
        return false;
    });
}
