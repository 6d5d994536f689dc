// The main-thread cost of a save check of a well-played main record: before, the record was
// serialised on the main thread (BM_MainRecordToJson, now the writer's work); now the main thread
// takes a deep copy and hands it over (BM_MainRecordSnapshot). Also the writer's cost of
// encrypting it, and the start-up cost of decrypting and parsing it back.
#include <benchmark/benchmark.h>

#include "framework/save/VLEncrypt.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XUserDataJson.h"

namespace {
const std::string KEY = "ReQuilbra-804263";

std::shared_ptr<XMainPo> LatePlayerRecord() {
    auto po = std::make_shared<XMainPo>();
    XMainUD ud(po);
    ud.CalculateGold(987654321012LL);
    for (int i = 0; i < 60; ++i) {
        auto t = std::make_shared<XTeacherPo>();
        t->SetTeacherID(1000 + i);
        t->SetFragment(i * 3);
        ud.AddTeacher(t);
    }
    for (int i = 0; i < 120; ++i) ud.AddMonster(2000 + i);
    for (int i = 0; i < 400; ++i) ud.AddFurniture(10101000 + i);
    for (int i = 0; i < 40; ++i) {
        auto m = std::make_shared<XMaterialPo>();
        m->SetMaterialID(9000 + i);
        m->SetQuantity(i);
        ud.AddMaterial(m);
    }
    return po;
}
} // namespace

static void BM_MainRecordToJson(benchmark::State& state) {
    auto po = LatePlayerRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        auto text = XUserDataJson::ToText(*po);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MainRecordToJson);

static void BM_MainRecordSnapshot(benchmark::State& state) {
    auto po = LatePlayerRecord();
    XMainUD ud(po);
    for (auto _ : state) benchmark::DoNotOptimize(ud.Snapshot());
}
BENCHMARK(BM_MainRecordSnapshot);

static void BM_MainRecordEncrypt(benchmark::State& state) {
    auto text = XUserDataJson::ToText(*LatePlayerRecord());
    for (auto _ : state) benchmark::DoNotOptimize(VLEncrypt::Encrypt(text, KEY));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MainRecordEncrypt);

static void BM_MainRecordDecryptAndParse(benchmark::State& state) {
    auto cipher = VLEncrypt::Encrypt(XUserDataJson::ToText(*LatePlayerRecord()), KEY);
    for (auto _ : state) {
        XMainPo po;
        std::string error;
        auto text = VLEncrypt::DecryptToString(cipher, KEY);
        benchmark::DoNotOptimize(XUserDataJson::FromText(*text, po, error));
    }
}
BENCHMARK(BM_MainRecordDecryptAndParse);

BENCHMARK_MAIN();
