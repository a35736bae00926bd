// The complete recalculation of an open payslip: which steps run, in which order, for a payslip
// of each kind, that a payslip posted to the numeric sheet is left alone unless manual amounts are
// being kept, and that a routine not built yet stops the recalculation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/release_busta.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using P = PassoNuovaBusta;

constexpr std::size_t NUMERO_PASSI = static_cast<std::size_t>(P::NumeroPassi);

std::vector<std::string> eseguiti;
std::array<int, NUMERO_PASSI> risposte{};
int rispostaOreParttime = 0;

template <std::size_t N>
int passoDiProva(CalcoloBustaContext*, ArgomentiPasso& a) {
    std::string nome = nomePassoNuovaBusta(static_cast<P>(N));
    if (static_cast<P>(N) == P::CalcolaCausaliBusta) nome += "(" + std::to_string(a.numero) + ")";
    eseguiti.push_back(nome);
    return risposte[N];
}
template <std::size_t... N>
TabellaPassiNuovaBusta tuttiIPassi(std::index_sequence<N...>) {
    return {&passoDiProva<N>...};
}

RoutineRicalcoloCompleto routineDiProva() {
    RoutineRicalcoloCompleto r;
    r.fnCalcolaAssistenzaFiscale730 = [](CalcoloBustaContext*, char*, int, int) {
        eseguiti.emplace_back("fnCalcolaAssistenzaFiscale730");
        return 1;
    };
    r.fnControllaEsitoRimborsiAssistenzaFiscale = [](CalcoloBustaContext*, int) { return 0; };
    r.sbCalcolaElementiFissiGiorniLavorati = [](CalcoloBustaContext*) {
        eseguiti.emplace_back("sbCalcolaElementiFissiGiorniLavorati");
        return 0;
    };
    r.fnRigheAssistenzaFiscale = [](CalcoloBustaContext*, char*, int) {
        eseguiti.emplace_back("fnRigheAssistenzaFiscale");
        return 0;
    };
    r.fnIsBustaAggiuntivaEsclusa = [](const char*, const char*) { return 0; };
    r.sbFeriePermessiGodutiInBusta = [](CalcoloBustaContext*, int, int) {
        eseguiti.emplace_back("sbFeriePermessiGodutiInBusta");
        return 0;
    };
    r.sbValorizzaCausaliAssistenzaFiscale = [](CalcoloBustaContext*) {
        eseguiti.emplace_back("sbValorizzaCausaliAssistenzaFiscale");
    };
    r.sbValorizzaCausaliAssenzeTipo = [](CalcoloBustaContext*, char tipo) {
        eseguiti.push_back(std::string("assenze ") + tipo);
    };
    r.sbCalcolaOreMensiliPartTime = [](CalcoloBustaContext*, const char*, const char*, char*,
                                       char*) {
        eseguiti.emplace_back("sbCalcolaOreMensiliPartTime");
        return rispostaOreParttime;
    };
    r.sbCalcolaTrattenutaSindacale = [](CalcoloBustaContext*, char*) {
        eseguiti.emplace_back("sbCalcolaTrattenutaSindacale");
    };
    r.sbTotalizzaCausaliFondoPensione = [](CalcoloBustaContext*) {
        eseguiti.emplace_back("sbTotalizzaCausaliFondoPensione");
    };
    r.fnAllineaDatiAnagraficiBusta = [](CalcoloBustaContext*, char*) { return 0; };
    r.fnCaricaDatiCompagniBusta = [](CalcoloBustaContext*, char*, int) {
        eseguiti.emplace_back("fnCaricaDatiCompagniBusta");
        return 0;
    };
    return r;
}

class RicalcoloCompleto : public ::testing::Test {
  protected:
    void SetUp() override {
        passi_ = passiNuovaBusta();
        routine_ = routineRicalcoloCompleto();
        passiNuovaBusta() = tuttiIPassi(std::make_index_sequence<NUMERO_PASSI>{});
        routineRicalcoloCompleto() = routineDiProva();
        // The installed program's release, which the payslip computed to the end carries.
        std::ofstream(radice_.programmi() + "/" + FILE_RELEASE_PAGHE) << "14.31.0\n";
        eseguiti.clear();
        risposte.fill(0);
        rispostaOreParttime = 0;
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setLettera(busta(), bu::BU_FLAG_CALCOLO, 'S');
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '1');
    }
    void TearDown() override {
        passiNuovaBusta() = passi_;
        routineRicalcoloCompleto() = routine_;
    }
    char* busta() { return ctx_.busta(); }
    long release() { return labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta()); }
    void senzaRelease() {
        for (int i = 0; i < 3; ++i)
            pds::setIntero(busta(), bu::BU_RILASCIO, 0, i);
    }
    int ricalcola(int manuali) {
        return sbRicalcoloCompletoBusta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                        ce_.data(), manuali);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sbuste_ = std::vector<char>(4096, '\0');
    std::vector<char> ce_ = std::vector<char>(4096, '\0');
    TabellaPassiNuovaBusta passi_{};
    RoutineRicalcoloCompleto routine_;
};

