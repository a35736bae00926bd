// Record offsets spelled as numbers: how the check tells them from lengths, counts and codes, and
// the check of the source tree, which allows only the listed names that are not offsets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "testing/controlli/offset_numerici.hpp"
#include "testing/radice_temporanea.hpp"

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
         "constexpr int TR_TIPO = 1692;\nint f(const char* r) { return core::caricaInt16(r + "
         "TR_TIPO); }",
         {"TR_TIPO"}},
        {"constant as a subscript of a record",
         "namespace { constexpr std::size_t BU_GENERE = 75; }\nbool g(const char* b) { return "
         "b[BU_GENERE] == 'B'; }",
         {"BU_GENERE"}},
        {"constant as the offset of a field helper",
         "static const int IMPORTO = 82 + 7 * 2;\nDec h(const char* r) { return campi::decimale(r, "
         "IMPORTO); }",
         {"IMPORTO"}},
        {"constant built from another one",
         "constexpr int BASE = 100;\nconstexpr int SECONDO = BASE + 7;\nvoid k(char* r) { "
         "r[SECONDO] = 'X'; }",
         {"SECONDO"}},
        {"literal added to a record in a codec call",
         "int f(const char* busta) { return core::caricaInt16(busta + 152); }",
         {"caricaInt16(... 152)"}},
        {"literal added to a buffer in a comparison",
         "bool f(const std::vector<char>& e) { return std::memcmp(e.data() + 659, \"52\", 2) == 0; "
         "}",
         {"memcmp(... 659)"}},
        {"literal offset of a field helper",
         "int f(const char* r) { return campi::intero(r, 1554); }",
         {"intero(... 1554)"}},
        {"record length sizes a buffer",
         "constexpr int LUNGHEZZA_RECORD = 2048;\nstd::vector<char> r(LUNGHEZZA_RECORD, 0); char "
         "c[LUNGHEZZA_RECORD];",
         {}},
        {"count bounds a loop, code is compared",
         "constexpr int NUMERO_VOCI = 40;\nconstexpr int CODICE_TABELLA = 12;\n"
         "void f(int t) { for (int i = 0; i < NUMERO_VOCI; ++i) if (t == CODICE_TABELLA) g(i * "
         "NUMERO_VOCI); }",
         {}},
        {"field reached through the catalogue",
         "int f(const char* r) { return pds::intero(r, pds::tele_r::TR_TIPO); }",
         {}},
        {"numbers in comments and strings",
         "// record + 1692 is the type\nconst char* t = \"caricaInt16(r + 152)\";",
         {}},
        {"constants declared several to a line",
         "constexpr int TIPO = 0, MESE = 2, ANNO = MESE + 2;\n"
         "int f(const char* r) { return core::caricaInt16(r + ANNO) + r[MESE]; }",
         {"ANNO", "MESE"}},
        {"default arguments are not constants of the file",
         "void g(const int da = 5, const int a = 9);\nvoid h(char* r) { r[da] = 'X'; }",
         {}},
        {"value of a field named by the record builder",
         "std::string r = CostruttoreRecord(\"dip\").intero(\"DIP_ANNO\", 2024).dati();\n"
         "int f(const char* r) { return campi::intero(r, 2024); }",
         {"intero(... 2024)"}},
        {"single-digit step of a text",
         "void f(char* d, const char* c) { std::memcpy(d, c + 5, 4); }",
         {}},
        {"constant qualified by its namespace",
         "namespace host { constexpr int SLOT_BUSTA = 60; }\n"
         "void f(char* r) { std::memcpy(r + host::SLOT_BUSTA, \"x\", 1); }",
         {"SLOT_BUSTA"}},
        {"catalogue field named as a constant of the file",
         "constexpr int TR_TIPO = 1692;\nnamespace tr = pds::tele_r;\n"
         "int f(const char* r) { return pds::intero(r, tr::TR_TIPO) + pds::lettera(r, "
         "pds::tele_r::TR_TIPO); }",
         {}},
        {"a length times an index is a step",
         "constexpr int LUNGHEZZA_CODICE = 3;\nchar* cella(char* celle, int i) { return celle + "
         "LUNGHEZZA_CODICE * i; }\n"
         "int g(const char* r, int i) { return campi::intero(r, LUNGHEZZA_CODICE * i); }",
         {}},
        {"sizes summed in the layout's own arithmetic",
         "constexpr int SLOT = 60;\nconstexpr int DIMENSIONE = 3000;\nstatic_assert(SLOT + "
         "DIMENSIONE == 3060);",
         {}},
        {"length closing a range that starts at the record",
         "constexpr int LUNGHEZZA_CALENDARIO = 768;\n"
         "void f(char* record) { std::fill(record, record + LUNGHEZZA_CALENDARIO, 0); }",
         {}},
        {"arrays declared several to a line",
         "constexpr int LD = 7;\nstruct Accumuli { char dare[LD], avere[LD] = {}; };\n"
         "void f() { char a[LD] = {}, b[LD], c[LD]; }",
         {}},
        {"a text ended at its length",
         "constexpr int LUNGHEZZA_NOME = 40;\nvoid f(char* nome) { nome[LUNGHEZZA_NOME] = '\\0'; }",
         {}},
        {"days or places added to an integer",
         "constexpr int GIORNI_CARENZA = 3;\nconstexpr int LUNGHEZZA_MODELLO = 8;\n"
         "int32_t f(int32_t inizio, const std::string& s) {\n  const std::size_t p = s.find('x');\n"
         "  const std::size_t dopo = p + LUNGHEZZA_MODELLO;\n  return inizio + GIORNI_CARENZA - 1 "
         "+ dopo;\n}",
         {}},
        {"an offset after a place added to a record, and a flag set in a record",
         "constexpr int DOPO = 12;\nconstexpr int FLAG = 1797;\nconstexpr int PASSO = 4;\n"
         "void f(char* record, int base, int i) {\n  std::memcpy(record + base + DOPO, \"x\", 1);\n"
         "  record[FLAG] = 'S';\n  std::memcpy(record + 40 * i + PASSO, \"y\", 1);\n}",
         {"DOPO", "FLAG", "PASSO"}},
        {"index into an array of objects",
         "constexpr int TIPO_MALATTIA = 2;\nbool f(const Riga* tabella) { return "
         "tabella[TIPO_MALATTIA].attiva; }\n"
         "bool g(const Riga* tabella) { const Riga& mal = tabella[TIPO_MALATTIA]; return "
         "mal.attiva; }\n"
         "bool h(const char* record) { const char& flag = record[TIPO_MALATTIA]; return flag == "
         "'S'; }",
         {"TIPO_MALATTIA"}},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> trovati;
        for (const OffsetNumerico& o : offsetNumerici(c.sorgente)) trovati.push_back(o.nome);
        EXPECT_EQ(trovati, c.attesi) << c.descrizione << ":\n" << c.sorgente;
    }
}

