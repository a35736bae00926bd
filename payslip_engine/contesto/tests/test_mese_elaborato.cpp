// Whether a payslip's month is already in the company's UniEmens declaration, looked for under
// each of the worker's declaration records, and the employee's last base payslip of the year.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/mese_elaborato.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/caeuni.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/edile.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/descriptors/pag/rilsa.hpp"
#include "platform/descriptors/pag/unific.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dd = pds::dmadip;
namespace dip = pds::dip;
namespace in = pds::inps;
namespace mt = pds::mtele;
namespace pa = pds::posagr;
namespace pe = pds::posent;

// This code links the archives: the payslips built here carry only the employee number, the master
// gives the code for that number, and the declaration records are stored under the code.
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 12;

std::string vuoto(const pds::Tracciato& t) {
    return pds::Record(t).immagine();
}

// The March 2024 base payslip number 0 of the employee, of INPS position 1.
std::string busta(char genere = 'B', int mese = 3) {
    // The payslip as the host holds it, with the fields past the stored record.
    std::string b = vuoto(bu::tracciato);
    // The added bytes are zero. A payslip that goes into the archive has to be cut back to the
    // layout's length first, as the test of the last base payslip does.
    b.resize(host::DIMENSIONE_SLOT, '\0');
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, 2024);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    // The tests below use 'B' for a base payslip, 'A' for an additional one and 'C' for a
    // severance one.
    pds::setLettera(b.data(), bu::BU_GENERE, genere);
    pds::setIntero(b.data(), bu::BU_NUMERO, 0);
    pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
    pds::setIntero(b.data(), bu::BU_NUMERO_POSIZIONE, 1);
    return b;
}

class MeseElaborato : public ::testing::Test {
  protected:
    // One test also calls this by hand inside a loop, so it has to work when repeated: each
    // archive is released and created again, and position 1 is stored anew.
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // Records of the archives under base carry a company number, here 1, while the archives
        // under 0001 already belong to that company.
        for (const auto& [layout, percorso] :
             {std::pair{"buste", "/usr/pag/0001/buste"}, std::pair{"dip", "/usr/pag/0001/dip"},
              std::pair{"inps", "/usr/pag/base/inps"}, std::pair{"posagr", "/usr/pag/base/posagr"},
              std::pair{"posent", "/usr/pag/base/posent"},
              std::pair{"mtele", "/usr/lav/0001/mtele"},
              std::pair{"dmadip", "/usr/lav/0001/dmadip"}}) {
            isam::rilasciaArchivio(percorso);
            testing::creaArchivio(layout, percorso);
        }
        posizione(1, "1234567890", false);
    }
    // The current folder is shared by the whole process. Without the reset the next test would
    // start in a folder of this test's temporary root.
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The employee's 2024 master, changed by `modifica` before it is stored.
    template <class F>
    void anagrafica(F&& modifica) {
        std::string a = vuoto(dip::tracciato);
        pds::setTesto(a.data(), dip::DIP_TIPO, "A");
        pds::setIntero(a.data(), dip::DIP_ANNO, 2024);
        pds::setIntero(a.data(), dip::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a.data(), dip::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
        pds::setTesto(a.data(), dip::DIP_CLASSE_LAVORATORE, "1");
        // The change runs after the defaults are set, so it can replace any of them, as the status
        // cases do with the "1" above.
        modifica(a.data());
        // ASSERT_EQ returns only from this helper: if the store fails, the test is marked as
        // failed but its body goes on.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a), 0);
    }
    void anagrafica() {
        anagrafica([](char*) {});
    }
    void posizione(int numero, const char* codice, bool accentrata) {
        std::string p = vuoto(in::tracciato);
        pds::setTesto(p.data(), in::IN_TIPO, "A");
        pds::setIntero(p.data(), in::IN_DITTA, 1);
        pds::setIntero(p.data(), in::IN_NUMERO, numero);
        pds::setTesto(p.data(), in::IN_CODICE, codice);
        pds::setTesto(p.data(), in::IN_ACCENTRAMENTO, accentrata ? "S" : "N");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }
    // The worker's declaration record of a month under a record type and position code.
    void dichiarazione(const char* tipo, int mese, const char* posizione) {
        // The year is fixed at 2024 and the progressive number at 0, so type, month and position
        // code are all that tells two of the worker's records apart.
        std::string r = vuoto(mt::tracciato);
        pds::setTesto(r.data(), mt::MT_TIPO, tipo);
        pds::setIntero(r.data(), mt::MT_MESE, mese);
        pds::setIntero(r.data(), mt::MT_ANNO, 2024);
        pds::setTesto(r.data(), mt::MT_POSIZIONE, posizione);
        pds::setTesto(r.data(), mt::MT_LAVORATORE, CODICE_FISCALE);
        pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/mtele", r), 0);
    }

    kal::testing::RadiceTemporanea radice_;
};