const std::vector<std::string> INIZIO = {"fnIsBustaAggiornata", "fnCalcolaAssistenzaFiscale730",
                                         "sbCalcolaElementiFissiGiorniLavorati"};
std::vector<std::string> conInizio(std::vector<std::string> resto) {
    std::vector<std::string> tutto = INIZIO;
    tutto.insert(tutto.end(), resto.begin(), resto.end());
    return tutto;
}
// The road of a payslip computed again from its rows, with `annuale` the yearly IVS base.
std::vector<std::string> ricalcolo(bool annuale) {
    std::vector<std::string> v = {"sbCalcolaPagaGiornalieraTFR",
                                  "assenze F",
                                  "assenze P",
                                  "assenze A",
                                  "sbAzzeraRigheContributoCassaEdile",
                                  "fnCalcolaCausaliBusta(0)",
                                  "sbMinimaleConvenzionale",
                                  "sbCalcolaContributiINPS"};
    if (annuale) v.emplace_back("sbImponibileAnnualeIVS");
    for (const char* s :
         {"sbCalcolaQuotaMensileMassima", "sbCalcolaImponibileIRPEF", "fnCalcolaCausaliBusta(1)",
          "sbCalcolaTrattenutaSindacale", "sbTotalizzaCausaliFondoPensione",
          "sbCalcolaCausaliRitenuteAddizionali", "sbArrotondaTotaliBusta"})
        v.emplace_back(s);
    return conInizio(v);
}

