// The engines build their messages, log descriptions and record texts as code page 1252 bytes,
// which the message layer and the file writers turn into UTF-8 for display: an accented letter
// typed straight into an engine's string literal would reach the user twice encoded ("puÃ²")
// and take two bytes of a fixed-width record field. Such letters are written as escapes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The line numbers of the string literals of `testo` that hold a byte above 127 (comments, char
// literals and raw strings are passed over).
std::vector<int> righeConTestiNonAscii(const std::string& testo) {
    std::vector<int> righe;
    int riga = 1;
    const std::size_t n = testo.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = testo[i];
        if (c == '\n') {
            ++riga;
        } else if (c == '/' && i + 1 < n && testo[i + 1] == '/') {
            while (i < n && testo[i] != '\n') ++i;
            --i;
        } else if (c == '/' && i + 1 < n && testo[i + 1] == '*') {
            for (i += 2; i + 1 < n && !(testo[i] == '*' && testo[i + 1] == '/'); ++i)
                if (testo[i] == '\n') ++riga;
            ++i;
        } else if (c == 'R' && i + 1 < n && testo[i + 1] == '"') {
            const std::size_t aperta = testo.find('(', i);
            if (aperta == std::string::npos) break;
            const std::string chiusura = ")" + testo.substr(i + 2, aperta - i - 2) + "\"";
            const std::size_t fine = testo.find(chiusura, aperta);
            if (fine == std::string::npos) break;
            for (std::size_t k = i; k < fine; ++k)
                if (testo[k] == '\n') ++riga;
            i = fine + chiusura.size() - 1;
        } else if (c == '\'' || c == '"') {
            bool nonAscii = false;
            for (++i; i < n && testo[i] != c && testo[i] != '\n'; ++i) {
                if (testo[i] == '\\') ++i;
                else if (static_cast<unsigned char>(testo[i]) > 127) nonAscii = true;
            }
            if (nonAscii && c == '"') righe.push_back(riga);
        }
    }
    return righe;
}

TEST(TestiMotori, LeggeSoloIValoriLetterali) {
    const std::string sorgente =
        "// commento con \xc3\xa8\n"
        "const char* a = \"pu\\xf2\";\n"
        "const char* b = \"pu\xc3\xb2\"; /* \xc3\xa8 */\n"
        "char c = 'x';\n"
        "const char* d = R\"(\xc3\xa8)\";\n"
        "const char* e = \"gi\xc3\xa0\";\n";
    EXPECT_EQ(righeConTestiNonAscii(sorgente), (std::vector<int>{3, 6}));
}

TEST(TestiMotori, NessunaLetteraAccentataNeiTestiDeiMotori) {
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    ASSERT_NE(origine, nullptr) << "KAL_ORIGINE_SORGENTI names the source tree";
    std::vector<std::string> trovati;
    for (const char* cartella : {"payslip_engine", "filing_engine"}) {
        for (const auto& voce : fs::recursive_directory_iterator(fs::path(origine) / cartella)) {
            const fs::path& p = voce.path();
            if (!voce.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".hpp"))
                continue;
            if (p.string().find("/tests/") != std::string::npos) continue;
            std::ifstream in(p, std::ios::binary);
            std::stringstream testo;
            testo << in.rdbuf();
            for (int riga : righeConTestiNonAscii(testo.str()))
                trovati.push_back(fs::relative(p, origine).string() + ":" + std::to_string(riga));
        }
    }
    std::string elenco;
    for (const auto& t : trovati) elenco += t + "\n";
    EXPECT_TRUE(trovati.empty()) << "string literals with letters not written as escapes:\n"
                                 << elenco;
}

}  // namespace
