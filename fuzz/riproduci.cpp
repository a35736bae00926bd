// Runs a fuzz target over files, the way the fuzzer replays an input: every file given, and every
// regular file of every folder given, in name order. A missing folder counts as empty, so that a
// target with no regression yet needs no placeholder. Exits 0 when every input was read without
// a crash (the sanitizers of the test build report the rest).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> ingressi(int argc, char** argv) {
    std::vector<std::filesystem::path> file;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path percorso(argv[i]);
        std::error_code errore;
        if (std::filesystem::is_directory(percorso, errore)) {
            std::vector<std::filesystem::path> cartella;
            for (const auto& voce : std::filesystem::directory_iterator(percorso, errore)) {
                if (voce.is_regular_file(errore)) cartella.push_back(voce.path());
            }
            std::sort(cartella.begin(), cartella.end());
            file.insert(file.end(), cartella.begin(), cartella.end());
        } else if (std::filesystem::is_regular_file(percorso, errore)) {
            file.push_back(percorso);
        }
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    const auto file = ingressi(argc, argv);
    for (const auto& percorso : file) {
        std::ifstream in(percorso, std::ios::binary);
        const std::vector<char> byte((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
        std::printf("%s (%zu byte)\n", percorso.c_str(), byte.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(byte.data()), byte.size());
    }
    std::printf("%zu ingressi letti\n", file.size());
    return 0;
}