TEST_F(RicalcoloCompleto, PassiPerGenereEPosizioneDellaBusta) {
    struct Caso {
        const char* nome;
        char genere;
        char opzione;
        int mese;
        char posizione;
        char nonAttivo;  // payslip byte 108
        std::vector<std::string> attesi;
    };
    const std::vector<Caso> casi = {
        {"base di marzo", 'B', ' ', 3, '1', ' ', ricalcolo(false)},
        {"base di dicembre: imponibile annuo IVS", 'B', ' ', 12, '1', ' ', ricalcolo(true)},
        {"dicembre con 108 'S': niente imponibile annuo", 'B', ' ', 12, '1', 'S', ricalcolo(false)},
        {"posizione 4: conguaglio, causali, ritenute, arrotondamento", 'B', ' ', 3, '4', ' ',
         conInizio({"sbConguaglioFiscaleBusta", "fnCalcolaCausaliBusta(0)",
                    "sbCalcolaCausaliRitenuteAddizionali", "sbArrotondaTotaliBusta"})},
        {"posizione 7: solo il conguaglio", 'B', ' ', 3, '7', ' ',
         conInizio({"sbConguaglioFiscaleBusta"})},
        {"aggiuntiva di tredicesima in posizione 2: ricalcolata", 'A', 'T', 12, '2', 'S',
         ricalcolo(false)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        eseguiti.clear();
        pds::setLettera(busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(busta(), bu::BU_SOTTOGENERE, c.opzione);
        ctx_->datiBusta.letteraOpzione = c.opzione;
        pds::setIntero(busta(), bu::BU_MESE, c.mese);
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, c.posizione);
        pds::setLettera(busta(), bu::BU_NON_ATTIVO, c.nonAttivo);
        senzaRelease();
        ASSERT_EQ(ricalcola(0), 0);
        EXPECT_EQ(eseguiti, c.attesi);
        // The payslip computed to the end carries the release that computed it.
        EXPECT_EQ(release(), 14310);
    }
}

// A payslip posted to the numeric sheet stays as it is, unless the manual amounts are kept: then
// it is computed again, with the rounding it carried in.
TEST_F(RicalcoloCompleto, BustaAggiornataSoloConImportiManuali) {
    risposte[static_cast<std::size_t>(P::IsBustaAggiornata)] = 1;
    pds::setDec(busta(), bu::BU_ARROTONDAMENTO_RIPRESO, testing::dec("0.37"));
    pds::setLettera(busta(), bu::BU_RIMBORSI_ASSISTENZA, 'S');
    senzaRelease();
    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(eseguiti, std::vector<std::string>{"fnIsBustaAggiornata"});
    EXPECT_EQ(release(), 0);
    EXPECT_EQ(pds::lettera(busta(), bu::BU_RIMBORSI_ASSISTENZA), 'S');

    ASSERT_EQ(ricalcola(1), 0);
    EXPECT_EQ(core::Dec::carica(ctx_->netto.arrotondamentoPrecedente, 7), testing::dec("0.37"));
    EXPECT_EQ(pds::lettera(busta(), bu::BU_RIMBORSI_ASSISTENZA), 'N');
    EXPECT_EQ(pds::lettera(busta(), bu::BU_AGGIORNA_SCHEDA_2), 'N');
    // With manual amounts the termination, sickness and statement steps are not run again.
    EXPECT_EQ(eseguiti.back(), "sbArrotondaTotaliBusta");
    EXPECT_EQ(release(), 14310);
    EXPECT_EQ(std::count(eseguiti.begin(), eseguiti.end(), "sbCalcolaContributiINPS"), 1);
}

// The host's 730 amounts become rows; a termination payslip computes its additional pays, takings,
// allowance and 730 items; an injury statement recomputes the monthly part-time hours.
TEST_F(RicalcoloCompleto, AssistenzaCessazioneEProspetto) {
    testing::dec("120.00").salva(ctx_->importiRiportati[3], 7);
    pds::setLettera(busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    pds::setLettera(busta(), bu::BU_INFORTUNIO, 'S');
    std::memset(ctx_->mensilita.bustaAggiuntiva, ' ', sizeof ctx_->mensilita.bustaAggiuntiva);
    ASSERT_EQ(ricalcola(0), 0);
    const std::vector<std::string> inizio = {"fnIsBustaAggiornata",
                                             "fnCalcolaAssistenzaFiscale730",
                                             "sbCalcolaElementiFissiGiorniLavorati",
                                             "fnRigheAssistenzaFiscale",
                                             "sbCalcolaPagaGiornalieraTFR",
                                             "fnTipiBusteAggiuntiveMese",
                                             "sbCalcolaMensilitaAggiuntiveBusta",
                                             "sbAggiornaRigheASTFR",
                                             "sbFeriePermessiGodutiInBusta",
                                             "sbCalcolaAssegniNucleoFamiliare",
                                             "sbValorizzaCausaliAssistenzaFiscale",
                                             "sbValorizzaCausaliAddizionali",
                                             "sbProspettiMalattiaInfortunio",
                                             "assenze F",
                                             "assenze P",
                                             "assenze A",
                                             "sbAzzeraRigheContributoCassaEdile",
                                             "fnCalcolaCausaliBusta(0)",
                                             "sbCalcolaOreMensiliPartTime"};
    ASSERT_GE(eseguiti.size(), inizio.size());
    EXPECT_EQ(std::vector<std::string>(eseguiti.begin(), eseguiti.begin() + inizio.size()), inizio);
    // A termination payslip recomputes its yearly IVS base.
    EXPECT_EQ(std::count(eseguiti.begin(), eseguiti.end(), "sbImponibileAnnualeIVS"), 1);
}

// The recalculation of a termination payslip with an injury statement stops where the pay items'
// valuation stopped (its message shown), and where the monthly part-time hours need a building
// pay the engine cannot work out yet: nothing after runs and the payslip is not recalculated.
TEST_F(RicalcoloCompleto, ValorizzazioneEOreParttimeFermateFermanoIlRicalcolo) {
    struct Caso {
        const char* perche;
        int causali, oreParttime;
        const char* ultimo;
    };
    const Caso casi[] = {
        {"pay items", 1, 0, "fnCalcolaCausaliBusta(0)"},
        {"part-time hours", 0, ORE_PART_TIME_NON_DISPONIBILE, "sbCalcolaOreMensiliPartTime"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        eseguiti.clear();
        risposte[static_cast<std::size_t>(P::CalcolaCausaliBusta)] = c.causali;
        rispostaOreParttime = c.oreParttime;
        pds::setLettera(busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        pds::setLettera(busta(), bu::BU_INFORTUNIO, 'S');
        std::memset(ctx_->mensilita.bustaAggiuntiva, ' ', sizeof ctx_->mensilita.bustaAggiuntiva);
        senzaRelease();
        EXPECT_EQ(ricalcola(0), 1);
        ASSERT_FALSE(eseguiti.empty());
        EXPECT_EQ(eseguiti.back(), c.ultimo);
        EXPECT_EQ(release(), 0);
        EXPECT_EQ(std::count(eseguiti.begin(), eseguiti.end(), "sbCalcolaContributiINPS"), 0);
    }
}

// A worker paid by the building fund gets only the fund's fields cleared.
TEST_F(RicalcoloCompleto, CassaEdileInAnagraficaAzzeraSoloICampi) {
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_DIPENDENTE, 'C');
    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(eseguiti,
              (std::vector<std::string>{"fnIsBustaAggiornata", "sbAzzeraCampiCassaEdileBusta"}));
}

TEST_F(RicalcoloCompleto, RoutineMancanteFermaIlRicalcolo) {
    routineRicalcoloCompleto().sbValorizzaCausaliAssenzeTipo = nullptr;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "sbValorizzaCausaliAssenzeTipo");
    EXPECT_EQ(ricalcola(0), 1);
    EXPECT_EQ(eseguiti.back(), "sbCalcolaPagaGiornalieraTFR");
}

// The preparation of an opened payslip recomputed in full, up to the worked days.
const std::vector<std::string> PREPARAZIONE = {
    "sbRegistraEntiBilateraliBusta", "fnImpostaCassaEdileBusta",
    "fnControllaFondoNegri",         "sbCaricaDatiContrattoBusta",
    "fnMesiMaturazioneDaTabco",      "fnCaricaTabelleBase",
    "fnCaricaDatiCompagniBusta",     "sbCalcolaElementiFissiGiorniLavorati"};
std::vector<std::string> preparati(std::vector<std::string> resto) {
    std::vector<std::string> tutto = PREPARAZIONE;
    tutto.insert(tutto.end(), resto.begin(), resto.end());
    return tutto;
}
const std::vector<std::string> ORDINARIA =
    preparati({"sbCalcolaPagaGiornalieraTFR", "sbCalcolaAssegniNucleoFamiliare",
               "sbAzzeraRigheContributoCassaEdile", "fnCalcolaCausaliBusta(0)",
               "sbMaturazioneFeriePermessi", "sbMinimaleConvenzionale", "sbCalcolaContributiINPS",
               "fnAvvisoRiposoCompensativo", "sbCalcolaImponibileIRPEF", "fnCalcolaCausaliBusta(1)",
               "sbCalcolaTrattenutaSindacale", "sbTotalizzaCausaliFondoPensione",
               "sbCalcolaCausaliRitenuteAddizionali", "sbArrotondaTotaliBusta"});

TEST_F(RicalcoloCompleto, BustaApertaPerPosizione) {
    struct Caso {
        const char* nome;
        char posizione;
        int numero;
        std::vector<std::string> attesi;
        bool imponibileContributi;  // the INPS base taken from the month's base
    };
    const std::vector<Caso> casi = {
        {"rapporto in corso", '1', 0, ORDINARIA, false},
        {"deceduto, busta principale", '5', 0,
         preparati({"sbEliminaRighePersonalizzazione", "sbCalcolaImponibileIRPEF",
                    "fnCalcolaCausaliBusta(1)", "sbCalcolaTrattenutaSindacale",
                    "sbTotalizzaCausaliFondoPensione", "sbCalcolaCausaliRitenuteAddizionali",
                    "sbArrotondaTotaliBusta"}),
         false},
        {"deceduto, seconda busta del mese: via ordinaria", '5', 1, ORDINARIA, false},
        {"posizione 4", '4', 0,
         preparati({"sbImponibileFondoSolidarietaRapporti", "sbMaturazioneFeriePermessi",
                    "sbConguaglioFiscaleBusta"}),
         true},
        {"posizione 7", '7', 0,
         preparati({"sbImponibileFondoSolidarietaRapporti", "sbConguaglioFiscaleBusta"}), true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        eseguiti.clear();
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, c.posizione);
        pds::setIntero(busta(), bu::BU_NUMERO, c.numero);
        pds::setDec(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("1850.00"));
        pds::setDec(busta(), bu::BU_IMPONIBILE_CONTRIBUTI, core::Dec{});
        ASSERT_EQ(fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                                 ce_.data()),
                  0);
        EXPECT_EQ(eseguiti, c.attesi);
        EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CONTRIBUTI),
                  c.imponibileContributi ? "1850.00" : "0.00");
    }
}