TEST_F(MeseElaborato, DipendenteCercatoSottoLaPosizioneDellaBusta) {
    // In atteso, 1 means that the declaration was found, 0 that it was looked for in vain, and -1
    // that there was nothing to look under.
    struct Caso {
        const char* nome;
        const char* tipo;  // the declaration record stored, or null
        int mese;
        const char* posizione;
        const char* classe;  // the employee's status
        int flag;
        int atteso;
    } casi[] = {
        {"mese dichiarato", "DC", 3, "1234567890", "1", 1, 1},
        {"nessuna dichiarazione", nullptr, 3, "", "1", 1, 0},
        {"dichiarato solo febbraio", "DC", 2, "1234567890", "1", 1, 0},
        {"altra posizione", "DC", 3, "0987654321", "1", 1, 0},
        // Never looked for as an employee: nothing else to look under.
        {"stato 7", "DC", 3, "1234567890", "7", 1, -1},
        {"senza flag", "DC", 3, "1234567890", "1", 0, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The framework has already run SetUp once. Running it again for each case empties the
        // archives, so the master or declaration of an earlier case cannot answer for the next
        // one, and employee 12 is not stored twice.
        SetUp();
        anagrafica([&](char* a) { pds::setTesto(a, dip::DIP_CLASSE_LAVORATORE, c.classe); });
        if (c.tipo != nullptr) dichiarazione(c.tipo, c.mese, c.posizione);
        EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), c.flag), c.atteso);
    }
}

// The declaration is there, but without the employee's master there is no worker code to look it
// up by, so the answer is -1 and not 0.
TEST_F(MeseElaborato, AnagraficaIlleggibile) {
    dichiarazione("DC", 3, "1234567890");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), -1);
}

// The company's centralised position stands for the payslip's own.
TEST_F(MeseElaborato, PosizioneAccentrata) {
    // The payslip still names position 1. Once position 2 is marked, its code 5555555555 is the
    // one searched for, so a declaration under 1234567890 gives 0.
    posizione(2, "5555555555", true);
    anagrafica();
    char letta[512] = {};
    EXPECT_EQ(fnPosizioneINPSAccentrata(1, letta), 1);
    EXPECT_EQ(pds::intero(letta, in::IN_NUMERO), 2);
    EXPECT_EQ(fnLeggiPosizioneINPSBusta(1, busta().data(), letta), 1);
    EXPECT_EQ(pds::intero(letta, in::IN_NUMERO), 2);
    dichiarazione("DC", 3, "1234567890");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), 0);
    dichiarazione("DC", 3, "5555555555");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), 1);
}

// Of two positions marked as the main one, the later in key order stands for the payslip's own.
TEST_F(MeseElaborato, DuePosizioniAccentrateValeLUltima) {
    // The search does not settle for the first marked position: 3 takes the place of 2, and a
    // declaration under 5555555555 no longer counts.
    posizione(2, "5555555555", true);
    posizione(3, "6666666666", true);
    anagrafica();
    char letta[512] = {};
    EXPECT_EQ(fnPosizioneINPSAccentrata(1, letta), 1);
    EXPECT_EQ(pds::intero(letta, in::IN_NUMERO), 3);
    EXPECT_EQ(fnLeggiPosizioneINPSBusta(1, busta().data(), letta), 1);
    EXPECT_EQ(pds::testo(letta, in::IN_CODICE), "6666666666");
    dichiarazione("DC", 3, "5555555555");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), 0);
    dichiarazione("DC", 3, "6666666666");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), 1);
}

