#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/cp1252.hpp"

using namespace kal::base;

namespace {

TEST(TestiUtf8, CodePageTextsBecomeUtf8AndUtf8TextsStayAsTheyAre) {
    struct Caso {
        const char* testo;
        const char* atteso;
    } casi[] = {
        // The suite's code page: the accented letters, the euro sign, the typographic quotes.
        {"poich\xe8 l'importo", "poich\xc3\xa8 l'importo"},
        {"citt\xe0", "citt\xc3\xa0"},
        {"NICOL\xd2 \xc8 ASSUNTO", "NICOL\xc3\x92 \xc3\x88 ASSUNTO"},
        {"\x80 10,00", "\xe2\x82\xac 10,00"},
        {"\x93virgolette\x94", "\xe2\x80\x9cvirgolette\xe2\x80\x9d"},
        // Already UTF-8 (a window's text, a file name): kept.
        {"perch\xc3\xa9", "perch\xc3\xa9"},
        {"\xe2\x82\xac 5", "\xe2\x82\xac 5"},
        // One text holding both.
        {"\xc3\xa8 e \xe8", "\xc3\xa8 e \xc3\xa8"},
        // Not well formed (overlong, a surrogate, a cut sequence at the end): byte by byte.
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
        {"fine \xe8", "fine \xc3\xa8"},
        {"", ""},
    };
    for (const Caso& c : casi) {
        const std::string convertito = testoUtf8(c.testo);
        EXPECT_EQ(convertito, c.atteso) << c.testo;
        EXPECT_TRUE(utf8Valido(convertito)) << c.testo;
        // Converting twice gives the same text.
        EXPECT_EQ(testoUtf8(convertito), convertito) << c.testo;
    }
    EXPECT_FALSE(utf8Valido("poich\xe8"));
    EXPECT_FALSE(utf8Valido("\xc3"));
    EXPECT_TRUE(utf8Valido("poich\xc3\xa8"));
}

// Runs `scrivi` in a child whose descriptors 1 and 2 are one pipe, with the standard streams
// converted; what the child wrote.
template <typename Scrittura>
std::string uscitaDelFiglio(Scrittura scrivi) {
    int tubo[2];
    if (::pipe(tubo) != 0) return "pipe non riuscita";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::dup2(tubo[1], STDOUT_FILENO);
        ::dup2(tubo[1], STDERR_FILENO);
        ::close(tubo[0]);
        ::close(tubo[1]);
        usciteStandardUtf8();
        scrivi();
        std::exit(0);
    }
    ::close(tubo[1]);
    std::string letto;
    char blocco[512];
    for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) > 0;)
        letto.append(blocco, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return letto;
}

TEST(TestiUtf8, StandardStreamsOfAFrontCarryUtf8WhateverWritesThem) {
    const std::string uscita = uscitaDelFiglio([] {
        std::printf("printf: poich\xe8\n");
        std::fflush(stdout);
        std::cout << "cout: perch\xe9" << std::endl;
        std::fprintf(stderr, "stderr: citt\xe0\n");
        // The console service converts its messages itself: they are not converted twice.
        errdisp(0, "servizio: qualit\xe0");
        // A UTF-8 sequence cut between two writes of the buffer comes out whole.
        std::fwrite("cut: \xc3", 1, 6, stdout);
        std::fflush(stdout);
        std::fwrite("\xa8\n", 1, 2, stdout);
        // A code page letter left last, with nothing after it, is written at the exit.
        std::printf("ultima: \xe8");
    });
    EXPECT_EQ(uscita,
              "printf: poich\xc3\xa8\n"
              "cout: perch\xc3\xa9\n"
              "stderr: citt\xc3\xa0\n"
              "ERRORE: servizio: qualit\xc3\xa0\n"
              "cut: \xc3\xa8\n"
              "ultima: \xc3\xa8");
}

// The message texts of the suite are the string literals of its sources. Each literal's bytes,
// its escapes resolved.
struct Letterale {
    std::string file;
    int riga;
    std::string byte;
};

