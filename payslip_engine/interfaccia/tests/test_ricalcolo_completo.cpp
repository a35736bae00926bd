// The complete recalculation of an open payslip over a context of its own records, every step the
// engine's: what the recalculation writes into the payslip and its rows, that a payslip posted to
// the numeric sheet is left alone, that a building-fund worker gets only the fund's fields
// cleared, that a step that cannot go on stops the recalculation, and that an opened payslip of
// each position takes back its header, its stored pay items and the INPS figures of its other
// relationships. The road of each kind and position over the sample company's payslip, figures to
// the cent, is tested by the payslip front.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;

const std::string CARTELLA = "/usr/pag/0001/";

class RicalcoloCompleto : public ::testing::Test {
  protected:
    void SetUp() override {
        // The installed program's release, which the payslip computed to the end carries.
        std::ofstream(radice_.programmi() + "/" + FILE_RELEASE_PAGHE) << "14.31.0\n";
        pds::recordVuoto(dip::tracciato, ctx_->anagraficaDipendente);
        pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_REGIME_COOPERATIVA, 'N');
        pds::setLettera(busta(), bu::BU_FLAG_CALCOLO, 'S');
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '1');
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = ce_.data();
        // Company 0001 keeps the stored companions and pay items of the payslip, the item
        // definitions and an empty holiday and leave ledger.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"cbuste", "abuste", "rbuste", "sbuste", "bustece", "feper"})
            testing::creaArchivio(a, CARTELLA + a);
        memorizzaCompagni();
        prova::scriviDefinizioni({prova::definizione(101, "PAGBAS", '+', 'G'),
                                  prova::definizione(730, "ADDCOM", '+', 'G'),
                                  prova::definizione(801, "FERCOG", '+', 'G'),
                                  prova::definizione(802, "PERCOH", '+', 'H')});
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The companions and the pay items (the base pay, header item 101) stored under the key of
    // the context's payslip.
    void memorizzaCompagni() {
        const struct {
            const char* archivio;
            const pds::Tracciato* tracciato;
            char lettera;
        } compagni[] = {{"abuste", &ab::tracciato, 'D'},
                        {"abuste", &ab::tracciato, 'E'},
                        {"rbuste", &pds::rbuste::tracciato, 'R'},
                        {"sbuste", &pds::sbuste::tracciato, 'S'},
                        {"bustece", &pds::bustece::tracciato, 'F'},
                        {"cbuste", &pds::cbuste::tracciato, 'C'}};
        for (const auto& c : compagni) {
            std::string r = chiave(*c.tracciato, c.lettera);
            if (c.lettera == 'C') {
                pds::setIntero(r.data(), pds::cbuste::CB_CODICE, 101, 0);
                pds::setLettera(r.data(), pds::cbuste::CB_SEGNO, 'T', 0);
                pds::setDec(r.data(), pds::cbuste::CB_IMPORTO, testing::dec("1993.04"), 0);
            }
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + c.archivio, r), 0);
        }
    }
    char* busta() { return ctx_.busta(); }
    long release() { return labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta()); }
    void senzaRelease() {
        for (int i = 0; i < 3; ++i)
            pds::setIntero(busta(), bu::BU_RILASCIO, 0, i);
    }
    // An empty record of the archive with the letter and the key of the context's payslip.
    std::string chiave(const pds::Tracciato& t, char lettera) {
        pds::Record r(t);
        for (const pds::Campo* c :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(r.dati(), busta(), *c);
        pds::setLettera(r.dati(), pds::chiave_lavoro_busta::KLB_LETTERA, lettera);
        return r.immagine();
    }
    // The codes of the used rows of the grid, in order.
    std::vector<int> codiciRighe() {
        std::vector<int> codici;
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) != 0; ++n)
            codici.push_back(codiceRiga(ctx_.get(), n));
        return codici;
    }
    // A termination payslip under an injury statement, without an additional payslip of the
    // month.
    void cessazioneConInfortunio() {
        pds::setLettera(busta(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        pds::setLettera(busta(), bu::BU_INFORTUNIO, 'S');
        std::memset(ctx_->mensilita.bustaAggiuntiva, ' ', sizeof ctx_->mensilita.bustaAggiuntiva);
    }
    // A half-time clerk on qualification 1 and contract "01" level 5 (40 hours a week), paid a
    // fixed 86.5 hours a month under the six-day calendar of 2024, with `tabelle` the contract
    // records beside the clerk's one.
    void impiegataPartTime(const std::vector<pds::Record>& tabelle = {}) {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        pds::setDec(a, dip::DIP_ORE_MENSILI, testing::dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, testing::dec("173"));
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'S');
        pds::setLettera(a, dip::DIP_TIPO_PART_TIME, 'I');
        pds::setLettera(a, dip::DIP_TIPO_ORARIO, 'O');
        pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("86.5"));
        pds::setDec(a, dip::DIP_PERCENTUALE_PART_TIME, testing::dec("50"));
        pds::setIntero(busta(), bu::BU_QUALIFICA, 1);
        pds::setTesto(busta(), bu::BU_CONTRATTO, "01");
        pds::setTesto(busta(), bu::BU_LIVELLO, "5");
        pds::setDec(busta(), bu::BU_ORE_GIORNALIERE, testing::dec("3.33333"));
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, 1);
        q.setTesto(pds::tabqu::TQ_TIPO_LAVORATORE, "2");
        testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        pds::Record contratto(tc::tracciato);
        contratto.setTesto(tc::TC_TIPO, "1");
        contratto.setTesto(tc::TC_CONTRATTO, "01");
        contratto.setTesto(tc::TC_LIVELLO, "5");
        contratto.setDec(tc::TC_ORE_SETTIMANALI, testing::dec("40"));
        contratto.setDec(tc::TC_IMPORTO, testing::dec("173"));
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
        for (const pds::Record& r : tabelle)
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", r.immagine()), 0);
        pds::Record calendario(pds::calenda::tracciato);
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 2, 0, 0, calendario.dati()), 0);
        calendario.setIntero(pds::calenda::CA_CODICE, 0);
        testing::creaArchivio("calenda", ARCHIVIO_CALENDA);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_CALENDA, calendario.immagine()), 0);
        testing::creaArchivio("pres", CARTELLA + "pres");
    }
    // The empty archives a calculation over this context opens besides the payslip's own: the
    // company's payslips and injury records, the base tables and the working copies of the
    // allowance, wage-supplement and solidarity-fund records.
    void archiviDelCalcolo() {
        for (const char* a : {"buste", "infor"})
            testing::creaArchivio(a, CARTELLA + a);
        for (const char* a : {"tabco", "costo", "tabae", "dinps", "tabe", "tabqu", "calenda"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"busanfp", "evcigbs", "busconfs"})
            testing::creaArchivio(a, labor::fnCartellaTemporaneaLavoro() + a);
    }
    // The employee's records of 2024 the header load reads (supplementary and other data) and the
    // clerk's contract "01" level 5 named by the master, paid a personal base pay, over the
    // archives of a calculation.
    void testataCaricabile() {
        archiviDelCalcolo();
        impiegataPartTime();
        for (const char* a : {"dip", "dipa", "dipd"})
            testing::creaArchivio(a, CARTELLA + a);
        for (const char* a : {"tabcoliv", "tabcoper", "sgravi"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        testing::creaArchivio("studio", "/usr/base/studio");
        testing::creaArchivio("buscausa", labor::fnCartellaTemporaneaLavoro() + "buscausa");
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setIntero(a, dip::DIP_QUALIFICA, 1);
        pds::setTesto(a, dip::DIP_CONTRATTO, "01");
        pds::setTesto(a, dip::DIP_LIVELLO, "5");
        // A personal base pay: the level's pay table is not read.
        pds::setDec(a, dip::DIP_PAGA_BASE_PERSONALE, testing::dec("1993.04"));
        pds::Record supplementari(pds::dipa::tracciato);
        supplementari.setTesto(pds::dipa::DA_TIPO, "A");
        supplementari.setIntero(pds::dipa::DA_NUMERO, 12);
        supplementari.setIntero(pds::dipa::DA_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "dipa", supplementari.immagine()), 0);
        pds::Record altri(pds::dipd::tracciato);
        altri.setIntero(pds::dipd::DD_ANNO, 2024);
        altri.setIntero(pds::dipd::DD_DIPENDENTE, 12);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "dipd", altri.immagine()), 0);
    }
    // The notices of the fixture's empty general table and studio settings.
    static void tabelleVuote(testing::PromptScriptato& prompt) {
        prompt.atteso(base::GenereMessaggio::Errore, "Tabella generale <6 1> non presente")
            .atteso(base::GenereMessaggio::Avviso, "personalizzazione");
    }
    // Another qualification of the table, of a clerk.
    void qualifica(int codice) {
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, codice);
        q.setTesto(pds::tabqu::TQ_TIPO_LAVORATORE, "2");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
    }
    int ricalcolaMemorizzata() {
        return sbRicalcoloBustaMemorizzata(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                           ce_.data());
    }
    int ricalcola(int manuali) {
        return sbRicalcoloCompletoBusta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                        ce_.data(), manuali);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, '\0');
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, '\0');
    std::vector<char> ce_ = std::vector<char>(host::DIMENSIONE_BUSTECE, '\0');
};