std::vector<std::string> nomi(const std::vector<OffsetNumerico>& trovati) {
    std::vector<std::string> n;
    for (const OffsetNumerico& o : trovati) n.push_back(o.nome);
    return n;
}

TEST(OffsetNumerici, TrovaICampiDelCatalogoPresiAMano) {
    const Caso casi[] = {
        {"field offsets added to a record, subscripting it, given to a field helper",
         "namespace bu = pds::buste;\n"
         "int f(const char* b) { return core::caricaInt16(b + bu::BU_MESE.offset); }\n"
         "bool g(const std::string& b) { return b[bu::BU_GENERE.offset] == 'B'; }\n"
         "Dec h(const char* c, int i) { return campi::decimale(c, "
         "pds::cbuste::CB_IMPORTO.offsetDi(i)); }\n"
         "int k(const char* b) { return core::caricaInt16(b + bu::BU_MESE.offset) + 1; }",
         {"bu::BU_MESE.offset", "bu::BU_GENERE.offset", "pds::cbuste::CB_IMPORTO.offsetDi"}},
        {"accessors, key prefixes, ranges and a nested table's own arithmetic",
         "namespace bu = pds::buste;\n"
         "int f(const char* b) { return pds::intero(b, bu::BU_MESE); }\n"
         "constexpr int LUNGHEZZA_CHIAVE = bu::BU_GENERE.offset;\n"
         "void g(char* d, const char* s) { std::memcpy(d, s, bu::BU_GENERE.offset); }\n"
         "std::vector<char> k(const char* r) { return {r, r + bu::BU_NUMERO.offset}; }\n"
         "int m(int inizio) { return inizio + va::VA_DECIMALE.offset; }\n"
         "isam::ParteChiave p{isam::PARTE_INTERO, bu::BU_ANNO.offset, 2};",
         {}},
    };
    for (const Caso& c : casi) {
        const std::vector<OffsetNumerico> trovati = offsetNumerici(c.sorgente);
        std::vector<std::string> n;
        for (const OffsetNumerico& o : trovati) n.push_back(o.nome);
        EXPECT_EQ(n, c.attesi) << c.descrizione << ":\n" << c.sorgente;
    }
}

