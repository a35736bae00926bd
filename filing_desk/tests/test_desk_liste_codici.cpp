// The static code lists of the declaration's fields: rows, order and titles, and the checks of a
// value against them.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "filing_desk/core/codici_calamita.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "filing_desk/core/tipi_cessazione.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk {
namespace {

std::vector<std::string> codici(const ui::VistaStatica& lista) {
    std::vector<std::string> c;
    for (const auto& r : lista.righe())
        if (r.genere == 1) c.push_back(r.codice);
    return c;
}

long posizione(const std::vector<std::string>& c, const std::string& codice) {
    return std::find(c.begin(), c.end(), codice) - c.begin();
}

long righe(const std::string& descrizione) {
    long n = 1;
    for (std::size_t p = descrizione.find("\r\n"); p != std::string::npos;
         p = descrizione.find("\r\n", p + 2))
        ++n;
    return n;
}

// Each list: its title, the header first, the number of codes, the first and the last, and the
// codes that must follow one another.
TEST(ListeCodici, RigheEOrdine) {
    ui::VistaStatica cessazioni;
    sbCaricaVistaTipoCessazione(cessazioni, 2);
    ui::VistaStatica calamita;
    sbCaricaVistaCalamita(calamita);
    struct Caso {
        const ui::VistaStatica& lista;
        const char* titolo;
        std::size_t codici;
        const char* primo;
        const char* ultimo;
        std::vector<std::pair<const char*, const char*>> prima;
        std::vector<const char*> assenti;
    };
    const Caso casi[] = {
        {cessazioni, "Tipo cessazione", 33, "1A", "9", {{"2", "2A"}, {"1Z", "2"}, {"5C", "9"}}, {}},
        {calamita,
         "Codice calamità",
         35,
         "01",
         "40",
         {{"18", "S1"}, {"S1", "23"}},
         {"02", "03", "19", "20", "21", "22"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.titolo);
        EXPECT_EQ(c.lista.titolo(), c.titolo);
        ASSERT_FALSE(c.lista.righe().empty());
        EXPECT_EQ(c.lista.righe().front().genere, 0);
        EXPECT_EQ(c.lista.righe().front().codice, "Codice");
        const auto elenco = codici(c.lista);
        ASSERT_EQ(elenco.size(), c.codici);
        EXPECT_EQ(elenco.front(), c.primo);
        EXPECT_EQ(elenco.back(), c.ultimo);
        for (const auto& [a, b] : c.prima)
            EXPECT_EQ(posizione(elenco, a) + 1, posizione(elenco, b)) << a << " " << b;
        for (const char* a : c.assenti)
            EXPECT_EQ(posizione(elenco, a), static_cast<long>(elenco.size())) << a;
        for (const auto& r : c.lista.righe())
            EXPECT_EQ(r.opzione, 0);
    }
}

// The lists of the declaration fields that depend on the field alone: title, number of codes,
// first and last code; a second field name reaches the same list.
TEST(ListeCodici, ListeDeiCampiDellaDenuncia) {
    struct Caso {
        const char* campo;
        const char* titolo;
        std::size_t codici;
        const char* primo;
        const char* ultimo;
    };
    const Caso casi[] = {
        {"MTDASSTIP", "Tipo assunzione", 14, "1", "9"},
        {"TRMP_ASSTIP", "Tipo assunzione", 14, "1", "9"},
        {"MTDANFTAB", "Tabella assegno nucleo familiare", 15, "11", "21D"},
        {"MTDTIPAPPR", "Tipo apprendistato", 3, "APPA", "APPC"},
        {"MTTIPCONGEHH", "Tipo applicazione congedo parentale ad ore", 2, "C", "N"},
        {"MTDTIPCODCONTR", "Tipo codice contratto", 2, "01", "02"},
        {"MTDCODENTRED", "Ente redattore", 7, "01", "07"},
        {"MTCALTASS", "Altra assicurazione", 34, "001", "601"},
        {"MTCCODATT", "Codici attivit\xE0", 17, "01", "17"},
        {"TRVAGETIP", "Tipo agevolazione", 4, "01", "94"},
        {"TSBRAFASCIA", "Codice fascia", 15, "1", "15"},
        {"TPESTTIP", "Tipo contribuzione", 6, "04", "09"},
        {"DM2_MOTUTICOD", "Motivo utilizzo", 11, "1", "11"},
        {"DM2_E0CODALIQ", "Codici aliquota", 2, "1", "2"},
        {"DM2_STIPSER", "Tipologia servizio", 3, "1", "3"},
        {"DMB_TIPOPERAZ", "Tipo operazione", 2, "A", "D"},
        {"DMAGD_TIPMAN", "Tipo manodopera", 2, "1", "2"},
        {"DMAGR_TIPRETR_R", "Tipo retribuzione", 29, "O", "9"},
        {"DMAGR_AREA", "Aree", 3, "1", "3"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        ui::VistaStatica lista;
        sbCaricaVistaCodiciCampo(c.campo, lista);
        EXPECT_EQ(lista.titolo(), c.titolo);
        const auto elenco = codici(lista);
        ASSERT_EQ(elenco.size(), c.codici);
        EXPECT_EQ(elenco.front(), c.primo);
        EXPECT_EQ(elenco.back(), c.ultimo);
    }
    // The lists hold their texts in code page 1252, as the windows read every text they show:
    // "attività" is one byte 0xE0, never the two of its UTF-8 form.
    std::string d;
    ASSERT_TRUE(fnValidazioneValoreCampo("MTCCODATT", "01", d));
    EXPECT_EQ(d, "Attivit\xE0 di traduzione e intepretariato");
    // A description of several lines keeps its breaks in the check and loses them on one line.
    ASSERT_TRUE(fnValidazioneValoreCampo("MTDASSTIP", "2T", d));
    EXPECT_EQ(righe(d), 4);
}

// The lists that choose their rows by the parameter, or carry an option number, a one-column
// header or the closing call: title, codes in order, the rows' option number and whether a row
// can still be added.
TEST(ListeCodici, ListeSecondoIlParametro) {
    struct Caso {
        const char* campo;
        ParametroListaCodici parametro;
        const char* titolo;
        std::vector<std::string> codici;
        int opzione;
        bool chiusa;
    };
    const std::string cig = "UniemensCig";
    const Caso casi[] = {
        {"MTTR_PER", 2014L, "Tipo", {"D", "C", "I", "E", "M", "A", "P"}, 0, false},
        {"MTTR_PER", 2015L, "Tipo", {"D", "C", "I", "M", "A", "P"}, 0, false},
        {"MTTR_PER", {}, "Tipo", {"D", "C", "I", "E", "M", "A", "P"}, 0, false},
        {"TRTIPCOP", {}, "Tipo copertura", {"X", "1", "2", "0", "D"}, 0, false},
        {"TRTIPCOP", cig, "Tipo copertura", {"1", "2"}, 0, false},
        {"KALGRID_TIPCOPGIOR", cig, "Tipo copertura giornaliera", {"1", "2"}, 0, false},
        {"KALGRID_TIPCOPGIOR", true, "Tipo copertura giornaliera", {"X", "1", "2", "0", "D"}, 0,
         false},
        {"KALGRID_TIPEVECIG", {}, "Tipo evento CIG", {"A", "T", "C", "M", "D"}, 0, false},
        {"KALGRID_TIPEVECIG", cig, "Tipo evento CIG", {"A", "T"}, 0, false},
        {"CDMITTIP", {}, "Tipo mittente", {"1", "2", "3", "4", "5", "6", "7"}, 1, false},
        {"DM2_E1FONDOPENS",
         {},
         "Codici fondi pensione complementare",
         {"2145", "1612", "1352", "2142", "2093", "2136", "2164", "2165"},
         1,
         false},
        {"DM2_E1COMPARTO", 2093L, "Codici tipo comparto", {"20931", "20932", "20933", "20934"}, 0,
         false},
        {"DM2_E1COMPARTO", 2165L, "Codici tipo comparto", {"21651"}, 0, false},
        {"DM2_E1COMPARTO", 9999L, "Codici tipo comparto", {}, 0, false},
        {"DM2_PERCRET", {}, "Percentuali retribuzione", {"30000", "40000", "50000", "80000"}, 0,
         false},
        {"DMAGR_PARTTIME", {}, "Tipo part-time/GOR", {"1", "2", "3", "5", "7"}, 0, true},
        {"DMAGR_CATE",
         {},
         "Categorie contrattuali",
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"},
         1,
         true},
        {"DMAGR_TIPOEMERS", {}, "Tipo emersione", {"T", "P"}, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(c.parametro.index()));
        ui::VistaStatica lista;
        sbCaricaVistaCodiciCampo(c.campo, lista, c.parametro);
        EXPECT_EQ(lista.titolo(), c.titolo);
        ASSERT_FALSE(lista.righe().empty());
        EXPECT_EQ(lista.righe().front().genere, 0);
        EXPECT_EQ(lista.righe().front().codice, "Codice");
        EXPECT_EQ(lista.righe().front().descrizione,
                  std::string(c.campo) == "DM2_PERCRET" ? "" : "Descrizione");
        EXPECT_EQ(codici(lista), c.codici);
        for (const auto& r : lista.righe())
            if (r.genere == 1) {
                EXPECT_EQ(r.opzione, c.opzione) << r.codice;
            }
        int opzione = 0;
        if (c.chiusa)
            EXPECT_THROW(lista.AggiungiRiga("X|Y", 1, opzione), std::invalid_argument);
        else
            EXPECT_NO_THROW(lista.AggiungiRiga("X|Y", 1, opzione));
    }
    // The long lists: number of codes, first and last, and a code that one form lacks.
    struct Lunga {
        const char* campo;
        ParametroListaCodici parametro;
        std::size_t codici;
        const char* primo;
        const char* ultimo;
        const char* assente;
    };
    const Lunga lunghe[] = {
        {"DMAGR_CODAGIO", {}, 72, "2H", "VX", ""},
        {"TRCODEVE", {}, 79, "MAL", "AUA", ""},
        {"TRACCEVE", cig, 8, "COR", "AIS", "MAL"},
        {"KALGRID_CODEVENTO", true, 78, "MAL", "AUA", "ACT"},
        {"KALGRID_CODEVENTO", false, 64, "MA0", "AUA", "DON"},
        {"KALGRID_CODEVENTO", {}, 64, "MA0", "AUA", "MAL"},
        {"KALGRID_CODEVENTO", cig, 8, "COR", "AIS", "CGO"},
        {"TRVKINFOCAUS", {}, 121, "0035", "TURI", ""},
        {"TRVKINFOCAUS", cig, 5, "0035", "F111", "0036"},
        {"MTCALIQ", std::pair{2022L, std::string("D1")}, 4, "2400", "2623", ""},
        {"MTCALIQ", std::pair{2023L, std::string("D8")}, 4, "2400", "2623", ""},
        {"MTCALIQ", std::pair{2030L, std::string("D4")}, 3, "3300", "0203", ""},
        {"MTCALIQ", std::pair{2023L, std::string("D2")}, 1, "0203", "0203", ""},
        {"MTCALIQ", std::pair{1998L, std::string("D4")}, 6, "1000", "1880", ""},
        {"MTCALIQ", std::pair{2007L, std::string()}, 3, "1600", "2372", ""},
    };
    for (const Lunga& c : lunghe) {
        SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(c.parametro.index()));
        ui::VistaStatica lista;
        sbCaricaVistaCodiciCampo(c.campo, lista, c.parametro);
        const auto elenco = codici(lista);
        ASSERT_EQ(elenco.size(), c.codici);
        EXPECT_EQ(elenco.front(), c.primo);
        EXPECT_EQ(elenco.back(), c.ultimo);
        if (*c.assente != '\0') {
            EXPECT_EQ(posizione(elenco, c.assente), static_cast<long>(elenco.size()));
        }
    }
    // A check reads the list of its parameter; names match with their case.
    std::string d;
    EXPECT_FALSE(fnValidazioneValoreCampo("MTTR_PER", "E", d, 2015L));
    ASSERT_TRUE(fnValidazioneValoreCampo("MTTR_PER", "E", d, 2014L));
    EXPECT_EQ(d, "Denuncia Lavoratori ex ENPALS (variazione/regolarizzazione periodi pregressi)");
    EXPECT_TRUE(fnValidazioneValoreCampo("DM2_PERCRET", "50000", d));
    EXPECT_FALSE(fnValidazioneValoreCampo("DM2_E1COMPARTO", "20931", d, 9999L));
    ui::VistaStatica minuscolo;
    sbCaricaVistaCodiciCampo("mttr_per", minuscolo, 2014L);
    EXPECT_TRUE(minuscolo.righe().empty());
}

TEST(ListeCodici, TitoloDelTipoCessazioneSecondoIlGenere) {
    for (const auto& [genere, titolo] : {std::pair{1, "Tipo cessazione Uniemens"},
                                         std::pair{2, "Tipo cessazione"}, std::pair{0, ""}}) {
        ui::VistaStatica lista;
        sbCaricaVistaTipoCessazione(lista, genere);
        EXPECT_EQ(lista.titolo(), titolo) << genere;
        EXPECT_EQ(codici(lista).size(), 33u);
    }
}

// A check gives the description with its line breaks; a code not in the list leaves the
// description as it was.
TEST(ListeCodici, ControlloDelValore) {
    std::string d = "invariata";
    EXPECT_FALSE(fnDescrizioneTipoCessazione("1W", d));
    EXPECT_EQ(d, "invariata");
    ASSERT_TRUE(fnDescrizioneTipoCessazione("2T", d));
    EXPECT_EQ(righe(d), 5);
    ASSERT_TRUE(fnDescrizioneTipoCessazione("1B", d));
    EXPECT_EQ(d, "Dimissioni");

    // The calamity code is checked against the calamity list, though it has no list of its own.
    ASSERT_TRUE(fnValidazioneValoreCampo("MTCCODCAL", "15", d));
    EXPECT_EQ(righe(d), 4);
    ASSERT_TRUE(fnValidazioneValoreCampo("MTCCODCAL", "16", d));
    EXPECT_EQ(righe(d), 5);
    d = "invariata";
    EXPECT_FALSE(fnValidazioneValoreCampo("MTCCODCAL", "02", d));
    EXPECT_EQ(d, "invariata");
    ui::VistaStatica propria;
    sbCaricaVistaCodiciCampo("MTCCODCAL", propria);
    EXPECT_TRUE(propria.righe().empty());
}

}  // namespace
}  // namespace kal::desk