int cifraEsadecimale(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The literals of one source holding a byte above 127; comments, character literals and raw
// strings are passed over.
void letteraliDi(const std::filesystem::path& file, const std::string& nome,
                 std::vector<Letterale>& letterali) {
    std::ifstream in(file, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int riga = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            ++riga;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n')
                ++i;
            --i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
                if (s[i] == '\n') ++riga;
            ++i;
        } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {
            const std::size_t apre = s.find('(', i);
            const std::string chiude = ")" + s.substr(i + 2, apre - i - 2) + "\"";
            const std::size_t fine = s.find(chiude, apre);
            if (apre == std::string::npos || fine == std::string::npos) return;
            for (std::size_t k = i; k < fine; ++k)
                if (s[k] == '\n') ++riga;
            i = fine + chiude.size() - 1;
        } else if (c == '\'') {
            // A digit separator, or a character literal.
            if (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1])) != 0) continue;
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '"') {
            Letterale l{nome, riga, {}};
            bool alto = false;
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] != '\\') {
                    alto |= static_cast<unsigned char>(s[i]) >= 0x80;
                    l.byte += s[i];
                    continue;
                }
                const char e = s[++i];
                if (e == 'x') {
                    int valore = 0;
                    while (i + 1 < s.size() && cifraEsadecimale(s[i + 1]) >= 0)
                        valore = valore * 16 + cifraEsadecimale(s[++i]);
                    alto |= valore >= 0x80;
                    l.byte += static_cast<char>(valore);
                } else if (e >= '0' && e <= '7') {
                    int valore = e - '0';
                    for (int k = 0; k < 2 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7';
                         ++k)
                        valore = valore * 8 + (s[++i] - '0');
                    alto |= valore >= 0x80;
                    l.byte += static_cast<char>(valore);
                } else {
                    l.byte += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                }
            }
            if (alto) letterali.push_back(std::move(l));
        }
    }
}

std::vector<Letterale> letteraliDelleSorgenti() {
    std::vector<Letterale> letterali;
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    if (origine == nullptr) return letterali;
    const std::filesystem::path radice(origine);
    for (const char* cartella :
         {"apps", "archive_objects", "collab_payslip", "db_installer", "filing_desk",
          "filing_engine", "payslip_engine", "platform", "tools", "update_agent"}) {
        if (!std::filesystem::is_directory(radice / cartella)) continue;
        for (const auto& voce : std::filesystem::recursive_directory_iterator(radice / cartella)) {
            const auto estensione = voce.path().extension();
            if (!voce.is_regular_file() || (estensione != ".cpp" && estensione != ".hpp")) continue;
            // The tests write bytes of every kind into their records on purpose.
            const std::string nome = std::filesystem::relative(voce.path(), radice).string();
            if (nome.find("/tests/") != std::string::npos) continue;
            letteraliDi(voce.path(), nome, letterali);
        }
    }
    return letterali;
}

// Every message text of the suite that holds a letter beyond ASCII, as a person reads it: valid
// UTF-8, and, for those written in the suite's code page (not well-formed UTF-8), exactly the
// code page's characters, none of them taken for a UTF-8 sequence.
TEST(TestiUtf8, EveryMessageTextOfTheSourcesReachesAPersonInUtf8) {
    const std::vector<Letterale> letterali = letteraliDelleSorgenti();
    ASSERT_FALSE(letterali.empty()) << "sorgenti non trovate (KAL_ORIGINE_SORGENTI)";
    bool trovato = false;
    for (const Letterale& l : letterali) {
        const std::string letto = testoUtf8(l.byte);
        EXPECT_TRUE(utf8Valido(letto)) << l.file << ":" << l.riga;
        if (!utf8Valido(l.byte)) {
            EXPECT_EQ(letto, kal::core::cp1252AUtf8(l.byte)) << l.file << ":" << l.riga;
        }
        trovato |= letto.find("d'imposta poich\xc3\xa9 l'importo") != std::string::npos;
    }
    // The reminder make run shows on the year's employee.
    EXPECT_TRUE(trovato);
}

}  // namespace
