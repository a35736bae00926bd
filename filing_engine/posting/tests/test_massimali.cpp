// Entertainment workers' contributions up to the daily ceiling and above it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/massimali_spettacolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;

using core::Dec;
namespace bu = pds::buste;
namespace cdm = pds::codm10;
namespace tq = pds::tabqu;

class Massimali : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"E001", "E002", "R808", "R809"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo* c :
                 {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *c, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        kal::testing::creaArchivio("enpals", "/usr/pag/base/enpals");
        std::string enpals(2048, '\0');
        pds::setTesto(enpals.data(), pds::enpals::EN_TIPO, "M");
        pds::setIntero(enpals.data(), pds::enpals::EN_ANNO, 2024);
        pds::setDec(enpals.data(), pds::enpals::EN_MASSIMALE_GIORNALIERO, testing::dec("100"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/enpals", enpals), 0);

        qualifica_.assign(2048, '\0');
        pds::setTesto(qualifica_.data(), tq::TQ_CODICE_SPETTACOLO, "E001", 0);
        pds::setDec(qualifica_.data(), tq::TQ_ALIQUOTA_SPETTACOLO, testing::dec("10"), 0);
        pds::setTesto(qualifica_.data(), tq::TQ_CODICE_SPETTACOLO, "E002", 1);
        pds::setDec(qualifica_.data(), tq::TQ_ALIQUOTA_SPETTACOLO, testing::dec("1"), 1);
        parametri_ = prova::parametri(2024, 3);
        pds::setIntero(parametri_.data(), pds::parametri::PAR_DIPENDENTE, 7);
        mtele_ = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
    }

    static std::string busta(int anno, int giorni, const char* retribuzione) {
        std::string b(2048, '\0');
        pds::setTesto(b.data(), bu::BU_TIPO, "B");
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, 7);
        pds::setIntero(b.data(), bu::BU_MESE, 3);
        pds::setTesto(b.data(), bu::BU_GENERE, "B");
        pds::setIntero(b.data(), bu::BU_GIORNI, giorni);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, testing::dec(retribuzione));
        return b;
    }

    static std::map<std::string, std::string> postati() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
                testing::importo(r.data(), pds::tele_da::DA_IMPORTO_RT);
        return voci;
    }

    static void svuota() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'u', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        while (a.leggiPrimo(r) == 0)
            ASSERT_EQ(a.cancella(r), 0);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string qualifica_, parametri_, mtele_;
};

using Voci = std::map<std::string, std::string>;

