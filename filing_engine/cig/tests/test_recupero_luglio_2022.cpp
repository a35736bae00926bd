// The July 2022 recovery of the wage-supplement rates ("M026" with the first rate, "M032" with the
// second) over the month bases of January to June, the direct transfers it also looks at, and the
// pay-item tools of the September and October recoveries.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/passaggio_diretto.hpp"
#include "filing_engine/cig/recupero_luglio_2022.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;

// Runs the recovery against small archives of two companies under a temporary root: a test adds
// payslips, calls the recovery through one wrapper and compares the filed items with a single
// string. The fixture's constructor has already stored employee 12 and a July payslip, so a test
// adds the earlier months it wants recovered. The rate comes from the qualification record that
// the payslips point to, while the direct-transfer archive exists only where a test builds it. Two
// tests without the fixture check the rate-pair lookup and the summing of one pay item on buffers
// in memory.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// The same length serves the archive, the records written to it and the buffer that receives a
// found record, so the three must change together.
constexpr int LUNGHEZZA_DIPPREC = 1024;

// A pair is ordered and has to match as a whole. 0 with 0.90 gives 10501, 0.90 with 0 gives 10503,
// and 0.90 twice gives nothing although 0.90 is accepted on either side.
TEST(VoceDaCoppiaAliquote, CoppieDellaTabella) {
    struct Caso {
        const char *prima, *seconda;
        int voce;
    };
    const Caso casi[] = {{"0.27", "0.90", 10500}, {"0", "0.90", 10501}, {"0.27", "0", 10502},
                         {"0.90", "0", 10503},    {"0.09", "0.30", 0},  {"0", "0.30", 0},
                         {"0.90", "0.90", 0}};
    for (const Caso& c : casi) {
        // Reset for each pair, so that a code left by an earlier pair cannot satisfy the
        // comparison below.
        int voce = 0;
        const std::string a = dec7(c.prima), b = dec7(c.seconda);
        EXPECT_EQ(fnVoceDaCoppiaAliquote(a.data(), b.data(), &voce), c.voce != 0 ? 1 : 0)
            << c.prima << " " << c.seconda;
        EXPECT_EQ(fnCoppiaAliquoteValida(a.data(), b.data()), c.voce != 0 ? 1 : 0)
            << c.prima << " " << c.seconda;
        // A refused pair is judged by the return value alone; what the lookup leaves in voce is
        // not part of the check.
        if (c.voce != 0) {
            EXPECT_EQ(voce, c.voce) << c.prima << " " << c.seconda;
        }
    }
}

// The sign is dropped row by row, before adding: 1.00 already there + 3.50 + 2.25 = 6.75. Adding
// the signed amounts first would give 1.25 and a total of 2.25.
TEST(TotaleVoceBusta, SommaLeRigheDellaVoceInValoreAssoluto) {
    std::string causali(2048, '\0');
    const int codici[] = {10499, 10001, 10499};
    const char* importi[] = {"-3.50", "100.00", "2.25"};
    for (int i = 0; i < 3; ++i) {
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, codici[i], i);
        pds::setDec(causali.data(), pds::cbuste::CB_IMPORTO, *core::Dec::daTesto(importi[i]), i);
    }
    // Starting from 1.00 shows that the function adds to the caller's total, so a caller who wants
    // the item alone must pass in zero.
    std::string totale = dec7("1.00");
    EXPECT_EQ(fnTotaleVoceBusta(causali.data(), 10499, totale.data()), 1);
    EXPECT_EQ(Dec::carica(totale.data(), 7), *Dec::daTesto("6.75"));
    EXPECT_EQ(fnTotaleVoceBusta(causali.data(), 10500, totale.data()), 0);
    EXPECT_EQ(Dec::carica(totale.data(), 7), *Dec::daTesto("6.75")) << "unchanged without the item";
}

