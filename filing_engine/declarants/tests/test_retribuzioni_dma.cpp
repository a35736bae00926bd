// The public-sector pay record "IC" of tele_r: period dates, payslip codes, the entity slots'
// contributions added over the month's payslips, the base payslip's amount, the number of
// monthly pays and the part-time kind.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/lavoratori_dma.hpp"
#include "filing_engine/declarants/retribuzioni_dma.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace lf = labor::files;
constexpr int ANNO = 2024, MESE = 3, DIPENDENTE = 7, SETTORE = 5;

std::string importo(const std::string& r, int offset) {
    return core::Dec::carica(r.data() + offset, 7).testo(2);
}

class RetribuzioniDma : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/lav/base", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        prova::creaDaModello("tele_r");
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabae", "/usr/pag/base/tabae");
        kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        std::string ditta = kal::testing::CostruttoreRecord("ditte").dati();
        ditta[0] = 'A';
        core::salvaInt16(ditta.data() + 1, prova::AZIENDA);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte", ditta), 0);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);

        // Slots: 0 INPDAP, 1 a mixed-case Credito, 2 INADEL TFR, 3 INADEL TFS, 4 an INPDAP slot
        // of another entity that never counts.
        std::string tabae = kal::testing::CostruttoreRecord("tabae")
                                .testo("TB_TIPO", "A")
                                .intero("TB_SETTORE", SETTORE)
                                .dati();
        const char* enti[] = {"0003", "0003", "0003", "0003", "0001"};
        const char* descrizioni[] = {"CONTR. INPDAP", "Fondo Credito", "INADEL TFR", "inadel tfs",
                                     "INPDAP ALTRO"};
        for (int k = 0; k < 5; ++k) {
            tabae.replace(459 + 4 * k, 4, enti[k]);
            tabae.replace(63 + 15 * k, 15,
                          (std::string(descrizioni[k]) + std::string(15, ' ')).substr(0, 15));
        }
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabae", tabae), 0);

        parametri = prova::parametri(ANNO, MESE);
        dmaditte.assign(512, ' ');
        dmaditte[0] = 'A';
        core::salvaInt16(dmaditte.data() + 1, prova::AZIENDA);
        dmadip.assign(512, ' ');
        dmadip.replace(314, 4, "ABCD");
        lavoratore = prova::recordTele("mtele", "IC", ANNO, MESE, "", "RSSMRA80A01H501U", 2);
        dipendente.assign(2048, '\0');
        std::memset(IndicatoriSezioniDma, ' ', sizeof IndicatoriSezioniDma);
    }

    // A payslip of the month with its other data: the slots' amounts k+1, 10(k+1), 100(k+1).
    std::string busta(char genere, char contratto, char tempo) {
        std::string b = kal::testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", MESE)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", 0)
                            .intero("BU_SETTORE", SETTORE)
                            .dati();
        b[118] = '1';
        b[198] = contratto;
        b[187] = tempo;
        prova::dec7("1000").copy(b.data() + 510, 7);
        prova::dec7("5").copy(b.data() + 384, 7);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, '\0');
        for (int k = 0; k < 5; ++k) {
            prova::dec7(std::to_string(k + 1).c_str()).copy(altri.data() + 66 + 7 * k, 7);
            prova::dec7(std::to_string(10 * (k + 1)).c_str()).copy(altri.data() + 136 + 7 * k, 7);
            prova::dec7(std::to_string(100 * (k + 1)).c_str()).copy(altri.data() + 324 + 7 * k, 7);
        }
        EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string nc(2048, '\0');
        nc[124] = 'O';
        EXPECT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), lf::MODO_SCRIVI, 1),
                  0);
        return b;
    }

    static std::string retribuzione() {
        const auto tutti = prova::tutti("/usr/lav/0001/tele_r");
        return tutti.size() == 1 ? tutti[0] : std::string();
    }

    kal::testing::RadiceTemporanea radice{true};
    std::string parametri, dmaditte, dmadip, lavoratore, dipendente;
};