TEST(OffsetNumerici, TrovaICampiDelCatalogoAggiuntiAUnNumero) {
    const std::set<std::string> catalogo = nomiCampiCatalogo(
        "inline constexpr Campo NUMERODITTE{\"NUMERODITTE\", 512, 2, TipoCampo::Intero, 0};\n"
        "inline constexpr Campo TBDMA_TREC{ \"TBDMA_TREC\", 0, 1, TipoCampo::Testo, 0};\n"
        "// Campo NOTA{\"NOTA\"} in a comment is a name too: the list only allows, never refuses\n"
        "const Campo& campo = tabella[i];");
    EXPECT_EQ(catalogo, (std::set<std::string>{"NOTA", "NUMERODITTE", "TBDMA_TREC"}));
    const Caso casi[] = {
        {"a catalogue field at a number, by its name or by the field's own name",
         "void f(AISRecord& r) {\n"
         "    r.AggiungiCampo(\"NUMERODITTE\", 1, 512, 2, 4, 0);\n"
         "    r.AggiungiCampo(le::NUMERODITTE.nome, 1, 512, 2, 4, 0);\n"
         "    r->AggiungiCampo( \"TBDMA_TREC\", TESTO, 0, 1, 1, 0);\n"
         "}",
         {"AggiungiCampo(NUMERODITTE ... 512)", "AggiungiCampo(le::NUMERODITTE ... 512)",
          "AggiungiCampo(TBDMA_TREC ... 0)"}},
        {"a catalogue field at a constant of numbers",
         "constexpr int OFFSET_TIPO = 3;\n"
         "void f(AISRecord& r) { r.AggiungiCampo(\"TBDMA_TREC\", 0, OFFSET_TIPO, 1, 1, 0); }",
         {"AggiungiCampo(TBDMA_TREC ... OFFSET_TIPO)"}},
        {"fields at their catalogue place, a test record's own fields, a place computed",
         "void f(AISRecord& r, const pds::Campo& c, int offset) {\n"
         "    r.AggiungiCampo(le::NUMERODITTE.nome, 1, le::NUMERODITTE.offset, 2, 4, 0);\n"
         "    r.AggiungiCampo(c.nome, static_cast<int>(c.tipo), c.offset, c.lunghezza, 4, 0);\n"
         "    r.AggiungiCampo(\"T\", 0, 0, 4, 4, 0);\n"
         "    r.AggiungiCampo(\"NUMERODITTE\", 1, offset, 2, 4, 0);\n"
         "    // r.AggiungiCampo(\"NUMERODITTE\", 1, 512, 2, 4, 0);\n"
         "    r.AggiungiCampo(campo.nome, 0, 12, 1, 1, 0);\n"
         "}",
         {}},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> n;
        for (const OffsetNumerico& o : offsetNumerici(c.sorgente, {}, catalogo))
            n.push_back(o.nome);
        EXPECT_EQ(n, c.attesi) << c.descrizione << ":\n" << c.sorgente;
    }
}

