// Speed of entry access. Goals: getValue on the large file reaches at least
// half the throughput of BM_ReadLimit; BM_SaveCycle stays under 100 ms.
#include "config/ConfigEntry.h"
#include "config/DefaultConfig.h"
#include "config/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Files {
    fs::path dir;
    std::string small;  // the default file
    std::string large;  // 64 MiB of entries, the wanted one last
    std::vector<std::string> loadKeys;
    std::vector<std::pair<std::string, std::string>> saveEntries;

    Files()
    {
        std::string tmpl = (fs::temp_directory_path() / "quillion-bench-XXXXXX").string();
        dir = ::mkdtemp(&tmpl[0]);
        small = (dir / "small.hpp").string();
        large = (dir / "large.hpp").string();
        config::writeTextFile(small, std::string_view(defaultConfigText, defaultConfigLength));

        std::string text;
        const std::string_view body(defaultConfigText, defaultConfigLength);
        while (text.size() < (64u << 20) - body.size())
            text += "#define ZRK_CfgActions_Filler_show 1\t// 1\n";
        text += "#define ZRK_CfgActions_Last_show 1\t// 1\n";
        config::writeTextFile(large, text);

        // What the dialog's loading and saving touch: 61 reads, 59 writes.
        const char* stems[] = {"AutoHover", "AutoHoverCancel", "Eject", "EngineOff", "EngineOn",
                               "FlapsDown", "FlapsUp", "Gear", "Gear", "GetOut", "HandGunOff",
                               "HandGunOffStand", "HandGunOn", "HandGunOnStand", "LandGear",
                               "LandGearUp", "LightOff", "LightOn", "LoadEmptyMagazine",
                               "LoadMagazine", "LoadOtherMagazine", "NVGoggles", "NVGogglesOff",
                               "PutMagazine", "Salute", "SitDown", "SwitchWeapon", "TeamSwitch",
                               "TurnIn", "TurnOut"};
        loadKeys.push_back("ZRK_CfgActions_rows");
        for (const char* s : stems)
            for (const char* suffix : {"_show", "_showWindow"})
                loadKeys.push_back(std::string("ZRK_CfgActions_") + s + suffix);
        // "Gear" is read twice but written once.
        std::set<std::string> written;
        for (const std::string& key : loadKeys)
            if (written.insert(key).second)
                saveEntries.push_back({key, key == "ZRK_CfgActions_rows" ? "5" : "1"});
    }
    ~Files() { fs::remove_all(dir); }
};

Files& files()
{
    static Files f;
    return f;
}

void BM_ReadLimit(benchmark::State& state)
{
    const std::string& path = files().large;
    size_t size = fs::file_size(path);
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::unique_ptr<char[]> buf(new char[size]);
        benchmark::DoNotOptimize(std::fread(buf.get(), 1, size, f));
        std::fclose(f);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void BM_GetValueLarge(benchmark::State& state)
{
    const std::string& path = files().large;
    for (auto _ : state)
        benchmark::DoNotOptimize(getValue(path, "ZRK_CfgActions_Last_show"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
}

void BM_SetValueLarge(benchmark::State& state)
{
    const std::string& path = files().large;
    for (auto _ : state)
        benchmark::DoNotOptimize(setValue(path, "ZRK_CfgActions_Last_show", "0"));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(path)));
}

void BM_GetValueSmall(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(getValue(files().small, "ZRK_CfgActions_WeaponOnBack_showWindow"));
}

void BM_SetValueSmall(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(setValue(files().small, "ZRK_CfgActions_WeaponOnBack_showWindow", "0"));
}

void BM_LoadCycle(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& key : files().loadKeys)
            benchmark::DoNotOptimize(getValue(files().small, key));
}

void BM_SaveCycle(benchmark::State& state)
{
    for (auto _ : state)
        for (const auto& [key, value] : files().saveEntries)
            benchmark::DoNotOptimize(setValue(files().small, key, value));
}

} // namespace

BENCHMARK(BM_ReadLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValueLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetValueLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GetValueSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetValueSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCycle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