// A severance payslip that brings no amount answers apart.
TEST_F(MeseElaborato, BustaDiFineRapportoSenzaImporti) {
    anagrafica();
    std::string tfr = busta('C');
    // A payslip without amounts has its own pair of answers: -4 while the declaration is missing
    // and -2 once it is there. A single amount of 1250 is enough to bring back the ordinary 1.
    EXPECT_EQ(fnIsUniEmensElaborato(1, tfr.data(), 1), -4);
    dichiarazione("DC", 3, "1234567890");
    EXPECT_EQ(fnIsUniEmensElaborato(1, tfr.data(), 1), -2);
    pds::setDec(tfr.data(), bu::BU_CIL_IMPORTO_1679, core::Dec::daIntero(1250));
    EXPECT_EQ(fnIsUniEmensElaborato(1, tfr.data(), 1), 1);
}

// The agricultural, entertainment and public-sector records of the worker.
TEST_F(MeseElaborato, AltreDichiarazioniDelLavoratore) {
    std::string p = vuoto(pa::tracciato);
    pds::setTesto(p.data(), pa::PA_TIPO, "A");
    pds::setIntero(p.data(), pa::PA_DITTA, 1);
    pds::setIntero(p.data(), pa::PA_POSIZIONE, 3);
    // The position code of the declaration is built from these three fields: "058", "091" and 7
    // written with two digits give the "05809107" used below.
    pds::setTesto(p.data(), pa::PA_CODICE_DICHIARAZIONE_1, "058");
    pds::setTesto(p.data(), pa::PA_CODICE_DICHIARAZIONE_2, "091");
    pds::setIntero(p.data(), pa::PA_PROGRESSIVO_DICHIARAZIONE, 7);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/posagr", p), 0);
    std::string e = vuoto(pe::tracciato);
    pds::setTesto(e.data(), pe::PE_TIPO, "A");
    pds::setIntero(e.data(), pe::PE_DITTA, 1);
    pds::setIntero(e.data(), pe::PE_CODICE, 4);
    pds::setTesto(e.data(), pe::PE_POSIZIONE, "702154811X");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/posent", e), 0);
    anagrafica([](char* a) {
        pds::setIntero(a, dip::DIP_SETTORE, 5);
        pds::setTesto(a, dip::DIP_SPETTACOLO, "S");
        // The 4 is the PE_CODICE of the entity stored above, so the master leads to that entity's
        // position code.
        pds::setIntero(a, dip::DIP_RIFERIMENTO_ENTE, 4, 1);
    });

    std::string agricola = busta();
    // The 3 leads to the agricultural position stored above. The plain busta() further down lacks
    // it, so the MC record does not count there and the answer stays 0 until the EC record is
    // added.
    pds::setIntero(agricola.data(), bu::BU_POSIZIONE_AGRICOLA, 3);
    EXPECT_EQ(fnIsUniEmensElaborato(1, agricola.data(), 1), 0);
    dichiarazione("MC", 3, "05809107");
    EXPECT_EQ(fnIsUniEmensElaborato(1, agricola.data(), 1), 1);

    // The entity's position is read in its first nine characters.
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), 0);
    dichiarazione("EC", 3, "702154811");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 1), 1);
}

TEST_F(MeseElaborato, DipendentePubblico) {
    anagrafica();
    // This record, found by the worker's code, causes a search even with flag 0, which gives -1
    // for an employee without it, as in the "senza flag" case.
    std::string d = vuoto(dd::tracciato);
    pds::setTesto(d.data(), dd::DD_TIPO, "A");
    pds::setIntero(d.data(), dd::DD_GENERE, 1);
    pds::setTesto(d.data(), dd::DD_LAVORATORE, CODICE_FISCALE);
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/dmadip", d), 0);
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 0), 0);
    dichiarazione("IC", 3, "");
    EXPECT_EQ(fnIsUniEmensElaborato(1, busta().data(), 0), 1);
}