TEST(OffsetNumerici, TrovaGliOffsetDatiAgliInvolucriDelFile) {
    const Caso casi[] = {
        {"constant given to a wrapper",
         "constexpr int SN_300 = 300;\nDec dec(const char* r, int offset) { return Dec::carica(r + "
         "offset, 7); }\n"
         "Dec f(const char* r) { return dec(r, SN_300); }",
         {"SN_300"}},
        {"number given to a wrapper whose offset is not the second argument",
         "void imposta(char* r, int v, int posizione) { core::salvaInt16(r + posizione, v); }\n"
         "void f(char* r) { imposta(r, 1, 112); }",
         {"imposta(... 112)"}},
        {"wrapper of a string's data",
         "int campoIntero(const std::string& r, std::size_t pos) { return "
         "core::caricaInt16(r.data() + pos); }\n"
         "int f(const std::string& r) { return campoIntero(r, 1554) + campoIntero(r, 1556 + 2); }",
         {"campoIntero(... 1554)", "campoIntero(... 1556)"}},
        {"wrapper that passes its offset on to another wrapper or to a subscript",
         "int32_t data(const char* record, int offset) { return core::caricaInt32(record + "
         "offset); }\n"
         "bool daAnno(const char* e, int inizio) { return data(e, inizio) > 0; }\n"
         "bool segnato(const char* r, int pos) { return r[pos] == 'S'; }\n"
         "bool f(const char* e) { return daAnno(e, 88) && segnato(e, 1797); }",
         {"daAnno(... 88)", "segnato(... 1797)"}},
        {"lambda wrapper",
         "void f(std::string& r) {\n  auto poni = [](std::string& d, int offset, const char* v) {\n"
         "    std::memcpy(d.data() + offset, v, 7); };\n  poni(r, 1097, \"0000000\");\n}",
         {"poni(... 1097)"}},
        {"lambda with two offsets and a default",
         "void f(char* d, const char* s) {\n"
         "  auto passo = [](char* a, int od, const char* b, int os, int tipo = 5) { copia(a + od, "
         "b + os, tipo); };\n"
         "  passo(d, 335, s, 342);\n  passo(d, 656, s, 663, 1);\n}",
         {"passo(... 335)", "passo(... 342)", "passo(... 656)", "passo(... 663)"}},
        {"an index into a text, a length closing a range and a step are not offsets",
         "char cifra(const char* testo, int i) { return testo[i]; }\n"
         "std::vector<char> copia(const char* r, std::size_t n) { return {r, r + n}; }\n"
         "const char* voce(const char* r, int n) { return r + n * 7; }\n"
         "void f(const char* r) { cifra(r, 12); copia(r, 2048); voce(r, 40); }",
         {}},
        {"the company's position number is not an offset",
         "int rateDelMese(int ditta, int posizione, int anno) { return cerca(ditta, posizione, "
         "anno); }\n"
         "int f() { return rateDelMese(12, 34, 2024); }",
         {}},
        {"a period's start is a date",
         "void allarga(char* riga, int32_t inizio, int32_t fine) { riga[0] = fine - inizio > 30 ? "
         "'X' : ' '; }\n"
         "void f(char* r) { allarga(r, 20240101, 20241231); }",
         {}},
        {"lengths and steps given to a wrapper",
         "constexpr int LUNGHEZZA = 7;\n"
         "Dec dec(const char* r, int offset, int lunghezza) { return Dec::carica(r + offset, "
         "lunghezza); }\n"
         "Dec f(const char* r, int i) { return dec(r, LUNGHEZZA * i, LUNGHEZZA) + dec(r, i, 12); }",
         {}},
        {"member and qualified routines named as a wrapper",
         "Dec dec(const char* r, int offset) { return Dec::carica(r + offset, 7); }\n"
         "Dec f(const Lettore& l, const char* r) { return l.dec(r, 300) + altro::dec(r, 945); }",
         {}},
    };
    for (const Caso& c : casi) {
        const std::vector<OffsetNumerico> trovati = offsetNumerici(c.sorgente);
        EXPECT_EQ(nomi(trovati), c.attesi) << c.descrizione << ":\n" << c.sorgente;
        for (const OffsetNumerico& o : trovati)
            EXPECT_EQ(o.forma, Forma::Involucro) << c.descrizione;
    }
}