// A base payslip computed again from its rows: the rows of the earlier residues of holidays and
// leave go (the ledger holds none), the union-dues table of the other data is worked out again
// from the rows (none: the stale quota goes) and the pension-fund rows are totalled into the
// new-adjustment data. A position-7 payslip only gets its tax adjustment: all stays as it was.
TEST_F(RicalcoloCompleto, RigheDelRicalcoloPerPosizione) {
    struct Caso {
        const char* nome;
        char posizione;
        std::vector<int> righe;
        const char *quotaSindacale, *volontario;
    };
    const Caso casi[] = {
        {"rapporto in corso", '1', {101, 902}, "0.00", "55.00"},
        {"posizione 7", '7', {101, 801, 802, 902}, "33.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::riga(ctx_.get(), 0, 'T', 101, "PAGBAS");
        prova::riga(ctx_.get(), 1, 'C', 801, "FERCOG");
        prova::riga(ctx_.get(), 2, 'C', 802, "PERCOH");
        prova::riga(ctx_.get(), 3, 'C', 902, "VOLDIP");
        pds::setDec(ctx_->righeCausali[3], rcb::RCB_IMPORTO, testing::dec("55.00"));
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_VOLONTARIO_DIPENDENTE, core::Dec{});
        pds::setDec(ctx_->altriDatiBusta, ab::AB_QUOTE_SINDACALI, testing::dec("33.00"), 0);
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, c.posizione);
        ASSERT_EQ(ricalcola(0), 0);
        EXPECT_EQ(codiciRighe(), c.righe);
        EXPECT_EQ(testing::importo(ctx_->altriDatiBusta, ab::AB_QUOTE_SINDACALI, 0),
                  c.quotaSindacale);
        EXPECT_EQ(testing::importo(ctx_->datiNuovoConguaglio, ab::AB_NC_VOLONTARIO_DIPENDENTE),
                  c.volontario);
    }
}

