#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/chiave_busta_periodo.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using core::Dec;
using kal::testing::busta;
using kal::testing::CostruttoreRecord;
using kal::testing::dec;

class LetturePaghe : public ::testing::Test {
  protected:
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        for (const char* nome : {"buste", "sbuste"})
            ASSERT_GT(
                base::MCopy((std::string("/usr/pag/idx/") + nome + ".*").c_str(), "/usr/pag/0001"),
                0);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const std::string& b :
             {busta(2023, 7, 11, 'B', 0), busta(2024, 7, 2, 'B', 0), busta(2024, 7, 3, 'A', 0),
              busta(2024, 7, 3, 'B', 0), busta(2024, 7, 3, 'B', 2), busta(2024, 7, 4, 'B', 0),
              busta(2024, 8, 3, 'B', 5), busta(2022, 7, 12, 'B', 0)})
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }

    kal::testing::RadiceTemporanea radice_{true};
};

TEST_F(LetturePaghe, BusteBaseDelMese) {
    struct Caso {
        int dipendente, mese, numero, precedente, delMese;
    } casi[] = {
        {7, 3, 0, 1, 1},  // a later number 2 exists
        {7, 3, 2, 0, 1},  // the last one
        {7, 4, 0, 0, 1},  //
        {7, 5, 0, 0, 0},  // no payslip in the month
        {8, 3, 0, 1, 1},  // number 5 of employee 8
    };
    for (const Caso& c : casi) {
        const std::string b = busta(2024, c.dipendente, c.mese, 'B', c.numero);
        EXPECT_EQ(fnEsisteBustaBasePrecedente(nullptr, b.data(), 1, nullptr), c.precedente)
            << c.dipendente << "/" << c.mese << "/" << c.numero;
        EXPECT_EQ(fnEsisteBustaBaseMese(nullptr, b.data(), 1, nullptr), c.delMese)
            << c.dipendente << "/" << c.mese << "/" << c.numero;
    }
}

TEST_F(LetturePaghe, BustaBasePrecedenteDellaStessaPosizione) {
    ASSERT_GT(base::MCopy("/usr/pag/base/idx/inps.*", "/usr/pag/base"), 0);
    for (auto [numero, codice] : {std::pair{2, "5555555555"}, {3, "6666666666"}})
        ASSERT_EQ(
            kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                                   .testo("IN_TIPO", "A")
                                                                   .intero("IN_DITTA", 1)
                                                                   .intero("IN_NUMERO", numero)
                                                                   .testo("IN_CODICE", codice)
                                                                   .dati()),
            0);
    auto bustaPosizione = [](int numero, int posizione) {
        std::string b = busta(2024, 9, 6, 'B', numero);
        pds::setIntero(b.data(), pds::buste::BU_POSIZIONE_INPS, posizione);
        return b;
    };
    for (auto [numero, posizione] : {std::pair{0, 2}, {1, 3}, {2, 2}})
        ASSERT_EQ(
            kal::testing::aggiungiRecord("/usr/pag/0001/buste", bustaPosizione(numero, posizione)),
            0);
    auto lavoratore = [](const char* posizione) {
        return CostruttoreRecord("mtele").testo("MT_POSIZIONE", posizione).dati();
    };
    struct Caso {
        int numero;
        const char* posizione;
        std::string filtro;
        int atteso;
    } casi[] = {
        {0, "5555555555", "", 1},            // number 1 is of another position, 2 counts
        {1, "6666666666", "", 0},            // number 2 is of another position
        {0, "5555555555", "6666666666", 0},  // the run takes only the filtered position
        {0, "6666666666", "", 1},            // number 1 matches
    };
    for (const Caso& c : casi) {
        const std::string par = prova::parametri(2024, 6, 'D', 0, c.filtro);
        const std::string b = bustaPosizione(c.numero, 2), l = lavoratore(c.posizione);
        EXPECT_EQ(fnEsisteBustaBasePrecedente(par.data(), b.data(), 1, l.data()), c.atteso)
            << c.numero << " " << c.posizione << " filter " << c.filtro;
    }
}

