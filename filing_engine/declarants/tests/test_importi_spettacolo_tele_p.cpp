// The tele_p pay totals of an entertainment worker of the categories "PM" and "MF": the pay of
// the month's base and additional payslips and their items sorted by the kind of the item.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/importi_spettacolo_tele_p.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

std::string dec7(const char* valore) {
    std::string campo(7, '\0');
    Dec::daTesto(valore)->salva(campo.data(), 7);
    return campo;
}

Dec d(const char* valore) {
    return *Dec::daTesto(valore);
}

struct Voce {
    int codice;
    char riga;
    const char* importo;
};

// An employee of category "PM" paid by the month (pay type '3', conversion ' ': amount / 650 x
// the payslip's days), with items of every kind in the pay-item table; the run is May 2024.
class ImportiSpettacoloTeleP : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri = prova::parametri(2024, 5);
    std::string dipendente = std::string(2048, '\0');
    std::string rapporto = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    std::string teleP = std::string(2048, '\0');

    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        radice.cartellaDati("/usr/pag/base");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("causa", "/usr/pag/base/causa");
        core::salvaInt16(dipendente.data() + 2, 7);
        core::salvaInt16(dipendente.data() + 563, 1);
        dipendente.replace(618, 2, "PM");
        dipendente[170] = '3';
        dipendente[664] = ' ';
        dipendente.replace(650, 7, dec7("20"));
        for (auto [codice, tipo] : {std::pair{1, 'F'}, {2, 'V'}, {3, 'S'}, {4, ' '}})
            testing::aggiungiRecord("/usr/pag/base/causa",
                                    testing::CostruttoreRecord("causa")
                                        .intero("CA_CODICE", codice)
                                        .testo("CA_TIPO_VOCE", std::string(1, tipo))
                                        .dati());
    }

    // A payslip of May 2024 with its pay (122), days (37) and items.
    std::string busta(char genere, int numero, const char* paga, int giorni,
                      std::initializer_list<Voce> voci, int posizione = 1) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 5)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .dati();
        core::salvaInt16(b.data() + 162, static_cast<int16_t>(posizione));
        b.replace(122, 7, dec7(paga));
        core::salvaInt16(b.data() + 37, static_cast<int16_t>(giorni));
        std::string c(2048, '\0');
        c.replace(0, 10, b.substr(0, 10));
        c[0] = 'C';
        int i = 0;
        for (const Voce& v : voci) {
            core::salvaInt16(c.data() + 10 + 2 * i, static_cast<int16_t>(v.codice));
            c[90 + i] = v.riga;
            c.replace(970 + 7 * i, 7, dec7(v.importo));
            ++i;
        }
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        return b;
    }
    void calcola(const std::string& b) {
        sbImportiSpettacoloTeleP(parametri.data(), dipendente.data(), rapporto.data(), b.data(),
                                 altri.data(), teleP.data(), 5, 2024);
    }
    Dec totale(int offset) const { return Dec::carica(teleP.data() + offset, 7); }
};

// The items by kind and row: 'F' on a 'T' row is converted with the pay; 'V' and 'S' on a 'T'
// row are converted and then count nowhere; on a 'C' row they add to their totals unconverted.
TEST_F(ImportiSpettacoloTeleP, VociPerTipoERiga) {
    const struct {
        Voce voce;
        const char *t1203, *t1210, *t1217;
    } casi[] = {
        {{1, 'T', "200"}, "1500", "0", "0"},   // (1000 + 200) / 20 x 25
        {{1, 'C', "100"}, "1350", "0", "0"},   // 1000 / 20 x 25 + 100
        {{1, 'C', "-100"}, "1250", "0", "0"},  // hired before the month: not counted
        {{2, 'C', "70"}, "1250", "70", "0"},   //
        {{3, 'C', "30"}, "1250", "0", "30"},   //
        {{2, 'T', "70"}, "1250", "0", "0"},    //
        {{4, 'C', "70"}, "1250", "0", "0"},    // another kind
        {{9, 'C', "70"}, "1250", "0", "0"},    // no definition
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.voce.codice) + c.voce.riga + c.voce.importo);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        teleP.assign(2048, '\0');
        calcola(busta('B', 0, "1000", 25, {c.voce}));
        EXPECT_EQ(totale(1203), d(c.t1203));
        EXPECT_EQ(totale(1210), d(c.t1210));
        EXPECT_EQ(totale(1217), d(c.t1217));
    }
}