// The host's 730 refund becomes the amount of its row (and is paid once: the carried amount is
// cleared); a termination payslip computes its additional pays, takings, allowance and 730 items;
// an injury statement recomputes the monthly part-time hours into the new-adjustment data.
TEST_F(RicalcoloCompleto, AssistenzaCessazioneEProspetto) {
    impiegataPartTime();
    testing::dec("120.00").salva(ctx_->importiRiportati[3], 7);
    prova::riga(ctx_.get(), 0, 'C', 730, "ADDCOM");
    cessazioneConInfortunio();
    ASSERT_EQ(ricalcola(0), 0);
    // The 730 compensation marks a payslip that carried no compensation flag as not compensated.
    EXPECT_EQ(pds::lettera(busta(), bu::BU_ASSISTENZA_FISCALE_CONGUAGLIO), 'N');
    EXPECT_EQ(testing::importo(ctx_->righeCausali[0], rcb::RCB_IMPORTO), "120.00");
    EXPECT_TRUE(core::Dec::carica(ctx_->importiRiportati[3], 7).zero());
    // The part-time hours of the month, worked out by the fixed elements and again after the pay
    // items of the injury statement.
    EXPECT_EQ(pds::lettera(ctx_->datiNuovoConguaglio, ab::AB_NC_TIPO_RETRIBUZIONE), 'M');
    EXPECT_EQ(testing::importo(ctx_->datiNuovoConguaglio, ab::AB_NC_ORE_CONTRATTO), "40.00");
}