TEST_F(LetturePaghe, BustaPerTipoEPeriodo) {
    std::vector<char> r(2048, 0);
    EXPECT_EQ(fnCercaBustaTipo(1, 2024, 7, 3, "A", r.data()), 1);
    EXPECT_EQ(pds::testo(r.data(), pds::buste::BU_GENERE), "A");
    EXPECT_EQ(fnCercaBustaTipo(1, 2024, 7, 2, "CIL", r.data()), 0);
    // The key of the March base payslip, read for February.
    namespace kbp = pds::chiave_busta_periodo;
    std::string chiave = busta(2024, 7, 3, 'B', 0).substr(0, kbp::tracciato.lunghezza);
    pds::setIntero(chiave.data(), kbp::KBP_ANNO_LETTURA, 2024);
    pds::setIntero(chiave.data(), kbp::KBP_MESE_LETTURA, 2);
    EXPECT_EQ(fnLeggiBustaPeriodo(1, chiave.data(), r.data()), 1);
    EXPECT_EQ(pds::intero(r.data(), pds::buste::BU_MESE), 2);
    pds::setIntero(chiave.data(), kbp::KBP_MESE_LETTURA, 5);
    EXPECT_EQ(fnLeggiBustaPeriodo(1, chiave.data(), r.data()), 0);
    EXPECT_EQ(fnLeggiBustaPeriodo(2, chiave.data(), r.data()), 0) << "no buste for company 2";
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/buste");
    EXPECT_EQ(fnCercaBustaTipo(2, 2024, 7, 3, "A", r.data()), -1);
}

TEST_F(LetturePaghe, BusteBaseDallAnnoPrima) {
    std::vector<char> r(2048, 0);
    // November 2023, February, March (0 and 2) 2024; not April, not 2022.
    EXPECT_EQ(fnCercaBustaBase(1, busta(2024, 7, 3, 'C', 0).data(), r.data()), 4);
    EXPECT_EQ(pds::intero(r.data(), pds::buste::BU_MESE), 3);
    EXPECT_EQ(pds::intero(r.data(), pds::buste::BU_NUMERO), 2);
    EXPECT_EQ(fnCercaBustaBase(3, busta(2024, 7, 3, 'C', 0).data(), r.data()), 0);
}

TEST_F(LetturePaghe, ImportiDatiS) {
    const std::string b = busta(2024, 7, 3, 'B', 0);
    std::vector<char> s(4096, 0);
    char primo[7], secondo[7];
    EXPECT_EQ(fnLeggiImportiArchivioSBuste(b.data(), primo, secondo), 0) << "no S data";
    pds::setDec(s.data(), pds::sbuste::SB_IMPORTO_2, dec("12.5"));
    ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(b.data(), s.data(), 7, 0), 0);
    dec("9").salva(primo, 7);
    EXPECT_EQ(fnLeggiImportiArchivioSBuste(b.data(), primo, secondo), 1);
    EXPECT_TRUE(Dec::carica(primo, 7).zero());
    EXPECT_EQ(Dec::carica(secondo, 7), dec("12.5"));
    std::string c = busta(2024, 7, 3, 'C', 0);
    EXPECT_EQ(fnLeggiImportiArchivioSBuste(c.data(), primo, secondo), 0);
    pds::setDec(c.data(), pds::buste::BU_IMPORTO_CIL_1, dec("3"));
    EXPECT_EQ(fnLeggiImportiArchivioSBuste(c.data(), primo, secondo), 1);
    EXPECT_EQ(Dec::carica(primo, 7), dec("3"));
}

