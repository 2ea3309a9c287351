#include "pet/life.h"

#include <benchmark/benchmark.h>

namespace {

// A window that does nothing, so that the tick's own cost is measured.
class SilentSurface : public WindowSurface {
  public:
    void showPicture(const std::filesystem::path& file) override { benchmark::DoNotOptimize(file); }
    void setLabel(Label, const std::string& text) override { benchmark::DoNotOptimize(text); }
    void setFrameVisible(Frame, bool) override {}
    void setTimerEnabled(bool) override {}
    std::string text1() const override { return {}; }
    void setCaption(const std::string&) override {}
};

void oneTick(benchmark::State& state)
{
    PetRecord pet;
    pet.PetName = "ぽにぷら";
    pet.StressStep = 2;
    SilentSurface window;
    const std::filesystem::path folder = "/opt/ponipuramu";
    for (auto _ : state) {
        Timer1_Timer(pet, window, folder);
        pet.AgeTicks = 0; // keep the pet young and alive: every tick does the same work
        pet.Hunger = 0;
    }
}
BENCHMARK(oneTick);

} // namespace