TEST(OffsetNumerici, TrovaLeTabelleDiOffset) {
    const Caso casi[] = {
        {"numbers of a table's members added to a record",
         "struct Coppia { int sorgente; int destinazione; int lunghezza; };\n"
         "constexpr Coppia COPIE[] = {{1097, 1039, 5}, {1165, 1158, 7}};\n"
         "void f(char* d, const char* s) {\n  for (int i = 0; i < 2; ++i)\n"
         "    std::memcpy(d + COPIE[i].destinazione, s + COPIE[i].sorgente, "
         "COPIE[i].lunghezza);\n}",
         {"COPIE[].sorgente", "COPIE[].destinazione"}},
        {"constants of a table read through a row",
         "constexpr int TR_TIPO = 1692, TR_MESE = 1700;\nstruct Posto { int offset, lunghezza; };\n"
         "constexpr Posto posti[] = {{TR_TIPO, 2}, {TR_MESE + 2, 4}};\n"
         "bool g(const char* a, const char* b) {\n  for (const auto& p : posti)\n"
         "    if (std::memcmp(a + p.offset, b + p.offset, p.lunghezza) != 0) return false;\n  "
         "return true;\n}",
         {"TR_TIPO", "TR_MESE"}},
        {"table of integers added to a record",
         "constexpr int DATE[3] = {558, 692, 696};\n"
         "bool f(const char* record, int i) { return core::caricaInt32(record + DATE[i]) == 0; }",
         {"DATE[]"}},
        {"a constant of a struct given to a wrapper through a parameter",
         "struct Posa { int sorgente; int16_t offset; int16_t lunghezza; };\nconstexpr Posa P1{1, "
         "16, 4};\n"
         "void scrivi(char* r, int offset, int v) { core::salvaInt32(r + offset, v); }\n"
         "void f(char* r, const Posa& p) { scrivi(r, p.offset, 5); }",
         {"P1.offset"}},
        {"designated members",
         "struct Campo { int lunghezza; int offset; };\nconstexpr Campo C[] = {{.lunghezza = 4, "
         ".offset = 640}};\n"
         "int f(const char* r) { return core::caricaInt16(r + C[0].offset); }",
         {"C[].offset"}},
        {"codes compared, lengths and an index into a flag area",
         "struct Voce { int codice; int lunghezza; int area; };\n"
         "constexpr Voce VOCI[] = {{708, 12, 63}, {712, 14, 64}};\n"
         "bool f(int c, const char* flag, char* r) {\n  for (const Voce& v : VOCI) {\n"
         "    if (v.codice == c) return flag[v.area] == 'S';\n    std::memset(r, 0, "
         "v.lunghezza);\n  }\n"
         "  return false;\n}",
         {}},
        {"table of catalogue fields, and rows with no place",
         "namespace rv = pds::tele_rv;\nstruct Tratto { int offset, lunghezza; };\n"
         "constexpr Tratto identita[] = {{rv::RV_ANNO.offset, 4}, {-1, 0}};\n"
         "bool f(const char* a, const char* b) {\n  for (const Tratto& t : identita)\n"
         "    if (t.offset >= 0 && std::memcmp(a + t.offset, b + t.offset, t.lunghezza) != 0) "
         "return false;\n"
         "  return true;\n}",
         {}},
        {"a member of another struct named as the table's",
         "struct Blocco { int offset; int lunghezza; };\nconstexpr Blocco blocchi[] = {{60, "
         "3000}};\n"
         "void f(char* r, const pds::Campo& campo) { std::memset(r + campo.offset, ' ', "
         "campo.lunghezza); }",
         {}},
    };
    for (const Caso& c : casi) {
        const std::vector<OffsetNumerico> trovati = offsetNumerici(c.sorgente);
        EXPECT_EQ(nomi(trovati), c.attesi) << c.descrizione << ":\n" << c.sorgente;
        for (const OffsetNumerico& o : trovati) EXPECT_EQ(o.forma, Forma::Tabella) << c.descrizione;
    }
    // A table's numbers are found once, at the line of the first one.
    const std::vector<OffsetNumerico> date = offsetNumerici(
        "\nconstexpr int DATE[] = {\n  558,\n  692};\nint f(const char* r) { return r[0] + *(r + "
        "DATE[1]); }");
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date[0].riga, 3);
}

struct CasoIncluso {
    const char* descrizione;
    std::vector<std::pair<std::string, std::string>> intestazioni;  // path, text; in include order
    const char* sorgente;
    std::vector<std::string> attesi;
};