// Before the calculation the master takes back the header the payslip was made with; a
// part-timer paid by the hour gets the hourly timetable.
TEST_F(RicalcoloCompleto, BustaApertaRiportaLaTestataInAnagrafica) {
    pds::setIntero(busta(), bu::BU_QUALIFICA, 12);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA, 30);
    pds::setLettera(busta(), bu::BU_PART_TIME, 'P');
    pds::setLettera(busta(), bu::BU_CODICE_PART_TIME_CONTRIBUTI, '3');
    pds::setDec(busta(), bu::BU_IMPONIBILE_CASSA_EDILE, testing::dec("2150.00"));
    ASSERT_EQ(fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                             ce_.data()),
              0);
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA), 12);
    EXPECT_EQ(pds::lettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO), 'O');
    // Without a building-fund code the payslip carries none of the fund's amounts.
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CASSA_EDILE), "0.00");
}

// A position-2 worker needs the totals of his other relationships: without their routines the
// recalculation stops before any contribution step.
TEST_F(RicalcoloCompleto, BustaApertaPosizione2SenzaAltriRapportiSiFerma) {
    pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '2');
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "sbImponibileINPSAltriRapporti");
    EXPECT_EQ(fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                             ce_.data()),
              1);
    EXPECT_EQ(std::count(eseguiti.begin(), eseguiti.end(), "sbCalcolaContributiINPS"), 0);
}