TEST_F(Massimali, ContributiEntroIlMassimale) {
    struct Caso {
        const char* nome;
        int anno, giorni;
        Voci attese;
    } const casi[] = {
        // 20 days x 100.00 = 2,000.00 is below the base of 2,500.00: 10 % and 1 % of 2,000.
        {"base oltre il massimale", 2024, 20, {{"E001", "200.00"}, {"E002", "20.00"}}},
        {"senza giorni: la base intera", 2024, 0, {{"E001", "250.00"}, {"E002", "25.00"}}},
        {"anno senza massimale: nulla", 2023, 20, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        svuota();
        const std::string base = dec7("2500"), totale = dec7("3000");
        std::string residuo = dec7("1000");
        sbPostaContributiEnpals(parametri_.data(), mtele_.data(), qualifica_.data(),
                                busta(c.anno, c.giorni, "0").data(), totale.data(), base.data(),
                                residuo.data());
        EXPECT_EQ(postati(), c.attese);
        // The rest less 11 % of the total base, whatever the ceiling.
        EXPECT_EQ(Dec::carica(residuo.data(), 7).testo(2), c.attese.empty() ? "1000.00" : "670.00");
    }
}

// The company keeps attendance: the daily ceiling counts the 20 days its valuation wrote into the
// new-adjustment data.
TEST_F(Massimali, VociSopraIlMassimale) {
    radice.cartellaDati("/usr/pag/0001");
    kal::testing::creaArchivio("pres", "/usr/pag/0001/pres");
    ASSERT_EQ(
        kal::testing::aggiungiRecord("/usr/pag/0001/pres", kal::testing::CostruttoreRecord("pres")
                                                               .testo("PR_TIPO", "A")
                                                               .intero("PR_ANNO", 2024)
                                                               .intero("PR_MESE", 3)
                                                               .intero("PR_GIORNO", 1)
                                                               .intero("PR_DIPENDENTE", 7)
                                                               .dati()),
        0);
    std::string datiMese(2048, '\0');
    pds::setIntero(datiMese.data(), pds::abuste::AB_GIORNI_MESE, 20);
    // Pay of 2,000.00 is not above 20 x 100.00: nothing.
    sbPostaContributiSopraMassimale(parametri_.data(), mtele_.data(), qualifica_.data(),
                                    busta(2024, 20, "2000").data(), datiMese.data());
    EXPECT_EQ(postati(), Voci{});
    // 3,000.40 is 1,000.40 above it, taken as 1,000: 100.00 and 10.00.
    sbPostaContributiSopraMassimale(parametri_.data(), mtele_.data(), qualifica_.data(),
                                    busta(2024, 20, "3000.40").data(), datiMese.data());
    EXPECT_EQ(postati(), (Voci{{"R808", "100.00"}, {"R809", "10.00"}}));
}

// A company that keeps no attendance has no valuation to write the days: the payslip's calendar
// gives them, its 26 paid days, so the ceiling is 26 x 100.00 = 2,600.00. Pay of 3,000.40 is
// 400.40 above it, taken as 400: 40.00 at 10 % and 4.00 at 1 %.
TEST_F(Massimali, SenzaPresenzeIGiorniDelCalendarioDellaBusta) {
    const std::string datiMese(2048, '\0');
    std::string b = busta(2024, 26, "3000.40");
    pds::setDec(b.data(), bu::BU_GG_ORE_RETRIBUITE, testing::dec("26"));
    sbPostaContributiSopraMassimale(parametri_.data(), mtele_.data(), qualifica_.data(), b.data(),
                                    datiMese.data());
    EXPECT_EQ(postati(), (Voci{{"R808", "40.00"}, {"R809", "4.00"}}));
}

long righeLette = 0;
void contaRighe(sqlite3_stmt*, bool) {
    ++righeLette;
}

TEST_F(Massimali, RecordDelMeseDelLavoratoreInOrdineDiChiave) {
    // The month's records of several kinds, years, months, positions and workers: the walk by the
    // key visits the worker's records of the section letter in the month exactly as a walk over
    // the whole archive filtering them would, in the same order, and reads fewer rows.
    const char* lavoratori[] = {"BNCLRD70A01H501A", "RSSMRA80A01H501U", "VRDGPP85M41F205X"};
    for (const char* tipo : {"CC", "DC", "DI", "DP", "EC"})
        for (int anno : {2023, 2024})
            for (int mese : {2, 3, 4})
                for (const char* posizione : {"0000000001", "1234567890", "5555555555"})
                    for (const char* lavoratore : lavoratori)
                        for (int progressivo : {1, 2}) {
                            // Not every worker in every position: gaps the walk must pass.
                            if (posizione[0] == '5' && lavoratore[0] == 'R' && mese == 3) continue;
                            if (posizione[0] == '0' && progressivo == 2 && lavoratore[0] != 'R')
                                continue;
                            ASSERT_EQ(kal::testing::aggiungiRecord(
                                          "/usr/lav/0001/mtele",
                                          prova::recordTele("mtele", tipo, anno, mese, posizione,
                                                            lavoratore, progressivo)),
                                      0);
                        }
    isam::ArchivioAperto a("/usr/lav/0001/mtele", 'r', 'm');
    ASSERT_TRUE(a);
    using Chiave = std::tuple<std::string, int, int, std::string, std::string, int>;
    const auto chiave = [](const char* r) {
        namespace mt = pds::mtele;
        return Chiave{std::string(pds::testo(r, mt::MT_TIPO)),
                      pds::intero(r, mt::MT_ANNO),
                      pds::intero(r, mt::MT_MESE),
                      std::string(pds::testo(r, mt::MT_POSIZIONE)),
                      std::string(pds::testo(r, mt::MT_LAVORATORE)),
                      pds::intero(r, mt::MT_PROGRESSIVO)};
    };
    for (const char* tipo : {"DC", "EP", "CC"})
        for (const char* lavoratore : {"BNCLRD70A01H501A", "RSSMRA80A01H501U", "MRNLCU90C12L219F"})
            for (int mese : {1, 3, 4})
                for (int quanti : {0, 1}) {  // 0: every record, 1: the walk stops at the first
                    SCOPED_TRACE(std::string(tipo) + lavoratore + std::to_string(mese) +
                                 std::to_string(quanti));
                    const std::string m =
                        prova::recordTele("mtele", tipo, 2024, 3, "9999999999", lavoratore);
                    std::vector<Chiave> attesi;
                    std::string r(2048, '\0');
                    righeLette = 0;
                    isam::impostaOsservatoreIstruzioni(contaRighe);
                    for (int rc = isam::isamrf(a.handle(), r.data(), 0); rc == 0;
                         rc = isam::isamrn(a.handle(), r.data(), 0)) {
                        namespace mt = pds::mtele;
                        if (r[0] == m[0] && pds::intero(r.data(), mt::MT_ANNO) == 2024 &&
                            pds::intero(r.data(), mt::MT_MESE) == mese &&
                            pds::testo(r.data(), mt::MT_LAVORATORE) ==
                                pds::testo(m.data(), mt::MT_LAVORATORE))
                            attesi.push_back(chiave(r.data()));
                        if (quanti == 1 && !attesi.empty()) break;
                    }
                    const long righeIntere = righeLette;
                    std::vector<Chiave> visitati;
                    righeLette = 0;
                    perRecordMeseLavoratore(a.handle(), m.data(), mese, [&](const char* record) {
                        visitati.push_back(chiave(record));
                        return quanti == 0;
                    });
                    isam::impostaOsservatoreIstruzioni(nullptr);
                    EXPECT_EQ(visitati, attesi);
                    if (quanti == 0) {
                        EXPECT_LT(righeLette * 4, righeIntere);
                    }
                }
}

// The yearly correction of the above-ceiling items: employee 7 of 2024 with a July payslip of
// 3,000.00 for 20 days (1,000.00 above the ceiling: 100.00 at 10 % and 10.00 at 1 %), while the
// July reconciliation holds 150.00 of R808 and 10.00 of R809.
class RecuperoSopraMassimale : public Massimali {
  protected:
    void SetUp() override {
        Massimali::SetUp();
        radice.cartellaDati("/usr/pag/0001");
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (const char* codice : {"E775", "E776"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo* c :
                 {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *c, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        std::string luglio = busta(2024, 20, "3000");
        pds::setIntero(luglio.data(), bu::BU_MESE, 7);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", luglio), 0);
        for (int mese : {7, 10, 11})
            ASSERT_EQ(
                kal::testing::aggiungiRecord(
                    "/usr/lav/0001/mtele",
                    prova::recordTele("mtele", "DC", 2024, mese, "1234567890", "RSSMRA80A01H501U")),
                0);
        std::string ril(2048, '\0');
        namespace ril_ = pds::tele_ril;
        pds::setTesto(ril.data(), ril_::RIL_TIPO, "A");
        pds::setIntero(ril.data(), ril_::RIL_ANNO, 2024);
        pds::setIntero(ril.data(), ril_::RIL_MESE, 7);
        pds::setIntero(ril.data(), ril_::RIL_DIPENDENTE, 7);
        pds::setTesto(ril.data(), ril_::RIL_CODICE_DEBITO, "R808", 0);
        pds::setTesto(ril.data(), ril_::RIL_CODICE_DEBITO, "R809", 1);
        pds::setDec(ril.data(), ril_::RIL_IMPORTO_DEBITO, testing::dec("150"), 0);
        pds::setDec(ril.data(), ril_::RIL_IMPORTO_DEBITO, testing::dec("10"), 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_ril", ril), 0);
        azienda_.assign(2048, ' ');
        pds::setIntero(azienda_.data(), pds::ditte::DT_MESE_RECUPERO_MASSIMALE, 0);
        dipendente_.assign(2048, ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, 7);
    }
    int recupera(int mese) {
        const std::string p = prova::parametri(2024, mese);
        std::string par = p;
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, 7);
        const std::string m =
            prova::recordTele("mtele", "DC", 2024, mese, "1234567890", "RSSMRA80A01H501U");
        const std::string b = busta(2024, 20, "3000");
        return fnRecuperoContributiSopraMassimale(par.data(), azienda_.data(), b.data(),
                                                  dipendente_.data(), m.data(), qualifica_.data());
    }

    std::string azienda_, dipendente_;
};

TEST_F(RecuperoSopraMassimale, EccedenzaDichiarataRecuperata) {
    EXPECT_EQ(recupera(11), 1);
    EXPECT_EQ(postati(), (Voci{{"E775", "50.00"}}));
}

TEST_F(RecuperoSopraMassimale, SoloNelMeseDellAzienda) {
    pds::setIntero(azienda_.data(), pds::ditte::DT_MESE_RECUPERO_MASSIMALE, 12);
    EXPECT_EQ(recupera(11), 0);
    EXPECT_EQ(postati(), Voci{});
}

TEST_F(RecuperoSopraMassimale, GiaRecuperatoInOttobre) {
    EXPECT_EQ(recupera(10), 1);
    EXPECT_EQ(recupera(11), 0);
    EXPECT_EQ(postati(), (Voci{{"E775", "50.00"}}));
}

}  // namespace
}  // namespace kal::filing