TEST(OffsetNumerici, TrovaLeCostantiDelleIntestazioniIncluse) {
    const char* const host =
        "inline constexpr int SLOT_BUSTA = 60;\ninline constexpr int DIMENSIONE_SLOT = 3000;";
    const CasoIncluso casi[] = {
        {"header constant added to a record, header length sizing a buffer",
         {{"payslip_engine/tracciato.hpp", host}},
         "void f(char* r) {\n  core::salvaInt16(r + host::SLOT_BUSTA, 1);\n  std::vector<char> "
         "b(host::DIMENSIONE_SLOT);\n}",
         {"SLOT_BUSTA"}},
        {"header constant built on a constant of the header it includes",
         {{"a.hpp", "constexpr int BUFFER_1 = 9068;"},
          {"b.hpp", "constexpr int USCITA_1356 = host::BUFFER_1 + 1356;"}},
         "bool f(const char* r) { return r[USCITA_1356] == 'S'; }",
         {"USCITA_1356"}},
        {"header constants given to a wrapper and held in a table",
         {{"campi.hpp", "constexpr int EV_MESE = 12;\nconstexpr int EV_FINE = 20;"}},
         "int intero2(const char* r, int offset) { return core::caricaInt16(r + offset); }\n"
         "struct Posto { int offset; };\nconstexpr Posto POSTI[] = {{EV_FINE}};\n"
         "int f(const char* r) { return intero2(r, EV_MESE) + core::caricaInt16(r + "
         "POSTI[0].offset); }",
         {"EV_MESE", "EV_FINE"}},
        {"header lengths, counts and codes",
         {{"lunghezze.hpp",
           "constexpr int LUNGHEZZA_RECORD = 2048;\nconstexpr int NUMERO_VOCI = 40;\n"
           "constexpr int CODICE = 12;"}},
         "void f(char* r, int t) {\n  std::fill(r, r + LUNGHEZZA_RECORD, 0);\n"
         "  for (int i = 0; i < NUMERO_VOCI; ++i) if (t == CODICE) g(r + NUMERO_VOCI * i);\n}",
         {}},
    };
    for (const CasoIncluso& c : casi) {
        CostantiNumeriche incluse;
        for (const auto& [percorso, testo] : c.intestazioni)
            incluse = costantiNumeriche(testo, percorso, incluse);
        const std::vector<OffsetNumerico> trovati = offsetNumerici(c.sorgente, incluse);
        EXPECT_EQ(nomi(trovati), c.attesi) << c.descrizione << ":\n" << c.sorgente;
        for (const OffsetNumerico& o : trovati) {
            EXPECT_EQ(o.forma, Forma::Inclusa) << c.descrizione;
            EXPECT_FALSE(o.intestazione.empty()) << c.descrizione;
        }
    }

    // The line of an included constant is that of its first use in the file, with the header that
    // defines it; a constant of the file hides the header's one of the same name.
    const CostantiNumeriche incluse = costantiNumeriche(host, "payslip_engine/tracciato.hpp");
    const std::vector<OffsetNumerico> slot = offsetNumerici(
        "void f(char* r) {\n  r[0] = 1;\n  std::memcpy(r + SLOT_BUSTA, \"x\", 1);\n}", incluse);
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_EQ(slot[0].riga, 3);
    EXPECT_EQ(slot[0].intestazione, "payslip_engine/tracciato.hpp");
    const std::vector<OffsetNumerico> propria = offsetNumerici(
        "constexpr int SLOT_BUSTA = 1692;\nint f(const char* r) { return r[SLOT_BUSTA]; }",
        incluse);
    ASSERT_EQ(propria.size(), 1u);
    EXPECT_EQ(propria[0].forma, Forma::Costante);
    EXPECT_EQ(propria[0].riga, 1);
}