// A payslip posted to the numeric sheet is left as it came when the manual amounts are not kept:
// not a byte of it changes, the refund flags and the release included. Keeping them, it is
// computed again without its termination and statement passes: a termination payslip of a year
// without the holiday ledger, under an injury statement, does not stop for its takings.
TEST_F(RicalcoloCompleto, BustaAggiornataSoloConImportiManuali) {
    archiviDelCalcolo();
    pds::setIntero(busta(), bu::BU_ANNO, 2010);
    cessazioneConInfortunio();
    pds::setLettera(busta(), bu::BU_AGGIORNA_SCHEDA, 'S');
    pds::setDec(busta(), bu::BU_ARROTONDAMENTO_RIPRESO, testing::dec("0.37"));
    pds::setLettera(busta(), bu::BU_RIMBORSI_ASSISTENZA, 'S');
    senzaRelease();
    const std::string prima(busta(), static_cast<std::size_t>(bu::tracciato.lunghezza));
    testing::PromptScriptato prompt;
    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(std::string(busta(), prima.size()), prima);
    EXPECT_TRUE(core::Dec::carica(ctx_->netto.arrotondamentoPrecedente, 7).zero());

    ASSERT_EQ(ricalcola(1), 0);
    EXPECT_EQ(core::Dec::carica(ctx_->netto.arrotondamentoPrecedente, 7), testing::dec("0.37"));
    EXPECT_EQ(pds::lettera(busta(), bu::BU_RIMBORSI_ASSISTENZA), 'N');
    EXPECT_EQ(release(), 14310);
}

// The recalculation stops, its message shown, nothing after run and the payslip not recalculated
// (no INPS withholding worked out, no release): where a termination payslip of a year without the
// holiday ledger needs its takings and the employee's other data of that year are missing.
TEST_F(RicalcoloCompleto, RicalcoloFermatoDoveUnPassoSiFerma) {
    archiviDelCalcolo();
    pds::setIntero(busta(), bu::BU_ANNO, 2010);
    cessazioneConInfortunio();
    pds::setDec(busta(), bu::BU_RITENUTE_INPS, testing::dec("45.00"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in lettura archivio: dipd");
    senzaRelease();
    EXPECT_EQ(ricalcola(0), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(release(), 0);
    EXPECT_EQ(testing::importo(busta(), bu::BU_RITENUTE_INPS), "45.00");
}

// A worker paid by the building fund gets only the fund's fields cleared: the payslip's other
// figures stay and it is not stamped with the release.
TEST_F(RicalcoloCompleto, CassaEdileInAnagraficaAzzeraSoloICampi) {
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_DIPENDENTE, 'C');
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
          &bu::BU_IMPONIBILE_GRATIFICA_CE})
        pds::setDec(busta(), *c, testing::dec("2150.00"));
    pds::setDec(busta(), bu::BU_RITENUTE_INPS, testing::dec("45.00"));
    senzaRelease();
    ASSERT_EQ(ricalcola(0), 0);
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
          &bu::BU_IMPONIBILE_GRATIFICA_CE})
        EXPECT_EQ(testing::importo(busta(), *c), "0.00") << c->nome;
    EXPECT_EQ(testing::importo(busta(), bu::BU_RITENUTE_INPS), "45.00");
    EXPECT_EQ(release(), 0);
}