// The last base payslip before the payslip itself: of an earlier month, never an additional one.
TEST_F(MeseElaborato, UltimaBustaBaseDellAnno) {
    for (const auto& [genere, mese] : {std::pair{'B', 1}, std::pair{'B', 2}, std::pair{'A', 2}}) {
        std::string b = busta(genere, mese);
        // The total tells the month: 2001 for January and 2002 for February. Both February
        // payslips have 2002, so the kind has to be checked as well to tell the base one from the
        // additional one.
        pds::setDec(b.data(), bu::BU_TOTALE_LORDO, core::Dec::daIntero(2000 + mese));
        b.resize(static_cast<std::size_t>(bu::tracciato.lunghezza));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
    }
    std::vector<char> ultima(DIMENSIONE_RECORD, '\0');
    ASSERT_EQ(fnLeggiUltimaBustaBaseAnno(busta().data(), ultima.data()), 1);
    EXPECT_EQ(pds::intero(ultima.data(), bu::BU_MESE), 2);
    EXPECT_EQ(pds::lettera(ultima.data(), bu::BU_GENERE), 'B');
    EXPECT_EQ(pds::dec(ultima.data(), bu::BU_TOTALE_LORDO).testo(2), "2002.00");
    // Asked for January, the function does not return the stored January payslip itself: only
    // earlier months count, and there are none.
    EXPECT_EQ(fnLeggiUltimaBustaBaseAnno(busta('B', 1).data(), ultima.data()), 0);
}

// The building workers' fund declaration of March 2024 (fund code 21) holds employees 11 and 12;
// the unified declaration holds employee 12 under his own code 35 in April. The survey holds
// March for position 1.
TEST_F(MeseElaborato, CassaEdileERilevazioneCostiDelMese) {
    for (const auto& [layout, percorso] :
         {std::pair{"caeuni", "/usr/pag/0001/caeuni"}, std::pair{"edile", "/usr/pag/0001/edile"},
          std::pair{"rilsa", "/usr/pag/0001/rilsa"}}) {
        isam::rilasciaArchivio(percorso);
        testing::creaArchivio(layout, percorso);
    }
    anagrafica([](char* a) { pds::setIntero(a, dip::DIP_CASSA_EDILE, 35); });
    for (int dipendente : {11, 12}) {
        pds::Record e(pds::edile::tracciato);
        e.setTesto(pds::edile::ED_TIPO, "C");
        e.setIntero(pds::edile::ED_MESE, 3);
        e.setIntero(pds::edile::ED_ANNO, 2024);
        e.setIntero(pds::edile::ED_CASSA_EDILE, 21);
        e.setIntero(pds::edile::ED_DIPENDENTE, dipendente);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/edile", e.immagine()), 0);
    }
    pds::Record u(pds::caeuni::tracciato);
    u.setTesto(pds::caeuni::CU_TIPO, "D");
    u.setIntero(pds::caeuni::CU_ANNO, 2024);
    u.setIntero(pds::caeuni::CU_MESE, 4);
    u.setIntero(pds::caeuni::CU_CASSA_EDILE, 35);
    u.setIntero(pds::caeuni::CU_DIPENDENTE, DIPENDENTE);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/caeuni", u.immagine()), 0);
    pds::Record r(pds::rilsa::tracciato);
    r.setTesto(pds::rilsa::RS_TIPO, "RS");
    r.setIntero(pds::rilsa::RS_ANNO, 2024);
    r.setIntero(pds::rilsa::RS_MESE, 3);
    r.setIntero(pds::rilsa::RS_POSIZIONE, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/rilsa", r.immagine()), 0);

    struct Caso {
        int mese, codice;
        int edile, rilevazione;
    };
    // Fund 22 in March gives 0 for the fund declaration but 1 for the survey, which does not
    // depend on the fund code. With code 0 on the payslip the employee's own 35 still allows a
    // search, so the answer is 0 and not -1.
    for (const Caso& c : {Caso{3, 21, 1, 1}, Caso{3, 22, 0, 1}, Caso{4, 21, 0, 0}, Caso{4, 0, 0, 0},
                          Caso{5, 21, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.mese) + " codice " + std::to_string(c.codice));
        std::string b = busta('B', c.mese);
        pds::setIntero(b.data(), bu::BU_CODICE_CASSA_EDILE, c.codice);
        EXPECT_EQ(fnIsEdileElaborato(1, b.data()), c.edile);
        EXPECT_EQ(fnIsRilevCostiSalariElaborata(1, b.data()), c.rilevazione);
    }
    // Without a fund code on the payslip or the employee nothing can be looked for.
    std::string b = busta('B', 3);
    // No master was stored for employee 13 and busta() sets no fund code, so neither place gives
    // one.
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, 13);
    EXPECT_EQ(fnIsEdileElaborato(1, b.data()), -1);
}