// A payslip made from a statement is only loaded again: the header goes back into the master
// (without the part-timer's timetable rule), the tables and the companions are loaded.
TEST_F(RicalcoloCompleto, BustaDaProspettoRicaricata) {
    pds::setIntero(busta(), bu::BU_QUALIFICA, 12);
    pds::setLettera(busta(), bu::BU_PART_TIME, 'P');
    pds::setLettera(busta(), bu::BU_CODICE_PART_TIME_CONTRIBUTI, '3');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO, 'N');
    ASSERT_EQ(fnRicaricaBustaProspetto(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    EXPECT_EQ(eseguiti,
              (std::vector<std::string>{"fnCaricaTabelleBase", "fnCaricaDatiCompagniBusta"}));
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA), 12);
    EXPECT_EQ(pds::lettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO), 'N');
}

// A worker on leave in March 2024 whose other relationship in the company (the same tax code
// under employee code 13) paid him a base of 1,000.00 with 91.90 withheld (9.19 %): recomputed
// in full, the payslip carries that base as its INPS base and that withholding as its own.
TEST_F(RicalcoloCompleto, BustaApertaPosizione2ConAltroRapporto) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    const char* codice = "BNCLRA85C41F205P";
    for (const int numero : {12, 13}) {
        pds::Record d(dip::tracciato);
        d.setTesto(dip::DIP_TIPO, "A");
        d.setIntero(dip::DIP_NUMERO, numero);
        d.setIntero(dip::DIP_ANNO, 2024);
        d.setTesto(dip::DIP_CODICE_LAVORATORE, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d.immagine()), 0);
    }
    pds::Record altra(bu::tracciato);
    altra.setTesto(bu::BU_TIPO, "B");
    altra.setIntero(bu::BU_ANNO, 2024);
    altra.setIntero(bu::BU_DIPENDENTE, 13);
    altra.setIntero(bu::BU_MESE, 3);
    altra.setTesto(bu::BU_GENERE, "B");
    pds::setDec(altra.dati(), bu::BU_IMPONIBILE_CONTRIBUTI, testing::dec("1000.00"));
    pds::setDec(altra.dati(), bu::BU_RITENUTE_INPS, testing::dec("91.90"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", altra.immagine()), 0);

    routineRicalcoloCompleto().sbImponibileINPSAltriRapporti =
        routine_.sbImponibileINPSAltriRapporti;
    routineRicalcoloCompleto().sbContributoINPSAltriRapporti =
        routine_.sbContributoINPSAltriRapporti;
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 12);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2024);
    pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE, codice);
    pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '2');
    const int esito = fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta,
                                                     sbuste_.data(), ce_.data());
    isam::rilasciaArchivio("/usr/pag/0001/dip");
    isam::rilasciaArchivio("/usr/pag/0001/buste");
    env::impostaCartellaCorrente("");
    ASSERT_EQ(esito, 0);
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "1000.00");
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CONTRIBUTI), "1000.00");
    EXPECT_EQ(testing::importo(busta(), bu::BU_RITENUTE_INPS), "91.90");
}

}  // namespace
}  // namespace kal::payslip