// The payslip of each position computed again from the stored header and pay items: the rows of
// the grid are those of the stored payslip; positions 4 and 7 take the month's INPS base as their
// contribution base, the ordinary road and the deceased worker's main payslip do not.
TEST_F(RicalcoloCompleto, BustaApertaPerPosizione) {
    struct Caso {
        const char* nome;
        char posizione;
        int numero;
        bool imponibileContributi;  // the INPS base taken from the month's base
    };
    const Caso casi[] = {
        {"rapporto in corso", '1', 0, false},
        {"deceduto, busta principale", '5', 0, false},
        {"deceduto, seconda busta del mese: via ordinaria", '5', 1, false},
        {"posizione 4", '4', 0, true},
        {"posizione 7", '7', 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::riga(ctx_.get(), 0, 'C', 801, "FERCOG");
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, c.posizione);
        pds::setIntero(busta(), bu::BU_NUMERO, c.numero);
        if (c.numero != 0) memorizzaCompagni();
        pds::setDec(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("1850.00"));
        pds::setDec(busta(), bu::BU_IMPONIBILE_CONTRIBUTI, core::Dec{});
        ASSERT_EQ(fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                                 ce_.data()),
                  0);
        EXPECT_EQ(codiciRighe(), std::vector<int>{101});
        EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CONTRIBUTI),
                  c.imponibileContributi ? "1850.00" : "0.00");
    }
}

// Before the calculation the master takes back the header the payslip was made with; a
// part-timer paid by the hour gets the hourly timetable; a payslip without a building-fund code
// carries none of the fund's amounts.
TEST_F(RicalcoloCompleto, BustaApertaRiportaLaTestataInAnagrafica) {
    pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '7');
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
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CASSA_EDILE), "0.00");
}

// An opened payslip whose stored companions cannot be read stops before its worked days, told
// (after the contract's and tables' own notices about the empty master).
TEST_F(RicalcoloCompleto, BustaApertaSenzaCompagniSiFerma) {
    archiviDelCalcolo();
    testing::creaArchivio("rbuste", CARTELLA + "rbuste");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Avviso, "stata inserita la qualifica per il dipendente")
        .atteso(base::GenereMessaggio::Errore, "Tabella generale <6 1> non presente")
        .atteso(base::GenereMessaggio::Errore,
                "i dati collegati della busta memorizzata non sono leggibili");
    EXPECT_EQ(fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta, sbuste_.data(),
                                             ce_.data()),
              1);
    EXPECT_TRUE(prompt.esaurito());
}

// A payslip made from a statement is only loaded again: the header goes back into the master
// (without the part-timer's timetable rule), the tables and the stored pay items are loaded.
TEST_F(RicalcoloCompleto, BustaDaProspettoRicaricata) {
    pds::setIntero(busta(), bu::BU_QUALIFICA, 12);
    pds::setLettera(busta(), bu::BU_PART_TIME, 'P');
    pds::setLettera(busta(), bu::BU_CODICE_PART_TIME_CONTRIBUTI, '3');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO, 'N');
    ASSERT_EQ(fnRicaricaBustaProspetto(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    EXPECT_EQ(codiciRighe(), std::vector<int>{101});
    EXPECT_EQ(testing::importo(ctx_->righeCausali[0], rcb::RCB_IMPORTO), "1993.04");
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_QUALIFICA), 12);
    EXPECT_EQ(pds::lettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_ORARIO), 'N');
}