TEST(AiutiPaghe, CodiciETesti) {
    for (auto [codice, atteso] :
         {std::pair{"M7XX", 1}, {"M700", 0}, {"M701", 1}, {"M799", 1}, {"M7A1", 0}, {"M601", 0}})
        EXPECT_EQ(fnIsCodiceM7XX(codice), atteso) << codice;
    for (auto [codice, atteso] :
         {std::pair{"CIGOR", 1}, {"ASSCI", 1}, {"CGDFI", 1}, {"CIGXX", 0}, {"CIG  ", 0}})
        EXPECT_EQ(fnIsCausaleCIG(codice), atteso) << codice;
    struct Caso {
        const char* testo;
        const char* resto;
        int ultimo;
    } casi[] = {{"ab  ", "ab", 1}, {"   ", "", -1}, {"", "", 0}, {" a b ", " a b", 3}};
    for (const Caso& c : casi) {
        char t[16];
        std::strcpy(t, c.testo);
        EXPECT_EQ(fnRTrim(t), c.ultimo) << "'" << c.testo << "'";
        EXPECT_STREQ(t, c.resto);
    }
    char t[16] = "  a b  ";
    sbAllTrim(t);
    EXPECT_STREQ(t, "a b");
}

TEST(AiutiPaghe, DataDiNascita) {
    struct Caso {
        int riferimento;
        const char* codice;
        int anno, mese, giorno;
    } casi[] = {
        {2024, "RSSMRA80A45H501L", 1980, 1, 5},    // a woman's day
        {2024, "RSSMRA05t12H501U", 2005, 12, 12},  // lower-case letter
        {2004, "RSSMRA05T12H501A", 1905, 12, 12},  // before 2005: the 1900s
        {2024, "RSSMRA80F12H501U", 0, 0, 0},       // no such month letter
        {2024, "RSSMRA80B31H501W", 0, 0, 0},       // 31 February
    };
    for (const Caso& c : casi) {
        char data[4];
        const int esito = sbDataNascitaDaCodiceFiscale(c.riferimento, c.codice, data);
        const int32_t atteso = c.anno ? core::numeroGiorno(c.anno, c.mese, c.giorno) : 0;
        EXPECT_EQ(esito, c.anno ? 0 : -1) << c.codice;
        EXPECT_EQ(core::caricaInt32(data), atteso) << c.codice;
    }
}

TEST(AiutiPaghe, PeriodiETotali) {
    EXPECT_EQ(fnIsOttobre2023(10, 2023), 1);
    EXPECT_EQ(fnIsOttobre2023(10, 2024), 0);
    std::string dip(2048, ' ');
    pds::setTesto(dip.data(), pds::dip::DIP_FONDO_TESORERIA, "S");
    struct Caso {
        int mese, anno, atteso;
    } casi[] = {{2, 2019, 0}, {3, 2019, 1}, {1, 2020, 1}, {0, 2018, 1}, {5, 0, 1}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnAbilitatoFondoTesoreriaDa201903(dip.data(), c.mese, c.anno), c.atteso)
            << c.mese << "/" << c.anno;
    pds::setTesto(dip.data(), pds::dip::DIP_FONDO_TESORERIA, "N");
    EXPECT_EQ(fnAbilitatoFondoTesoreriaDa201903(dip.data(), 0, 0), 0);

    TotaleMensile totali[NUMERO_TOTALI_MENSILI];
    std::memset(totali, 0x7f, sizeof totali);
    sbAzzeraTotaliMensili(totali);
    char importo[7];
    dec("1.5").salva(importo, 7);
    sbSommaTotaleMensile(totali, 3, importo);
    sbSommaTotaleMensile(totali, 3, importo);
    sbSommaTotaleMensile(totali, 13, importo);  // ignored
    EXPECT_EQ(totali[2].mese, 3);
    EXPECT_EQ(Dec::carica(totali[2].importo, 7), dec("3"));
    EXPECT_EQ(totali[0].mese, 0);
    EXPECT_TRUE(Dec::carica(totali[11].importo, 7).zero());

    char somma[7];
    sbSommaInteroDecimale(importo, 2, somma);
    EXPECT_EQ(Dec::carica(somma, 7), dec("3.5"));
    EXPECT_DOUBLE_EQ(fnDecimaleInDouble(importo, 7, 5), 1.5);
}

}  // namespace