class RecuperoLuglio2022 : public ::testing::Test {
  protected:
    // The folders come first, then the archives inside them, then the records, because each step
    // needs the one before it. The members are already initialised when this body runs, so the
    // temporary root exists by then.
    RecuperoLuglio2022() {
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/0002", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"tele_rv", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* cartella : {"/usr/pag/0001/", "/usr/pag/0002/"})
            for (const char* a : {"dip", "buste", "abuste"})
                kal::testing::creaArchivio(a, std::string(cartella) + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // Qualification 1: first rate 0.50, second rate 0.20.
        std::string q(2048, ' ');
        namespace tq = pds::tabqu;
        *pds::posto(q.data(), tq::TQ_TIPO) = '2';
        // This code has to equal the BU_QUALIFICA that busta writes, otherwise the payslips would
        // point to no rate.
        pds::setIntero(q.data(), tq::TQ_CODICE, 1);
        // The rates are percentages: 1200.00 at 0.50 gives 6.00, and 1000.00 at 0.20 gives 2.00.
        pds::setDec(q.data(), tq::TQ_ALIQUOTA_1, *core::Dec::daTesto("0.50"));
        pds::setDec(q.data(), tq::TQ_ALIQUOTA_2, *core::Dec::daTesto("0.20"));
        // EXPECT rather than ASSERT, because ASSERT returns from the function and googletest does
        // not allow that in a constructor. The helpers that return a string use EXPECT for the
        // same reason.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q), 0);
        dipendente = anagrafica(12);
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, 10499);
        pds::setDec(causali.data(), pds::cbuste::CB_IMPORTO, *core::Dec::daTesto("-7.00"));
        // This also stores the payslip, so every test starts with a July base payslip for employee
        // 12. Its base of 0 and its month outside January to June keep it out of the expected
        // items.
        luglio = busta(1, 12, 7, 'B', "0");
    }
    // Each number gets the same person code, so a second call makes another employee record of the
    // same person. The record is returned because the recovery takes it as an argument.
    static std::string anagrafica(int numero) {
        std::string d(2048, ' ');
        namespace dp = pds::dip;
        *pds::posto(d.data(), dp::DIP_TIPO) = 'A';
        pds::setIntero(d.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(d.data(), dp::DIP_ANNO, 2022);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, LAVORATORE);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        return d;
    }
    static std::string cartella(int azienda) {
        return azienda == 1 ? "/usr/pag/0001/" : "/usr/pag/0002/";
    }
    // A payslip of 2022 with its month base and, when given, its renewal table.
    static std::string busta(int azienda, int numero, int mese, char genere, const char* base,
                             int tabellaRinnovo = 0, int numeroBusta = 0) {
        std::string b(2048, '\0');
        namespace bu = pds::buste;
        *pds::posto(b.data(), bu::BU_TIPO) = 'B';
        pds::setIntero(b.data(), bu::BU_ANNO, 2022);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        *pds::posto(b.data(), bu::BU_GENERE) = genere;
        pds::setIntero(b.data(), bu::BU_NUMERO, numeroBusta);
        pds::setIntero(b.data(), bu::BU_QUALIFICA, 1);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *core::Dec::daTesto(base));
        pds::setDec(b.data(), bu::BU_IMPORTO_CESSAZIONE, *core::Dec::daTesto("0"));
        EXPECT_EQ(kal::testing::aggiungiRecord(cartella(azienda) + "buste", b), 0);
        // With 0 no companion record is written at all, so most payslips here have none in abuste.
        if (tabellaRinnovo != 0) {
            std::string e(2048, '\0');
            namespace ab = pds::abuste;
            *pds::posto(e.data(), ab::AB_TIPO) = 'E';
            // The companion record is tied to its payslip by these five key fields; copying them
            // from b keeps the two from drifting apart.
            for (const pds::Campo* c :
                 {&ab::AB_ANNO, &ab::AB_DIPENDENTE, &ab::AB_MESE, &ab::AB_GENERE, &ab::AB_NUMERO})
                pds::copia(e.data(), b.data(), *c);
            pds::setIntero(e.data(), ab::AB_SETTORE, tabellaRinnovo);
            pds::setIntero(e.data(), ab::AB_FASCIA, 1);
            EXPECT_EQ(kal::testing::aggiungiRecord(cartella(azienda) + "abuste", e), 0);
        }
        return b;
    }
    // Kept out of the constructor because one test needs the archive to be absent. It must run
    // before precedente, which adds records to it.
    static void creaDipprec() {
        isam::DescrizioneChiave c{};
        // The key covers the first seven bytes of the record: one character followed by three
        // two-byte integers.
        c.numeroParti = 4;
        c.parti[0] = {isam::PARTE_CARATTERI, 0, 1};
        c.parti[1] = {isam::PARTE_INTERO, 1, 2};
        c.parti[2] = {isam::PARTE_INTERO, 3, 2};
        c.parti[3] = {isam::PARTE_INTERO, 5, 2};
        ASSERT_GE(isam::ais_build("/usr/pag/0001/dipprec", LUNGHEZZA_DIPPREC, 0, &c, 1, 'C'), 0);
    }
    // The progressive number sets apart several records of employee 12 in the same year, so a test
    // gives a different one to each.
    static void precedente(int progressivo, char flag, int altraAzienda, int altroDipendente) {
        std::string r(LUNGHEZZA_DIPPREC, ' ');
        namespace pr = pds::dipprec;
        *pds::posto(r.data(), pr::DPR_TIPO) = 'N';
        pds::setIntero(r.data(), pr::DPR_ANNO, 2022);
        pds::setIntero(r.data(), pr::DPR_DIPENDENTE, 12);
        pds::setIntero(r.data(), pr::DPR_PROGRESSIVO, progressivo);
        *pds::posto(r.data(), pr::DPR_PASSAGGIO_DIRETTO) = flag;
        pds::setIntero(r.data(), pr::DPR_ALTRA_AZIENDA, altraAzienda);
        pds::setIntero(r.data(), pr::DPR_ALTRO_DIPENDENTE, altroDipendente);
        // ASSERT leaves just this helper when it fails; the calling test goes on.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipprec", r), 0);
    }
    // The filed items as "code month/year base amount;".
    static std::string voci() {
        namespace rv = pds::tele_rv_voce;
        // The items are joined in the order in which tutti returns them, so the expected strings
        // fix the order as well as the figures.
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            esito += std::string(pds::testo(r.data(), rv::RVV_CODICE)) + " " +
                     std::to_string(pds::intero(r.data(), rv::RVV_MESE_RIFERIMENTO)) + "/" +
                     std::to_string(pds::intero(r.data(), rv::RVV_ANNO_RIFERIMENTO)) + " " +
                     pds::dec(r.data(), rv::RVV_BASE_ACCUMULATA).testo(2) + " " +
                     pds::dec(r.data(), rv::RVV_IMPORTO).testo(2) + ";";
        return esito;
    }
    // The parameters are July 2022 in every call. A test changes the outcome through the payslip
    // it passes or through the member buffers, which are read at the moment of the call.
    void recupero(const std::string& b, const char* codice, int selettore) {
        const std::string par = parametri(2022, 7);
        sbRecuperoContributoLuglio2022(par.data(), azienda.data(), dipendente.data(), b.data(),
                                       causali.data(), nuovo.data(), mtele.data(), codice,
                                       selettore);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string mtele = recordTele("mtele", "DC", 2022, 7, POSIZIONE, LAVORATORE);
    std::string azienda = std::string(2048, ' ');
    std::string nuovo = std::string(2048, '\0');
    std::string causali = std::string(2048, '\0');
    std::string dipendente;
    std::string luglio;
};

