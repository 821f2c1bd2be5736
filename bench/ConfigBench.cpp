// Speed of entry access. Goals: getValue on the large file reaches at least
// half the throughput of BM_ReadLimit; BM_SaveCycle (the Save button's
// work) takes at most 1.5 times BM_WriteLimit, the floor of any durable
// save; BM_LoadCycle (the window's loading) at most 3 times BM_ReadSmall.
#include "config/ConfigEntry.h"
#include "config/DefaultConfig.h"
#include "config/TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// One open, read and close of the default file.
void BM_ReadSmall(benchmark::State& state)
{
    const std::string& path = files().small;
    for (auto _ : state) {
        char buf[16384];
        int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buf, sizeof buf));
        ::close(fd);
        benchmark::ClobberMemory();
    }
}

// A new file in the same folder, the default file's bytes, flushed, closed
// and renamed over a file: nothing else.
void BM_WriteLimit(benchmark::State& state)
{
    const std::string bytes = readWhole(files().small);
    const std::string tmp = (files().dir / "limit.tmp").string();
    const std::string target = (files().dir / "limit.hpp").string();
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        std::rename(tmp.c_str(), target.c_str());
    }
}

// The window's loading: 61 values from one reading.
void BM_LoadCycle(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(getValues(files().small, files().loadKeys));
}

// The Save button: 59 entries, one replace.
void BM_SaveCycle(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(setValues(files().small, files().saveEntries));
}

} // namespace

BENCHMARK(BM_ReadLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetValueLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetValueLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GetValueSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetValueSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSmall)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadCycle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteLimit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveCycle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
