// The fixed-width declaration file read line by line: layouts, reading rules, the order of the
// lines, the lines refused with their number and field, and any bytes read without a fault.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "filing_desk/file/lettore_file_ascii.hpp"
#include "filing_desk/tests/righe_file_ascii.hpp"
#include "filing_desk/tests/verifica_file_ascii.hpp"
#include "platform/core/codifiche.hpp"
#include "testing/sorgenti_prova.hpp"

namespace kal::desk::file_ascii {
namespace {

using core::Dec;
using testing::rigaAzienda;
using testing::rigaLavoratore;
using testing::rigaLavoratoreMarzo;
using testing::rigaMittente;

const std::string CRLF = "\r\n";
const std::string MITTENTE =
    rigaMittente({{"CFPERSONAMITTENTE", "RSSMRA80A01H501U"}, {"CFMITTENTE", "01234567897"}});
const std::string AZIENDA =
    rigaAzienda({{"CFAZIENDA", "01234567897"}, {"RAGSOCAZIENDA", "OFFICINE BIANCHI SRL"}});
const std::string AZIENDA_2 =
    rigaAzienda({{"CFAZIENDA", "VRDGPP80A01H501U"}, {"RAGSOCAZIENDA", "VERDI GIUSEPPE"}});
const std::string FINE = "AZI_END";
const std::string ROSSI = rigaLavoratoreMarzo("RSSMRA80A01H501U");
const std::string BIANCHI = rigaLavoratoreMarzo("BNCLGU80A01H501A");

std::string righe(std::initializer_list<std::string> r) {
    std::string testo;
    for (const auto& riga : r)
        testo += riga + CRLF;
    return testo;
}

TEST(FileAscii, TracciatiAlloroPosto) {
    struct Caso {
        const TracciatoRiga& tracciato;
        const char* nome;
        int offset;
        int lunghezza;
    };
    const Caso casi[] = {
        {riga_mit::tracciato, "SEDEINPS", 102, 6},
        {riga_azi::tracciato, "ISTAT", 114, 5},
        {riga_ind::tracciato, "SETTIMANEUTILI", 179, 3},
        {riga_ind::tracciato, "SETTIMPROGR2", 242, 2},
        {riga_ind::tracciato, "SETTIMCOEVENTO6_19", 539, 3},
        {riga_ind::tracciato, "ACCREDDIFFERENZA1", 545, 9},
        {riga_ind::tracciato, "ACCREDSETTIMANA19", 824, 3},
        {riga_ind::tracciato, "SETTIMTIPOCOPER_MP1", 869, 1},
        {riga_ind::tracciato, "ACCREDCODEVENTO_MP1", 1227, 3},
        {riga_ind::tracciato, "ORARIOCONTRATTUALE", 1512, 4},
        {riga_ind::tracciato, "RETRIBUZIONETEORICA", 1675, 9},
    };
    for (const Caso& c : casi) {
        const CampoRiga* campo = trovaCampoRiga(c.tracciato, c.nome);
        ASSERT_NE(campo, nullptr) << c.nome;
        EXPECT_EQ(campo->offset, c.offset) << c.nome;
        EXPECT_EQ(campo->lunghezza, c.lunghezza) << c.nome;
    }
    EXPECT_EQ(riga_ind::tracciato.campi.size(), 444u);
    for (const TracciatoRiga* t :
         {&riga_mit::tracciato, &riga_azi::tracciato, &riga_ind::tracciato}) {
        std::set<std::string_view> nomi;
        for (const CampoRiga& c : t->campi)
            EXPECT_TRUE(nomi.insert(c.nome).second) << c.nome;
    }
    EXPECT_EQ(riga_ind::tracciato.lunghezza, 1684);
    EXPECT_EQ(trovaCampoRiga(riga_ind::tracciato, "SETTIMCOEVENTO6_20"), nullptr);
}

TEST(FileAscii, RegoleDiLettura) {
    struct CasoIntero {
        const char* caratteri;
        int atteso;
    };
    for (const CasoIntero& c : std::initializer_list<CasoIntero>{{"    ", 0},
                                                                 {"2024", 2024},
                                                                 {"20A4", 0},
                                                                 {"3 ", 3},
                                                                 {" 7", 7},
                                                                 {"-5", -5},
                                                                 {"99999999999", 0},
                                                                 {"+", 0}})
        EXPECT_EQ(interoDaTesto(c.caratteri), c.atteso) << "[" << c.caratteri << "]";

    struct CasoImporto {
        const char* caratteri;
        std::optional<Dec> atteso;
    };
    for (const CasoImporto& c :
         std::initializer_list<CasoImporto>{{"         ", Dec{}},
                                            {"  2500,00", Dec::daTesto("2500")},
                                            {"1234,56  ", Dec::daTesto("1234.56")},
                                            {"   -12,5", Dec::daTesto("-12.5")},
                                            {"000001500", Dec::daTesto("1500")},
                                            {"12.50", std::nullopt},
                                            {"1.234,56", std::nullopt},
                                            {"12,5,0", std::nullopt},
                                            {"  ,  ", std::nullopt},
                                            {"1E5", std::nullopt}})
        EXPECT_EQ(importoDaTesto(c.caratteri), c.atteso) << "[" << c.caratteri << "]";

    struct CasoNumero {
        const char* caratteri;
        const char* atteso;
    };
    for (const CasoNumero& c : std::initializer_list<CasoNumero>{{"12 ", "12"},
                                                                 {" 1 2", "12"},
                                                                 {"3.5x", "3.5"},
                                                                 {"abc", "0"},
                                                                 {".", "0"},
                                                                 {"4..5", "4"},
                                                                 {"&H1F", "0"},
                                                                 {"-2", "-2"},
                                                                 {"   ", "0"}})
        EXPECT_EQ(numeroDaTesto(c.caratteri), *Dec::daTesto(c.atteso)) << "[" << c.caratteri << "]";

    struct CasoData {
        const char* caratteri;
        int32_t atteso;
    };
    for (const CasoData& c :
         std::initializer_list<CasoData>{{"29022024", core::numeroGiorno(2024, 2, 29)},
                                         {"01031900", core::numeroGiorno(1900, 3, 1)},
                                         {"31022024", 0},
                                         {"29022023", 0},
                                         {"        ", 0},
                                         {"01011899", 0},
                                         {"0101AB24", 0},
                                         {"00012024", 0}})
        EXPECT_EQ(dataDaTesto(c.caratteri), c.atteso) << "[" << c.caratteri << "]";
}

// Which lines count, as the order of the file says: companies with their workers' tax codes.
TEST(FileAscii, OrdineDelleRighe) {
    struct Caso {
        const char* descrizione;
        std::string file;
        int mittenti;
        std::vector<std::vector<std::string>> aziende;  // per company, its workers' tax codes
    };
    const Caso casi[] = {
        {"solo mittente", righe({MITTENTE}), 1, {}},
        {"azienda senza lavoratori", righe({MITTENTE, AZIENDA, FINE}), 1, {{}}},
        {"due aziende senza chiusura",
         righe({AZIENDA, ROSSI, AZIENDA_2, BIANCHI, FINE}),
         0,
         {{"RSSMRA80A01H501U", "BNCLGU80A01H501A"}}},
        {"lavoratore fuori e chiusura senza azienda",
         righe({ROSSI, FINE, AZIENDA, BIANCHI, FINE}),
         0,
         {{"BNCLGU80A01H501A"}}},
        {"ultima azienda senza chiusura",
         righe({AZIENDA, ROSSI, FINE, AZIENDA_2, BIANCHI, ROSSI}),
         0,
         {{"RSSMRA80A01H501U"}, {"BNCLGU80A01H501A", "RSSMRA80A01H501U"}}},
        {"mittente dentro un'azienda",
         righe({AZIENDA, MITTENTE, ROSSI, FINE, MITTENTE}),
         1,
         {{"RSSMRA80A01H501U"}}},
        {"righe sconosciute e identificativo spostato",
         righe({" " + AZIENDA, "XYZ_", "ind_" + ROSSI.substr(4), AZIENDA, "AZI_ENDX", ROSSI}),
         0,
         {{}}},
    };
    for (const Caso& c : casi) {
        const FileAscii f = fnLeggiFileAscii(c.file);
        EXPECT_EQ(int(f.mittenti.size()), c.mittenti) << c.descrizione;
        ASSERT_EQ(f.aziende.size(), c.aziende.size()) << c.descrizione;
        for (std::size_t i = 0; i < c.aziende.size(); ++i) {
            std::vector<std::string> codici;
            for (const RigaFile& l : f.aziende[i].lavoratori)
                codici.emplace_back(testo(l, riga_ind::CFLAVORATORE));
            EXPECT_EQ(codici, c.aziende[i]) << c.descrizione << ", azienda " << i + 1;
        }
        EXPECT_TRUE(f.scarti.empty()) << c.descrizione;
    }
}

TEST(FileAscii, ValoriDiUnaRiga) {
    const std::string lavoratore = rigaLavoratore({{"TR_LAV", "C"},
                                                   {"ANNODENUNCIA", "2024"},
                                                   {"MESEDENUNCIA", "3"},
                                                   {"CFLAVORATORE", "rssmra80a01h501u"},
                                                   {"COGNOME", "ROSSI"},
                                                   {"DAL", "31022024"},
                                                   {"AL", "31032024"},
                                                   {"GIORNIRETRIBUITI", "12 "},
                                                   {"ACCREDDIFFERENZA19", "  -35,40"},
                                                   {"RETRIBUZIONETEORICA", "1850,5"}}) +
                                   "CARATTERI OLTRE IL TRACCIATO";
    const FileAscii f =
        fnLeggiFileAscii(righe({rigaAzienda({{"CFAZIENDA", "bnclgu80a01h501a"}}), lavoratore}));
    ASSERT_EQ(f.aziende.size(), 1u);
    EXPECT_EQ(testo(f.aziende[0].riga, riga_azi::CFAZIENDA), "BNCLGU80A01H501A");
    ASSERT_EQ(f.aziende[0].lavoratori.size(), 1u);
    const RigaFile& r = f.aziende[0].lavoratori[0];
    EXPECT_EQ(r.immagine.size(), 1684u);
    EXPECT_EQ(testo(r, riga_ind::CFLAVORATORE), "RSSMRA80A01H501U");
    EXPECT_EQ(testo(r, riga_ind::COGNOME), "ROSSI" + std::string(25, ' '));
    EXPECT_EQ(testoRidotto(r, riga_ind::COGNOME), "ROSSI");
    EXPECT_EQ(intero(r, riga_ind::MESEDENUNCIA), 3);
    EXPECT_EQ(data(r, riga_ind::DAL), 0);
    EXPECT_EQ(data(r, riga_ind::AL), core::numeroGiorno(2024, 3, 31));
    EXPECT_EQ(importo(r, riga_ind::IMPONIBILE), Dec{});
    EXPECT_EQ(numero(r, riga_ind::GIORNIRETRIBUITI), Dec::daIntero(12));
    EXPECT_EQ(importo(r, riga_ind::ACCREDDIFFERENZA19), *Dec::daTesto("-35.40"));
    EXPECT_EQ(importo(r, riga_ind::RETRIBUZIONETEORICA), *Dec::daTesto("1850.5"));
    EXPECT_TRUE(f.avvisi.empty());

    // A worker line cut short reads its missing fields as blank.
    const FileAscii corta = fnLeggiFileAscii(righe({AZIENDA, ROSSI.substr(0, 100)}));
    ASSERT_EQ(corta.aziende.at(0).lavoratori.size(), 1u);
    const RigaFile& c = corta.aziende[0].lavoratori[0];
    EXPECT_EQ(c.immagine.size(), 1684u);
    EXPECT_EQ(importo(c, riga_ind::IMPONIBILEINPS), Dec{});
    EXPECT_EQ(testo(c, riga_ind::RETRIBUZIONETEORICA), std::string(9, ' '));
}

// Every field written by name reads back as written.
TEST(FileAscii, OgniCampoRitornaComeScritto) {
    for (const TracciatoRiga* t :
         {&riga_mit::tracciato, &riga_azi::tracciato, &riga_ind::tracciato}) {
        testing::ValoriRiga valori;
        std::vector<std::string> testi;
        testi.reserve(t->campi.size());
        for (std::size_t i = 1; i < t->campi.size(); ++i) {
            const CampoRiga& c = t->campi[i];
            std::string v(c.lunghezza, ' ');
            for (std::size_t k = 0; k < v.size(); ++k)
                v[k] = char('A' + (i + k) % 26);
            // The first two key fields must name someone; a month must exist.
            if (c.nome == "ANNODENUNCIA") v = "2024";
            if (c.nome == "MESEDENUNCIA") v = "12";
            testi.push_back(v);
            valori.emplace_back(c.nome, testi.back());
        }
        const std::string riga = testing::rigaAscii(*t, valori);
        const std::string file = t == &riga_mit::tracciato   ? righe({riga})
                                 : t == &riga_azi::tracciato ? righe({riga, FINE})
                                                             : righe({AZIENDA, riga});
        const FileAscii f = fnLeggiFileAscii(file);
        const RigaFile* letta = t == &riga_mit::tracciato   ? &f.mittenti.at(0)
                                : t == &riga_azi::tracciato ? &f.aziende.at(0).riga
                                                            : &f.aziende.at(0).lavoratori.at(0);
        EXPECT_EQ(testo(*letta, t->campi[0]), t->identificativo);
        for (std::size_t i = 1; i < t->campi.size(); ++i)
            EXPECT_EQ(testo(*letta, t->campi[i]), testi[i - 1]) << t->campi[i].nome;
    }
}

TEST(FileAscii, RigheScartateConNumeroECampo) {
    using namespace std::string_view_literals;
    const std::string nul = rigaLavoratore({{"ANNODENUNCIA", "2024"},
                                            {"MESEDENUNCIA", "03"},
                                            {"CFLAVORATORE",
                                             "RSSMR\0"
                                             "80A01H501U"sv}});
    const std::string controllo = rigaLavoratore({{"ANNODENUNCIA", "2024"},
                                                  {"MESEDENUNCIA", "03"},
                                                  {"MATRICOLA",
                                                   "\x1b"
                                                   "234567890"sv},
                                                  {"CFLAVORATORE", "BNCLGU80A01H501A"}});
    const std::string senzaCf = rigaLavoratore(
        {{"TR_LAV", "D"}, {"ANNODENUNCIA", "2024"}, {"MESEDENUNCIA", "03"}, {"COGNOME", "NERI"}});
    const std::string mese13 = rigaLavoratore(
        {{"ANNODENUNCIA", "2024"}, {"MESEDENUNCIA", "13"}, {"CFLAVORATORE", "VRDGPP80A01H501U"}});
    const std::string annoLettera = rigaLavoratore(
        {{"ANNODENUNCIA", "20X4"}, {"MESEDENUNCIA", "03"}, {"CFLAVORATORE", "VRDGPP80A01H501U"}});
    const std::string importoPunto = rigaLavoratore({{"ANNODENUNCIA", "2024"},
                                                     {"MESEDENUNCIA", "03"},
                                                     {"CFLAVORATORE", "NRIFBA80A01H501X"},
                                                     {"IMPONIBILEINPS", "2500.00"}});
    const std::string file = righe({
        AZIENDA,                                       // 1
        nul,                                           // 2
        controllo,                                     // 3
        senzaCf,                                       // 4
        mese13,                                        // 5
        annoLettera,                                   // 6
        importoPunto,                                  // 7
        FINE,                                          // 8
        rigaAzienda({{"RAGSOCAZIENDA", "SENZA CF"}}),  // 9
        ROSSI,                                         // 10
        AZIENDA_2,                                     // 11: inside the refused company
        BIANCHI,                                       // 12
        FINE,                                          // 13
        AZIENDA_2,                                     // 14
        BIANCHI,                                       // 15
    });
    const FileAscii f = fnLeggiFileAscii(file);
    std::vector<std::string> scarti;
    for (const Segnalazione& s : f.scarti)
        scarti.push_back(testoSegnalazione(s));
    EXPECT_EQ(scarti, (std::vector<std::string>{
                          "Riga 2: CFLAVORATORE: contiene caratteri non ammessi",
                          "Riga 3: MATRICOLA: contiene caratteri non ammessi",
                          "Riga 4: CFLAVORATORE: campo obbligatorio",
                          "Riga 5: MESEDENUNCIA: valore non valido",
                          "Riga 6: ANNODENUNCIA: valore non valido",
                          "Riga 9: CFAZIENDA: campo obbligatorio",
                          "Riga 10: CFAZIENDA: azienda della riga 9 non importata",
                          "Riga 12: CFAZIENDA: azienda della riga 9 non importata",
                      }));
    ASSERT_EQ(f.avvisi.size(), 1u);
    EXPECT_EQ(testoSegnalazione(f.avvisi[0]),
              "Riga 7: IMPONIBILEINPS: importo non numerico, letto come 0");
    ASSERT_EQ(f.aziende.size(), 2u);
    ASSERT_EQ(f.aziende[0].lavoratori.size(), 1u);
    EXPECT_EQ(importo(f.aziende[0].lavoratori[0], riga_ind::IMPONIBILEINPS), Dec{});
    EXPECT_EQ(testo(f.aziende[1].riga, riga_azi::CFAZIENDA), "VRDGPP80A01H501U");
    EXPECT_EQ(f.aziende[1].lavoratori.size(), 1u);
    EXPECT_EQ(f.righe, 15);
}

TEST(FileAscii, FineRigaEMarcaIniziale) {
    struct Caso {
        const char* descrizione;
        std::string file;
        int righe;
        int lavoratori;
        std::string ultimoCognome;
    };
    const std::string rossiCr = rigaLavoratore({{"ANNODENUNCIA", "2024"},
                                                {"MESEDENUNCIA", "03"},
                                                {"CFLAVORATORE", "RSSMRA80A01H501U"},
                                                {"COGNOME", "ROS\rI"}});
    const Caso casi[] = {
        {"CR LF", AZIENDA + CRLF + ROSSI + CRLF, 2, 1, "ROSSI"},
        {"LF", AZIENDA + "\n" + ROSSI + "\n", 2, 1, "ROSSI"},
        {"ultima riga senza fine", AZIENDA + "\n" + ROSSI, 2, 1, "ROSSI"},
        {"CR dentro la riga", AZIENDA + "\n" + rossiCr + "\r\n", 2, 1, "ROS\rI"},
        {"CR solo non chiude", AZIENDA + "\r" + ROSSI + "\r\n", 1, 0, ""},
        {"marca UTF-8", "\xEF\xBB\xBF" + AZIENDA + CRLF + ROSSI + CRLF, 2, 1, "ROSSI"},
        {"righe vuote", CRLF + AZIENDA + CRLF + CRLF + ROSSI, 4, 1, "ROSSI"},
        {"file vuoto", "", 0, 0, ""},
        {"riga lunghissima", AZIENDA + CRLF + ROSSI + std::string(1 << 20, 'X') + "\r\n" + FINE, 3,
         1, "ROSSI"},
    };
    for (const Caso& c : casi) {
        const FileAscii f = fnLeggiFileAscii(c.file);
        EXPECT_EQ(f.righe, c.righe) << c.descrizione;
        const int lavoratori = f.aziende.empty() ? 0 : int(f.aziende[0].lavoratori.size());
        EXPECT_EQ(lavoratori, c.lavoratori) << c.descrizione;
        if (lavoratori > 0) {
            EXPECT_EQ(testoRidotto(f.aziende[0].lavoratori.back(), riga_ind::COGNOME),
                      c.ultimoCognome)
                << c.descrizione;
        }
    }
}

// The reader over mutations of the fuzz corpus, with a fixed seed: cut, lengthened, bytes flipped,
// line ends, NUL and identifiers put anywhere, lines doubled. Every input must keep the reading's
// invariants; the sanitizers of the test build catch the rest.
TEST(FileAscii, MutazioniDelCorpus) {
    std::vector<std::string> corpus;
    for (const auto& voce : std::filesystem::directory_iterator(kal::testing::origineSorgenti() /
                                                                "fuzz/corpus/file_ascii")) {
        std::ifstream in(voce.path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(corpus.empty());
    const std::string inserti[] = {"\r\n", "\n",      "\r",   std::string(1, '\0'), "MIT_",
                                   "AZI_", "AZI_END", "IND_", "\xEF\xBB\xBF",       "  ",
                                   "-",    ",",       "."};
    std::mt19937 caso(20240301);
    constexpr int TENTATIVI = 20000;
    for (int i = 0; i < TENTATIVI; ++i) {
        std::string s = corpus[caso() % corpus.size()];
        const int passi = 1 + int(caso() % 4);
        for (int p = 0; p < passi; ++p) {
            const std::size_t dove = s.empty() ? 0 : caso() % (s.size() + 1);
            switch (caso() % 6) {
                case 0:
                    s.resize(dove);
                    break;
                case 1:
                    s.insert(dove, std::string(caso() % 4000, char('0' + caso() % 75)));
                    break;
                case 2:
                    if (!s.empty()) s[dove % s.size()] = char(caso() % 256);
                    break;
                case 3: {
                    s.insert(dove, inserti[caso() % std::size(inserti)]);
                    break;
                }
                case 4:
                    s += s.substr(0, dove);
                    break;
                default:
                    s.erase(dove, caso() % 200);
                    break;
            }
        }
        const std::string difetto = kal::desk::testing::difettoLetturaFileAscii(s);
        ASSERT_TRUE(difetto.empty()) << difetto << " al tentativo " << i;
    }
    std::cout << "letture del file a larghezza fissa provate: " << TENTATIVI << "\n";
}

}  // namespace
}  // namespace kal::desk::file_ascii