// A worker on leave in March 2024 (position 2) recomputed in full takes his INPS figures from his
// other relationship in the company (the same tax code under employee code 13): that relationship
// paid him a base of 1,000.00 with 91.90 withheld (9.19 %), which become his payslip's INPS base
// and withholding. Without another relationship he has none.
TEST_F(RicalcoloCompleto, BustaApertaPosizione2DagliAltriRapporti) {
    struct Caso {
        const char* nome;
        bool altroRapporto;
        const char *imponibile, *ritenute;
    };
    const Caso casi[] = {
        {"altro rapporto nel mese", true, "1000.00", "91.90"},
        {"nessun altro rapporto", false, "0.00", "0.00"},
    };
    const char* codice = "BNCLRA85C41F205P";
    // Amounts in euro: the fixed elements round the totals to the cent.
    valoriModulo().flagValuta = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("dip", CARTELLA + "dip");
        testing::creaArchivio("buste", CARTELLA + "buste");
        for (const int numero : {12, 13}) {
            if (numero == 13 && !c.altroRapporto) continue;
            pds::Record d(dip::tracciato);
            d.setTesto(dip::DIP_TIPO, "A");
            d.setIntero(dip::DIP_NUMERO, numero);
            d.setIntero(dip::DIP_ANNO, 2024);
            d.setTesto(dip::DIP_CODICE_LAVORATORE, codice);
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "dip", d.immagine()), 0);
        }
        pds::Record altra(bu::tracciato);
        altra.setTesto(bu::BU_TIPO, "B");
        altra.setIntero(bu::BU_ANNO, 2024);
        altra.setIntero(bu::BU_DIPENDENTE, 13);
        altra.setIntero(bu::BU_MESE, 3);
        altra.setTesto(bu::BU_GENERE, "B");
        pds::setDec(altra.dati(), bu::BU_IMPONIBILE_CONTRIBUTI, testing::dec("1000.00"));
        pds::setDec(altra.dati(), bu::BU_RITENUTE_INPS, testing::dec("91.90"));
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", altra.immagine()), 0);

        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 12);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_ANNO, 2024);
        pds::setTesto(ctx_->anagraficaDipendente, dip::DIP_CODICE_LAVORATORE, codice);
        pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '2');
        pds::setDec(busta(), bu::BU_RITENUTE_INPS, testing::dec("45.00"));
        const int esito = fnRicalcoloCompletoBustaAperta(ctx_.get(), ctx_->altriDatiBusta,
                                                         sbuste_.data(), ce_.data());
        isam::rilasciaArchivio((CARTELLA + "dip").c_str());
        isam::rilasciaArchivio((CARTELLA + "buste").c_str());
        ASSERT_EQ(esito, 0);
        EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), c.imponibile);
        EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CONTRIBUTI), c.imponibile);
        EXPECT_EQ(testing::importo(busta(), bu::BU_RITENUTE_INPS), c.ritenute);
    }
}

// A stored payslip of March 2024 is recomputed on the values it was made with, though the master
// changed since: the payslip was made on qualification 15, half time (86.50 hours, 50 %), without
// a building-fund table nor an insurance table; the master now says qualification 30, full time,
// building-fund table 5, insurance table 7. The master copy takes the payslip's values back, the
// payslip keeps its own header (the header load does not fill its empty insurance table from the
// master) and, without a table, its building-fund amounts go: the 2,150.00 of the fund's
// base and the 180.00 of the worker's fund withholding are cleared, as is the employee's share in
// the other data. The previous year's bonus and wedge-credit rows are removed.
TEST_F(RicalcoloCompleto, BustaMemorizzataSuiValoriDellaBusta) {
    testataCaricabile();
    qualifica(30);
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_QUALIFICA, 30);
    pds::setIntero(a, dip::DIP_TABELLA_CASSA_EDILE, 5);
    pds::setLettera(a, dip::DIP_FLAG_PART_TIME, 'N');
    pds::setDec(a, dip::DIP_ORE_MENSILI_PROPRIE, testing::dec("173"));
    pds::setDec(a, dip::DIP_PERCENTUALE_PART_TIME, core::Dec{});
    pds::setIntero(a, dip::DIP_CODICE_ASSICURATIVO, 7);
    pds::setIntero(busta(), bu::BU_QUALIFICA, 1);
    pds::setIntero(busta(), bu::BU_CODICE_CASSA_EDILE, 0);
    pds::setLettera(busta(), bu::BU_PART_TIME, 'P');
    pds::setDec(busta(), bu::BU_ORE, testing::dec("86.5"));
    pds::setDec(busta(), bu::BU_PERCENTUALE_PART_TIME, testing::dec("50"));
    pds::setDec(busta(), bu::BU_IMPONIBILE_CASSA_EDILE, testing::dec("2150.00"));
    pds::setDec(busta(), bu::BU_RITENUTE_CE_DIPENDENTE, testing::dec("180.00"));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_CE_DIPENDENTE, testing::dec("180.00"));
    prova::riga(ctx_.get(), 0, 'T', 101, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', 801, "BIRPAP");
    prova::riga(ctx_.get(), 2, 'C', 802, "CUNIAP");
    ctx_->flagVariazione = 0;
    testing::PromptScriptato prompt;
    tabelleVuote(prompt);
    ASSERT_EQ(ricalcolaMemorizzata(), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(ctx_->flagVariazione, 0);
    EXPECT_EQ(pds::intero(a, dip::DIP_QUALIFICA), 1);
    EXPECT_EQ(pds::intero(a, dip::DIP_TABELLA_CASSA_EDILE), 0);
    EXPECT_EQ(pds::lettera(a, dip::DIP_FLAG_PART_TIME), 'S');
    EXPECT_EQ(testing::importo(a, dip::DIP_ORE_MENSILI_PROPRIE), "86.50");
    EXPECT_EQ(testing::importo(a, dip::DIP_PERCENTUALE_PART_TIME), "50.00");
    EXPECT_EQ(pds::intero(busta(), bu::BU_QUALIFICA), 1);
    EXPECT_EQ(pds::intero(busta(), bu::BU_CODICE_CASSA_EDILE), 0);
    EXPECT_EQ(pds::intero(busta(), bu::BU_CODICE_ASSICURATIVO), 0);
    EXPECT_EQ(pds::intero(a, dip::DIP_CODICE_ASSICURATIVO), 0);
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CASSA_EDILE), "0.00");
    EXPECT_EQ(testing::importo(busta(), bu::BU_RITENUTE_CE_DIPENDENTE), "0.00");
    EXPECT_EQ(testing::importo(ctx_->altriDatiBusta, ab::AB_CE_DIPENDENTE), "0.00");
    EXPECT_EQ(codiciRighe(), std::vector<int>{101});
}

