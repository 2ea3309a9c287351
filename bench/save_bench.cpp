#include "save/save_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

using namespace ponipuramu;

// One save followed by one load of a typical pet, in a folder of its own.
static void SaveAndLoad(benchmark::State& state)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("save_bench_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    PetRecord pet;
    pet.PetName = "ぽにぷら";
    pet.Age = 4;
    pet.AgeTicks = 1234;
    pet.StressStep = 2;
    PetRecord loaded;
    for (auto _ : state) {
        if (!SaveData(pet, folder).ok() || !LoadData(loaded, folder).ok())
            state.SkipWithError("save or load failed");
        benchmark::DoNotOptimize(loaded);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAndLoad);