TEST(OffsetNumerici, LAlberoLeggeLeIntestazioniIncluseDelProgetto) {
    const RadiceTemporanea radice;
    const fs::path albero = fs::path(radice.cartella()) / "sorgenti";
    const auto scrivi = [&](const std::string& percorso, const std::string& testo) {
        fs::create_directories((albero / percorso).parent_path());
        std::ofstream(albero / percorso) << testo;
    };
    // The engine's header includes the layout from the root; the layout includes the engine's
    // header back, and a header that is not in the tree.
    scrivi("motore/tracciato.hpp",
           "#pragma once\n#include \"motore/motore.hpp\"\n#include \"esterno/assente.hpp\"\n"
           "inline constexpr int TR_TIPO = 1692;\n");
    scrivi("motore/motore.hpp",
           "#pragma once\n#include \"motore/tracciato.hpp\"\n#include <vector>\n"
           "inline constexpr int TR_MESE = TR_TIPO + 2;\n");
    // The file includes the engine's header from beside it.
    const std::string sorgente =
        "#include \"motore.hpp\"\nint f(const char* r) { return core::caricaInt16(r + TR_MESE) + "
        "r[TR_TIPO]; }\n";
    scrivi("motore/motore.cpp", sorgente);

    EXPECT_EQ(inclusioni(sorgente), std::vector<std::string>{"motore.hpp"});
    AlberoSorgenti sorgenti(albero);
    const std::vector<OffsetNumerico> trovati =
        sorgenti.offsetNumerici("motore/motore.cpp", sorgente);
    ASSERT_EQ(nomi(trovati), (std::vector<std::string>{"TR_MESE", "TR_TIPO"}));
    EXPECT_EQ(trovati[0].intestazione, "motore/motore.hpp");
    EXPECT_EQ(trovati[1].intestazione, "motore/tracciato.hpp");
    // Without its headers the file spells no constant of its own.
    EXPECT_TRUE(offsetNumerici(sorgente).empty());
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

const char* nomeForma(Forma f) {
    switch (f) {
        case Forma::Costante:
            return "constant of the file";
        case Forma::Letterale:
            return "number in a codec call or a field helper";
        case Forma::Inclusa:
            return "constant of an included header";
        case Forma::Involucro:
            return "offset given to a wrapper of the file";
        case Forma::Tabella:
            return "offset in a table";
        case Forma::Campo:
            return "catalogue field's offset used by hand";
        case Forma::Aggiunto:
            return "catalogue field appended at a number";
    }
    return "";
}

// The list of every finding of the tree, as "path:line NAME" lines, into the file that
// KAL_ELENCO_OFFSET names, and how many of each shape on the standard output: what the check of
// the tree weighs before its list of names that are not offsets. Skipped unless asked for:
//   KAL_ELENCO_OFFSET=/tmp/trovati.txt ctest -R ElencoDeiRitrovamentiDellAlbero -V
TEST(OffsetNumerici, ElencoDeiRitrovamentiDellAlbero) {
    const char* origine = std::getenv("KAL_ORIGINE_SORGENTI");
    const char* uscita = std::getenv("KAL_ELENCO_OFFSET");
    if (origine == nullptr || uscita == nullptr) GTEST_SKIP() << "KAL_ELENCO_OFFSET names no file";
    const fs::path radice(origine);
    AlberoSorgenti albero(radice);
    std::vector<std::pair<std::string, OffsetNumerico>> trovati;
    for (const char* cartella : cartelleControllate) {
        if (!fs::is_directory(radice / cartella)) continue;
        for (const auto& voce : fs::recursive_directory_iterator(radice / cartella)) {
            const std::string estensione = voce.path().extension().string();
            if (!voce.is_regular_file() || (estensione != ".cpp" && estensione != ".hpp")) continue;
            std::ifstream in(voce.path(), std::ios::binary);
            std::stringstream testo;
            testo << in.rdbuf();
            const std::string percorso = fs::relative(voce.path(), radice).generic_string();
            for (OffsetNumerico& o : albero.offsetNumerici(percorso, testo.str()))
                trovati.emplace_back(percorso, std::move(o));
        }
    }
    std::sort(trovati.begin(), trovati.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.riga, a.second.nome) <
               std::tie(b.first, b.second.riga, b.second.nome);
    });
    std::ofstream out(uscita);
    ASSERT_TRUE(out) << uscita;
    std::map<Forma, int> perForma;
    for (const auto& [percorso, o] : trovati) {
        out << percorso << ':' << o.riga << ' ' << o.nome << '\n';
        ++perForma[o.forma];
    }
    for (const auto& [forma, quanti] : perForma)
        std::cout << quanti << ' ' << nomeForma(forma) << '\n';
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

    AlberoSorgenti albero(radice);
    for (const char* cartella : cartelleControllate) {
        if (!fs::is_directory(radice / cartella)) continue;
        for (const auto& voce : fs::recursive_directory_iterator(radice / cartella)) {
            const std::string estensione = voce.path().extension().string();
            if (!voce.is_regular_file() || (estensione != ".cpp" && estensione != ".hpp")) continue;
            std::ifstream in(voce.path(), std::ios::binary);
            std::stringstream testo;
            testo << in.rdbuf();
            const std::string percorso = fs::relative(voce.path(), radice).generic_string();
            for (const OffsetNumerico& o : albero.offsetNumerici(percorso, testo.str())) {
                const auto a = ammessi.find({percorso, o.nome});
                if (a != ammessi.end()) {
                    a->second = true;
                    continue;
                }
                if (o.forma == Forma::Campo)
                    ADD_FAILURE() << percorso << ':' << o.riga << ' ' << o.nome
                                  << " takes a field's place by hand: use the field's accessors "
                                     "(platform/descriptors/campi.hpp)";
                else
                    ADD_FAILURE()
                        << percorso << ':' << o.riga << ' ' << o.nome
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