// January joins the base and the additional payslip: 1000.00 + 200.00 = 1200.00, at 0.50 per cent
// 6.00. June gives 2.50 on 500.00. February belongs to record 13 of the same person and follows
// June in the result, so the months are not sorted across employee records.
TEST_F(RecuperoLuglio2022, MesiDaGennaioAGiugnoConLAliquotaDelSelettore) {
    busta(1, 12, 1, 'B', "1000.00");
    busta(1, 12, 1, 'A', "200.00");
    busta(1, 12, 3, 'B', "600.00", 129);  // renewal table 129: left out
    busta(1, 12, 6, 'B', "500.00");
    busta(1, 12, 8, 'B', "900.00");  // after June
    anagrafica(13);
    busta(1, 13, 2, 'B', "400.00");
    recupero(luglio, "M026", 0);
    EXPECT_EQ(voci(), "M026 1/2022 1200.00 6.00;M026 6/2022 500.00 2.50;M026 2/2022 400.00 2.00;");
}

TEST_F(RecuperoLuglio2022, SecondaAliquotaConLaVoce10499ComeSecondoImporto) {
    busta(1, 12, 1, 'B', "1000.00");
    busta(1, 12, 2, 'B', "500.00");
    // Selector 1 takes the second rate, 0.20: 1000.00 gives 2.00 and 500.00 gives 1.00.
    recupero(luglio, "M032", 1);
    EXPECT_EQ(voci(), "M032 1/2022 1000.00 2.00;M032 2/2022 500.00 1.00;");
}

