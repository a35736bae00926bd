// Record offsets spelled as numbers: how the check tells them from lengths, counts and codes, and
// the check of the source tree, which allows only the listed names that are not offsets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/controlli/offset_numerici.hpp"

namespace kal::testing::controlli {
namespace {

namespace fs = std::filesystem;

struct Caso {
    const char* descrizione;
    const char* sorgente;
    std::vector<std::string> attesi;  // names or literal expressions found
};

TEST(OffsetNumerici, DistingueGliOffsetDaLunghezzeConteggiECodici) {
    const Caso casi[] = {
        {"constant added to a record",
         "constexpr int TR_TIPO = 1692;\nint f(const char* r) { return core::caricaInt16(r + TR_TIPO); }",
         {"TR_TIPO"}},
        {"constant as a subscript of a record",
         "namespace { constexpr std::size_t BU_GENERE = 75; }\nbool g(const char* b) { return b[BU_GENERE] == 'B'; }",
         {"BU_GENERE"}},
        {"constant as the offset of a field helper",
         "static const int IMPORTO = 82 + 7 * 2;\nDec h(const char* r) { return campi::decimale(r, IMPORTO); }",
         {"IMPORTO"}},
        {"constant built from another one",
         "constexpr int BASE = 100;\nconstexpr int SECONDO = BASE + 7;\nvoid k(char* r) { r[SECONDO] = 'X'; }",
         {"SECONDO"}},
        {"literal added to a record in a codec call",
         "int f(const char* busta) { return core::caricaInt16(busta + 152); }", {"caricaInt16(... 152)"}},
        {"literal added to a buffer in a comparison",
         "bool f(const std::vector<char>& e) { return std::memcmp(e.data() + 659, \"52\", 2) == 0; }",
         {"memcmp(... 659)"}},
        {"literal offset of a field helper", "int f(const char* r) { return campi::intero(r, 1554); }",
         {"intero(... 1554)"}},
        {"record length sizes a buffer",
         "constexpr int LUNGHEZZA_RECORD = 2048;\nstd::vector<char> r(LUNGHEZZA_RECORD, 0); char c[LUNGHEZZA_RECORD];",
         {}},
        {"count bounds a loop, code is compared",
         "constexpr int NUMERO_VOCI = 40;\nconstexpr int CODICE_TABELLA = 12;\n"
         "void f(int t) { for (int i = 0; i < NUMERO_VOCI; ++i) if (t == CODICE_TABELLA) g(i * NUMERO_VOCI); }",
         {}},
        {"field reached through the catalogue",
         "int f(const char* r) { return pds::intero(r, pds::tele_r::TR_TIPO); }", {}},
        {"numbers in comments and strings",
         "// record + 1692 is the type\nconst char* t = \"caricaInt16(r + 152)\";", {}},
        {"constants declared several to a line",
         "constexpr int TIPO = 0, MESE = 2, ANNO = MESE + 2;\n"
         "int f(const char* r) { return core::caricaInt16(r + ANNO) + r[MESE]; }",
         {"ANNO", "MESE"}},
        {"default arguments are not constants of the file",
         "void g(const int da = 5, const int a = 9);\nvoid h(char* r) { r[da] = 'X'; }", {}},
        {"value of a field named by the record builder",
         "std::string r = CostruttoreRecord(\"dip\").intero(\"DIP_ANNO\", 2024).dati();\n"
         "int f(const char* r) { return campi::intero(r, 2024); }",
         {"intero(... 2024)"}},
        {"single-digit step of a text", "void f(char* d, const char* c) { std::memcpy(d, c + 5, 4); }", {}},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> trovati;
        for (const OffsetNumerico& o : offsetNumerici(c.sorgente)) trovati.push_back(o.nome);
        EXPECT_EQ(trovati, c.attesi) << c.descrizione << ":\n" << c.sorgente;
    }
}

// The folders whose code reaches record fields: the engines, the desk, the tools, the programs,
// the benchmarks, the shared test support and the platform layers that read payroll records.
// The catalogue itself (platform/descriptors), the codecs and the record manager are not scanned.
const char* const cartelleControllate[] = {
    "filing_engine", "filing_desk",       "payslip_engine",     "tools",         "apps",
    "bench",         "testing",           "platform/labor",     "platform/ui",   "platform/toolbox",
    "platform/calctrace", "platform/base", "platform/shell",    "platform/os",   "platform/xml",
    "platform/env"};

const char* const elenco = "testing/controlli/numeri_non_offset.txt";

// One entry of the list of counted names that are not record offsets: the file, the name the
// check reports, and why it is not an offset.
struct NonOffset {
    std::string percorso, nome, motivo;
};

std::vector<NonOffset> leggiElenco(const fs::path& file) {
    std::vector<NonOffset> voci;
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        if (riga.empty() || riga[0] == '#') continue;
        std::istringstream s(riga);
        NonOffset v;
        s >> v.percorso >> std::ws;
        // A literal expression the check reports ("intero(... 12)") is written in quotes.
        if (s.peek() == '"') {
            s.get();
            std::getline(s, v.nome, '"');
        } else {
            s >> v.nome;
        }
        std::getline(s >> std::ws, v.motivo);
        voci.push_back(v);
    }
    return voci;
}

TEST(OffsetNumerici, NessunOffsetNumericoNeiSorgenti) {
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    ASSERT_NE(origine, nullptr) << "KAL_ORIGINE_SORGENTI names the source tree";
    const fs::path radice(origine);

    // The few names the check counts although they are not offsets of a record (an index into a
    // flag area held in memory, the length of a standalone buffer), each with its reason.
    std::map<std::pair<std::string, std::string>, bool> ammessi;
    for (const NonOffset& v : leggiElenco(radice / elenco)) {
        EXPECT_FALSE(v.motivo.empty()) << elenco << ": " << v.percorso << ' ' << v.nome
                                       << " needs the reason why it is not an offset";
        ammessi[{v.percorso, v.nome}] = false;
    }

    for (const char* cartella : cartelleControllate) {
        if (!fs::is_directory(radice / cartella)) continue;
        for (const auto& voce : fs::recursive_directory_iterator(radice / cartella)) {
            const std::string estensione = voce.path().extension().string();
            if (!voce.is_regular_file() || (estensione != ".cpp" && estensione != ".hpp")) continue;
            std::ifstream in(voce.path(), std::ios::binary);
            std::stringstream testo;
            testo << in.rdbuf();
            const std::string percorso = fs::relative(voce.path(), radice).generic_string();
            for (const OffsetNumerico& o : offsetNumerici(testo.str())) {
                const auto a = ammessi.find({percorso, o.nome});
                if (a != ammessi.end()) {
                    a->second = true;
                    continue;
                }
                ADD_FAILURE() << percorso << ':' << o.riga << ' ' << o.nome
                              << " spells a record offset as a number: reach the field through the "
                                 "record catalogue";
            }
        }
    }
    for (const auto& [voce, trovato] : ammessi)
        EXPECT_TRUE(trovato) << elenco << " lists " << voce.first << ' ' << voce.second
                             << ", which the check no longer finds: remove its line";
}

}  // namespace
}  // namespace kal::testing::controlli