TEST_F(RetribuzioniDma, DueBusteInUnRecord) {
    testing::PromptScriptato prompt;
    const std::string a = busta('A', 'I', 'F');
    std::string b = busta('B', 'I', 'P');
    prova::dec7("40").copy(dipendente.data() + 657, 7);
    prova::dec7("20").copy(b.data() + 1237, 7);
    for (const std::string* x : {&a, static_cast<const std::string*>(&b)})
        ASSERT_EQ(fnCostruisciRecordTeleRDma(lavoratore.data(), parametri.data(), dmaditte.data(),
                                             dmadip.data(), dipendente.data(), x->data()),
                  0);
    const std::string r = retribuzione();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.substr(0, 2), "IC");
    EXPECT_EQ(core::caricaInt16(r.data() + 32), 2);
    EXPECT_EQ(core::caricaInt16(r.data() + 34), 1);
    // Each payslip adds slot 0 (INPDAP) and slot 1 (Credito); slot 4 is of another entity.
    EXPECT_EQ(importo(r, 170), "2.00");
    EXPECT_EQ(importo(r, 177), "220.00");
    EXPECT_EQ(importo(r, 324), "4.00");
    EXPECT_EQ(importo(r, 331), "440.00");
    EXPECT_EQ(importo(r, 285), "6.00");
    EXPECT_EQ(importo(r, 292), "660.00");
    EXPECT_EQ(importo(r, 299), "8.00");
    EXPECT_EQ(importo(r, 306), "880.00");
    EXPECT_EQ(importo(r, 184), "10.00");
    // The base amount comes from the kind-'B' payslip; its part-time letter "O" is kept as "P".
    EXPECT_EQ(importo(r, 223), "500.00");  // 1000 / 40 x 20 for the part-time payslip
    EXPECT_EQ(core::caricaInt16(r.data() + 73), 8);
    EXPECT_EQ(core::caricaInt16(r.data() + 46), 14);
    EXPECT_EQ(r[94], 'P');
    EXPECT_EQ(r.substr(84, 4), "ABCD");
    EXPECT_EQ(r[446], 'N');
    EXPECT_EQ(r.substr(1924, 4), "4   ");
    EXPECT_EQ(r.substr(1001, 8), "SSSSS   ");  // 45 and 47 hold nothing here
}

TEST_F(RetribuzioniDma, ImportoBaseDallaBustaB) {
    testing::PromptScriptato prompt;
    const std::string a = busta('A', 'I', 'F'), b = busta('B', 'I', 'F');
    ASSERT_EQ(fnCostruisciRecordTeleRDma(lavoratore.data(), parametri.data(), dmaditte.data(),
                                         dmadip.data(), dipendente.data(), a.data()),
              0);
    EXPECT_EQ(importo(retribuzione(), 223), "0.00");
    ASSERT_EQ(fnCostruisciRecordTeleRDma(lavoratore.data(), parametri.data(), dmaditte.data(),
                                         dmadip.data(), dipendente.data(), b.data()),
              0);
    EXPECT_EQ(importo(retribuzione(), 223), "1000.00");
}

TEST_F(RetribuzioniDma, PeriodoEMensilita) {
    struct Caso {
        int assunzione, cessazione, fineBusta;  // days of the month, 0 none
        const char* mensilita;                  // employee bytes 1877, 1879
        int inizioAtteso, fineAttesa;
        const char* mensilitaAttese;
    } const casi[] = {
        {0, 0, 0, "  ", 1, 31, "0.00"},
        {10, 20, 0, "S ", 10, 20, "0.00"},
        {10, 20, 25, "SS", 10, 25, "14.00"},
    };
    for (const Caso& c : casi) {
        SetUp();
        testing::PromptScriptato prompt;
        if (c.assunzione)
            core::salvaInt32(dipendente.data() + 56, core::numeroGiorno(ANNO, MESE, c.assunzione));
        if (c.cessazione)
            core::salvaInt32(dipendente.data() + 843, core::numeroGiorno(ANNO, MESE, c.cessazione));
        dipendente[1877] = c.mensilita[0];
        dipendente[1879] = c.mensilita[1];
        std::string b = busta('B', 'S', 'F');
        if (c.fineBusta)
            core::salvaInt32(b.data() + 1765, core::numeroGiorno(ANNO, MESE, c.fineBusta));
        ASSERT_EQ(fnCostruisciRecordTeleRDma(lavoratore.data(), parametri.data(), dmaditte.data(),
                                             dmadip.data(), dipendente.data(), b.data()),
                  0);
        const std::string r = retribuzione();
        EXPECT_EQ(core::caricaInt32(r.data() + 38), core::numeroGiorno(ANNO, MESE, c.inizioAtteso))
            << c.assunzione;
        EXPECT_EQ(core::caricaInt32(r.data() + 42), core::numeroGiorno(ANNO, MESE, c.fineAttesa))
            << c.fineBusta;
        EXPECT_EQ(importo(r, 48), c.mensilitaAttese) << c.mensilita;
        EXPECT_EQ(core::caricaInt16(r.data() + 73), 2);
    }
}

