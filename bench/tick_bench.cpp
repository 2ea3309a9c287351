#include "fakes/quiet_surface.h"
#include "pet/life.h"

#include <benchmark/benchmark.h>

using namespace ponipuramu;

namespace {

void oneTick(benchmark::State& state)
{
    PetRecord pet;
    pet.PetName = "ぽにぷら";
    pet.StressStep = 2;
    QuietSurface window;
    for (auto _ : state) {
        passOneSecond(pet, window);
        pet.AgeTicks = 0; // keep the pet young and alive: every tick does the same work
        pet.Hunger = 0;
    }
}
BENCHMARK(oneTick);

} // namespace