// The month's base and additional payslips with a position add up; one without position and one
// of another month leave theirs out.
TEST_F(ImportiSpettacoloTeleP, BusteDelMese) {
    dipendente[664] = 'X';  // no conversion
    busta('A', 0, "100", 0, {{2, 'C', "5"}});
    const std::string b = busta('B', 0, "1000", 0, {{2, 'C', "7"}, {1, 'C', "10"}});
    busta('B', 1, "9999", 0, {{2, 'C', "9999"}}, 0);
    testing::aggiungiRecord("/usr/pag/0001/buste", testing::CostruttoreRecord("buste")
                                                       .testo("BU_TIPO", "B")
                                                       .intero("BU_ANNO", 2024)
                                                       .intero("BU_DIPENDENTE", 7)
                                                       .intero("BU_MESE", 6)
                                                       .testo("BU_GENERE", "B")
                                                       .dati());
    teleP.replace(1210, 7, dec7("1"));
    calcola(b);
    EXPECT_EQ(totale(1203), d("1110"));
    EXPECT_EQ(totale(1210), d("13"));
    EXPECT_EQ(MarcatoreImportiSpettacolo, 'S');
}

// A negative 'F' amount of another row counts when the payslip hires or ends in the month; the
// totals never go below zero; the employment record's flag 440 marks 186.
TEST_F(ImportiSpettacoloTeleP, AssunzioneNegativiEFlag) {
    dipendente[664] = 'X';
    std::string b = testing::CostruttoreRecord("buste")
                        .testo("BU_TIPO", "B")
                        .intero("BU_ANNO", 2024)
                        .intero("BU_DIPENDENTE", 7)
                        .intero("BU_MESE", 5)
                        .testo("BU_GENERE", "B")
                        .data("BU_DATA_ASSUNZIONE", 2024, 5, 10)
                        .dati();
    core::salvaInt16(b.data() + 162, 1);
    b.replace(122, 7, dec7("50"));
    std::string c(2048, '\0');
    c.replace(0, 10, b.substr(0, 10));
    c[0] = 'C';
    core::salvaInt16(c.data() + 10, 1);
    c[90] = 'C';
    c.replace(970, 7, dec7("-80"));
    core::salvaInt16(c.data() + 12, 3);
    c[91] = 'C';
    c.replace(977, 7, dec7("-5"));
    testing::aggiungiRecord("/usr/pag/0001/buste", b);
    testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
    rapporto[440] = 'S';
    calcola(b);
    EXPECT_EQ(totale(1203), Dec{});  // 50 - 80
    EXPECT_EQ(totale(1217), Dec{});
    EXPECT_EQ(teleP[186], 'S');
}

// Another category leaves the record as it was.
TEST_F(ImportiSpettacoloTeleP, SoloCategoriePMeMF) {
    const std::string b = busta('B', 0, "1000", 25, {});
    for (auto [categoria, altra] : {std::pair{"SC", "  "}, {"PM", "SC"}}) {
        dipendente.replace(618, 2, categoria);
        altri.replace(508, 2, altra);
        teleP.assign(2048, '\0');
        calcola(b);
        EXPECT_EQ(totale(1203), Dec{}) << categoria << altra;
    }
    altri.replace(508, 2, "MF");
    calcola(b);
    EXPECT_EQ(totale(1203), d("1250"));
}

// A company folder without payslips: the failure is shown and the record stays as it was.
TEST_F(ImportiSpettacoloTeleP, BusteMancanti) {
    const std::string b = busta('B', 0, "1000", 25, {});
    core::salvaInt16(parametri.data() + PAR_AZIENDA, 2);
    prompt.atteso(base::GenereMessaggio::Errore, "apertura archivio: /usr/pag/0002/buste");
    teleP.replace(1203, 7, dec7("3"));
    calcola(b);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(totale(1203), d("3"));
}

}  // namespace
}  // namespace kal::filing