TEST_F(RetribuzioniDma, SenzaBusta) {
    testing::PromptScriptato prompt;
    prova::dec7("50").copy(dipendente.data() + 305, 7);
    dipendente[1723] = 'V';
    ASSERT_EQ(fnCostruisciRecordTeleRDma(lavoratore.data(), parametri.data(), dmaditte.data(),
                                         dmadip.data(), dipendente.data(), nullptr),
              0);
    const std::string r = retribuzione();
    EXPECT_EQ(r[94], 'V');
    EXPECT_EQ(importo(r, 170), "0.00");
    EXPECT_EQ(core::caricaInt32(r.data() + 38), core::numeroGiorno(ANNO, MESE, 1));
}

}  // namespace
}  // namespace kal::filing

namespace kal::filing {
namespace {

// The step over the company's workers: only employees in force in the month get records, and a
// second run of the month replaces them.
class CalcoloDipendentiDma : public RetribuzioniDma {
  protected:
    void SetUp() override {
        RetribuzioniDma::SetUp();
        for (const char* a : {"mtele", "tele_f1"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("dmadip", "/usr/lav/0001/dmadip");
        // W: employee 7 in force, employee 8 hired in April. Z: only employee 9, terminated in
        // February. Y: assigned to entity 3, outside the pass without entity.
        lavoratoreDmadip("W", 0);
        lavoratoreDmadip("Y", 3);
        lavoratoreDmadip("Z", 0);
        dipendenteDip(7, "W", core::numeroGiorno(2020, 1, 1), 0);
        dipendenteDip(8, "W", core::numeroGiorno(ANNO, 4, 1), 0);
        dipendenteDip(9, "Z", core::numeroGiorno(2020, 1, 1), core::numeroGiorno(ANNO, 2, 28));
        dipendenteDip(10, "Y", core::numeroGiorno(2020, 1, 1), 0);
        busta('B', 'I', 'F');
        // No entity or seat filter.
        core::salvaInt16(parametri.data() + 11, 0);
        core::salvaInt16(parametri.data() + 13, 0);
    }

    void lavoratoreDmadip(const std::string& codice, int ente) {
        std::string r = kal::testing::CostruttoreRecord("dmadip")
                            .testo("DD_TIPO", "A")
                            .intero("DD_GENERE", 0)
                            .testo("DD_LAVORATORE", codice)
                            .intero("DD_ENTE", ente)
                            .intero("DD_SEDE", 0)
                            .dati();
        r.replace(19, 5, "ROSSI");
        std::memset(r.data() + 274, 0, 4);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/dmadip", r), 0);
    }

    void dipendenteDip(int numero, const std::string& codice, int32_t assunzione,
                       int32_t cessazione) {
        std::string d = kal::testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", numero)
                            .intero("DIP_ANNO", ANNO)
                            .testo("DIP_CODICE_LAVORATORE", codice)
                            .dati();
        core::salvaInt32(d.data() + 56, assunzione);
        core::salvaInt32(d.data() + 843, cessazione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    static std::vector<std::string> lavoratori(const std::string& archivio) {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/" + archivio))
            esito.push_back(r.substr(0, 2) + r.substr(16, 1) +
                            std::to_string(core::caricaInt16(r.data() + 32)));
        return esito;
    }
};

TEST_F(CalcoloDipendentiDma, SoloDipendentiInForzaERicalcolo) {
    testing::PromptScriptato prompt;
    for (int volta = 0; volta < 2; ++volta) {
        sbCalcoloDipendentiDma(parametri.data(), nullptr, dmaditte.data(), 0, 0, nullptr, 0);
        EXPECT_EQ(lavoratori("mtele"), (std::vector<std::string>{"ICW1"})) << volta;
        EXPECT_EQ(lavoratori("tele_r"), (std::vector<std::string>{"ICW1"})) << volta;
    }
    // The payslip's amounts are in the record once, not once per run.
    EXPECT_EQ(importo(prova::tutti("/usr/lav/0001/tele_r")[0], 184), "5.00");
}

}  // namespace
}  // namespace kal::filing

namespace kal::filing {
namespace {

// The entity and seat tables of the test: 'A', company, entity (and seat).
constexpr pds::ParteChiave CHIAVE_ENTI[] = {pds::parteTesto(0, 1), pds::parteIntero(1),
                                            pds::parteIntero(3)};
constexpr pds::ParteChiave CHIAVE_SEDI[] = {pds::parteTesto(0, 1), pds::parteIntero(1),
                                            pds::parteIntero(3), pds::parteIntero(5)};
constexpr pds::Chiave CHIAVI_ENTI[] = {{false, CHIAVE_ENTI}};
constexpr pds::Chiave CHIAVI_SEDI[] = {{false, CHIAVE_SEDI}};

void creaTabella(const char* percorso, std::span<const pds::Chiave> chiavi,
                 std::initializer_list<std::vector<int>> righe) {
    const pds::Tracciato t{"tabella", 512, {}, chiavi, 0, "lav/base"};
    const auto descrizioni = pds::descrizioniChiavi(t);
    ASSERT_GE(isam::ais_build(percorso, 512, 0, descrizioni.data(), 1, 'C'), 0);
    for (const std::vector<int>& riga : righe) {
        std::string r(512, ' ');
        r[0] = 'A';
        for (std::size_t i = 0; i < riga.size(); ++i)
            core::salvaInt16(r.data() + 1 + 2 * i, static_cast<int16_t>(riga[i]));
        ASSERT_EQ(kal::testing::aggiungiRecord(percorso, r), 0);
    }
}

TEST_F(CalcoloDipendentiDma, EntiSediEFiltri) {
    // Y (entity 3, seat 0) and V (entity 3, seat 2).
    lavoratoreDmadip("V", 3);
    {
        const int fd = isam::isamoo("/usr/lav/0001/dmadip", 'u', 'a');
        std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, 0);
        r.replace(3, 16, "V               ");
        ASSERT_EQ(isam::isamrk(fd, r.data(), 0), 0);
        core::salvaInt16(r.data() + 73, 2);
        ASSERT_EQ(isam::isamrw(fd, r.data()), 0);
        isam::isamcl(fd);
    }
    dipendenteDip(11, "V", core::numeroGiorno(2020, 1, 1), 0);
    creaTabella("/usr/lav/base/dmaenti", CHIAVI_ENTI, {{prova::AZIENDA, 3}, {2, 3}});
    creaTabella("/usr/lav/base/dmasedi", CHIAVI_SEDI, {{prova::AZIENDA, 3, 2}});
    struct Caso {
        int ente, sede;
        std::vector<std::string> attesi;
    } const casi[] = {
        {0, 0, {"ICV1", "ICW1", "ICY1"}},
        {3, 0, {"ICV1", "ICY1"}},  // an entity filter leaves out the workers without entity
        {0, 2, {"ICV1", "ICW1"}},  // a seat filter leaves out the entity-level pass
    };
    for (const Caso& c : casi) {
        for (const char* a : {"/usr/lav/0001/mtele", "/usr/lav/0001/tele_r"}) {
            const int fd = isam::isamoo(a, 'u', 'a');
            std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
            while (isam::isamrf(fd, r.data(), 0) == 0)
                isam::isamdr(fd, r.data());
            isam::isamcl(fd);
        }
        testing::PromptScriptato prompt;
        core::salvaInt16(parametri.data() + 11, static_cast<int16_t>(c.ente));
        core::salvaInt16(parametri.data() + 13, static_cast<int16_t>(c.sede));
        sbCalcoloDipendentiDma(parametri.data(), nullptr, dmaditte.data(), 0, 0, nullptr, 0);
        EXPECT_EQ(lavoratori("mtele"), c.attesi) << c.ente << "/" << c.sede;
    }
}

}  // namespace
}  // namespace kal::filing