// The month whose unified payment form carries the payslip's withholdings, by the company's
// options for all payslips and for the additional ones, and whether that form is filed.
TEST(DelegaElaborata, MeseDelVersamentoEDelegaGiaPresente) {
    // This test does not use the fixture, so it sets the folder and creates its two archives
    // itself, and has to reset the folder at the end.
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    for (const char* percorso : {"/usr/pag/base/ditte", "/usr/pag/0001/unific"})
        isam::rilasciaArchivio(percorso);
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    testing::creaArchivio("unific", "/usr/pag/0001/unific");
    // The form of April 2024 is filed: its INPS section line (DM10 code, office 7000 of Rome).
    pds::Record riga(pds::unific::tracciato);
    riga.setTesto(pds::unific::SCTIRE, "I");
    riga.setIntero(pds::unific::SCANNO, 2024);
    // Only April 2024 is filed, so a case can expect 1 only when its payment month comes out as
    // April 2024.
    riga.setIntero(pds::unific::SCMESE, 4);
    riga.setIntero(pds::unific::SCNUMEL, 1);
    riga.setTesto(pds::unific::SCCACON, "DM10");
    riga.setTesto(pds::unific::SCCOSED, "7000 ");
    riga.setDec(pds::unific::SCPAGA, *core::Dec::daTesto("1764"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/unific", riga.immagine()), 0);

    // The company's option, its option for additional payslips and the payslip's kind.
    struct Caso {
        // For example, "21A" is option 2 in general, option 1 for additional payslips, and an
        // additional payslip. The third character goes straight to busta() as the kind.
        std::string_view opzioni;
        int mese;
        int annoAtteso, meseAtteso, elaborata;
    };
    // Option 1 keeps the payslip's month and 2 moves to the next one, so December 2024 becomes
    // January 2025. Option 3 also moves on, but December stays where it is. In "21A" the
    // additional payslip follows its own option 1 and stays in April, while in "21B" the base
    // payslip follows 2 into May. With X and no option of its own, the payslip gets year 0 and
    // month 0.
    const Caso casi[] = {
        {"1 B", 4, 2024, 4, 1},  {"1 B", 3, 2024, 3, 0}, {"2 B", 3, 2024, 4, 1},
        {"2 B", 12, 2025, 1, 0}, {"3 B", 3, 2024, 4, 1}, {"3 B", 12, 2024, 12, 0},
        {"21A", 4, 2024, 4, 1},  {"21B", 4, 2024, 5, 0}, {"X2A", 3, 2024, 4, 1},
        {"X B", 4, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("opzioni ") + std::string(c.opzioni) + " " +
                     std::to_string(c.mese));
        pds::Record ditta(pds::ditte::tracciato);
        ditta.setTesto(pds::ditte::DT_TIPO, "A");
        ditta.setIntero(pds::ditte::DT_DITTA, 1);
        ditta.setTesto(pds::ditte::DT_MESE_SECONDO_ACCONTO, c.opzioni.substr(0, 1));
        ditta.setTesto(pds::ditte::DT_VERSAMENTO_AGGIUNTIVE, c.opzioni.substr(1, 1));
        // The company record has the same type and number in each case, so the archive is created
        // afresh and holds just the options of the current case.
        isam::rilasciaArchivio("/usr/pag/base/ditte");
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
        const std::string b = busta(c.opzioni[2], c.mese);
        // This function is handed the company record, while fnIsDelegaElaborata below gets only
        // company number 1 and so depends on the record just stored.
        const MeseVersamento v = fnMeseVersamentoRitenute(ditta.immagine().data(), b.data());
        EXPECT_EQ(v.anno, c.annoAtteso);
        EXPECT_EQ(v.mese, c.meseAtteso);
        EXPECT_EQ(fnIsDelegaElaborata(1, b.data()), c.elaborata);
    }
    // Without the archive nothing is filed.
    isam::rilasciaArchivio("/usr/pag/0001/unific");
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(
            env::percorsoReale(std::string("/usr/pag/0001/unific") + estensione));
    EXPECT_EQ(fnIsDelegaElaborata(1, busta('B', 4).data()), 0);
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