TEST_F(RecuperoLuglio2022, SoloLaBustaBaseDiLuglio) {
    // A month that could be recovered has to exist, otherwise the empty results below would prove
    // nothing about the gates.
    busta(1, 12, 1, 'B', "1000.00");
    // The base payslip stored by the constructor is what rules this one out.
    const std::string aggiuntiva = busta(1, 12, 7, 'A', "0");
    recupero(aggiuntiva, "M026", 0);
    EXPECT_EQ(voci(), "") << "an additional payslip numbered 0 beside a base payslip";
    // The parameters and the declaration still say July; the payslip alone carries August, and
    // that is enough to stop the recovery.
    const std::string agosto = busta(1, 12, 8, 'B', "0");
    recupero(agosto, "M026", 0);
    EXPECT_EQ(voci(), "") << "August is not the month of this recovery";
    nuovo.assign(2048, '\0');
    pds::setIntero(nuovo.data(), pds::abuste::AB_SETTORE, 77);
    // Back to the July base payslip that passes the other gates, so that the renewal table is the
    // one thing left to stop it.
    recupero(luglio, "M026", 0);
    EXPECT_EQ(voci(), "") << "a renewal table other than 129 and 130 gives no rate";
}

TEST_F(RecuperoLuglio2022, IMesiPressoLAziendaDelPassaggioDiretto) {
    creaDipprec();
    // This is the one usable link: flag S and a company. It leads to employee 40 of company 2,
    // whose January base of 800.00 gives 4.00.
    precedente(0, 'S', 2, 40);
    precedente(1, 'N', 2, 41);  // not a direct transfer
    precedente(2, 'S', 0, 42);  // without the company
    kal::testing::creaArchivio("dip", "/usr/pag/0002/dip");
    busta(2, 40, 1, 'B', "800.00");
    // This payslip would add a February item if the N flag were ignored.
    busta(2, 41, 2, 'B', "300.00");
    busta(1, 12, 4, 'B', "100.00");
    recupero(luglio, "M026", 0);
    EXPECT_EQ(voci(), "M026 1/2022 800.00 4.00;M026 4/2022 100.00 0.50;");
    char record[LUNGHEZZA_DIPPREC];
    // Employee 40 in the buffer shows which of the three records was found. The buffer must hold a
    // whole record.
    EXPECT_EQ(fnEsistePassaggioDiretto(1, 2022, 12, record), 1);
    EXPECT_EQ(pds::intero(record, pds::dipprec::DPR_ALTRO_DIPENDENTE), 40);
    EXPECT_EQ(fnEsistePassaggioDiretto(1, 2022, 13, nullptr), 0);
    EXPECT_EQ(fnEsistePassaggioDiretto(1, 2021, 12, nullptr), 0);
}

// Both functions treat an archive that cannot be opened as no transfer. The error message is
// scripted before the calls because it appears while they run.
TEST_F(RecuperoLuglio2022, PassaggioDirettoSenzaArchivio) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/dipprec");
    EXPECT_EQ(fnEsistePassaggioDiretto(1, 2022, 12, nullptr), 0);
    PassaggioDiretto p[4];
    EXPECT_EQ(fnPassaggiDirettiDipendente(1, 2022, 12, p, 4), 0);
}

}  // namespace
}  // namespace kal::filing