// A stored payslip of a worker whose status is excluded is not computed again: status 4 takes the
// month's contribution base as its INPS base (1,850.00 into the INPS base that held 0.00) and gets
// the tax adjustment; its bases are not started again from the month's pay (the 1,993.04 of the
// pay leaves the IRPEF base of 1,700.00 alone).
TEST_F(RicalcoloCompleto, BustaMemorizzataStatoEscluso) {
    testataCaricabile();
    pds::setLettera(busta(), bu::BU_STATO_RAPPORTO, '4');
    pds::setDec(busta(), bu::BU_IMPORTO_EVENTI, testing::dec("1993.04"));
    pds::setDec(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE, testing::dec("1850.00"));
    pds::setDec(busta(), bu::BU_IMPONIBILE_CONTRIBUTI, core::Dec{});
    pds::setDec(busta(), bu::BU_IMPONIBILE_IRPEF, testing::dec("1700.00"));
    testing::PromptScriptato prompt;
    tabelleVuote(prompt);
    ASSERT_EQ(ricalcolaMemorizzata(), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_CONTRIBUTI), "1850.00");
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_PREVIDENZIALE), "1850.00");
    EXPECT_EQ(testing::importo(busta(), bu::BU_IMPONIBILE_IRPEF), "1700.00");
}

// A stored payslip whose header cannot be loaded (the employee's supplementary data of 2024 are
// missing) is left as it was, the load's message told: not a byte of the payslip, the master or
// the rows changes and the keep-stored-values flag has its value back.
TEST_F(RicalcoloCompleto, BustaMemorizzataSenzaTestataNonCambia) {
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_NUMERO, 12);
    pds::setIntero(a, dip::DIP_ANNO, 2024);
    pds::setIntero(a, dip::DIP_QUALIFICA, 30);
    pds::setIntero(busta(), bu::BU_QUALIFICA, 15);
    pds::setDec(busta(), bu::BU_IMPONIBILE_CASSA_EDILE, testing::dec("2150.00"));
    prova::riga(ctx_.get(), 0, 'C', 801, "BIRPAP");
    const auto immagine = [](const char* r, int n) {
        return std::string(r, static_cast<std::size_t>(n));
    };
    const std::string busta0 = immagine(busta(), bu::tracciato.lunghezza);
    const std::string anagrafica0 = immagine(a, dip::tracciato.lunghezza);
    const std::string righe0 = immagine(ctx_->righeCausali[0], sizeof ctx_->righeCausali);
    ctx_->flagVariazione = 0;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Dati supplementari del dipendente 0012");
    EXPECT_EQ(ricalcolaMemorizzata(), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(ctx_->flagVariazione, 0);
    EXPECT_EQ(immagine(busta(), bu::tracciato.lunghezza), busta0);
    EXPECT_EQ(immagine(a, dip::tracciato.lunghezza), anagrafica0);
    EXPECT_EQ(immagine(ctx_->righeCausali[0], sizeof ctx_->righeCausali), righe0);
}

}  // namespace
}  // namespace kal::payslip
